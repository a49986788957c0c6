// The incoming-messages popup through the application's operations: the
// sender's avatar in each row, reply opening the one-to-one chat only with a
// known friend, and every change to the list updating the message button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "tests/Classes/support/ScreenHarness.h"
#include "tests/Classes/ui/common/CommonTestApp.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

// Answers every network check with false, so a test's session reports no network whatever the
// machine running it has.
class OfflineSession : public CMainApp {
 protected:
  bool IsNetworkAvailable() override { return false; }
};

// Owns the session and the message store, while the application and the popup work with plain
// pointers to them. A test pushes records, opens the popup, taps a row item and then reads what
// the hooks noted in chats and buttonUpdates.
class MessagePopupReplyTest : public ScreenHarness {
 protected:
  void SetUp() override {
    ScreenHarness::SetUp();
    // The application records the chat windows asked for and the message-button updates.
    CommonTestApp::Hooks& app = useApplication<CommonTestApp>()->hooks;
    // The suffix marks a request with closeOnSend set, so an expected entry that is just the
    // peer's address also checks that the flag was false.
    app.showChatLayerFor = [this](const std::string& peer, bool closeOnSend) {
      chats.push_back(peer + (closeOnSend ? " closing" : ""));
    };
    app.updateIncomingMessageButton = [this] { ++buttonUpdates; };
    session_ = std::make_unique<OfflineSession>();
    app_->registerWithSession(session_.get());
    // The lobby of a logged-in player: no session text covers it.
    if (CJabber* client = session_->GetJabber()) client->SetStateForTesting(CJabber::kStateOpen);
    store_ = std::make_unique<ChatSqliteHelper>();
  }
  void TearDown() override {
    // The popup was given store_.get(), so it has to leave the scene before the store is
    // destroyed.
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    // The application holds a plain pointer to the session and must let go of it before session_
    // is reset below.
    app_->registerWithSession(nullptr);
    store_.reset();
    ScreenHarness::TearDown();
    session_.reset();
  }
  // The jid has to match the sender passed to push(), since that is what ties a message to a known
  // friend.
  void befriend(const std::string& jid, const std::string& name) {
    session_->GetFriendStore()->AddFriend(std::make_unique<CFriend>(name, name, jid, "online"));
  }
  void push(const std::string& sender, const std::string& text) {
    auto record = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
    record->sender = sender;
    record->text = text;
    record->msgType = 1;
    store_->pushIncomingMessageInList(std::move(record));
  }
  // Shows the records pushed so far, so the pushes come first. The store is set before the refresh
  // that fills the rows, and the tick lets a frame pass before a test looks up cells. Tag 1050 is
  // how shown() finds the popup again.
  MessagePopupLayer* open() {
    MessagePopupLayer* popup = MessagePopupLayer::createGameMessagepopup();
    popup->setChatStore(store_.get());
    sceneLayer()->addChild(popup, 1050, 1050);
    popup->refreshMessageLayer();
    driver_->tick();
    return popup;
  }
  // Null once the popup has left the scene layer, which the tests read as closed.
  MessagePopupLayer* shown() const { return dynamic_cast<MessagePopupLayer*>(child(1050)); }
  engine::Node* background(int index) const {
    engine::extension::TableViewCell* row = shown() ? shown()->tableView()->cellAtIndex(index) : nullptr;
    return row ? row->getChildByTag(MessagePopupLayer::kBackgroundTag) : nullptr;
  }
  // Recognises the row's menu by its shape, a "Menu" node with exactly two children. In the tests
  // item 0 replies and item 1 deletes; other values of which would index past the children.
  engine::Node* rowItem(int index, int which) const {
    engine::Node* row = background(index);
    if (!row) return nullptr;
    for (engine::Node* node : row->getChildren()) {
      if (node->getDescription() == "Menu" && node->getChildren().size() == 2) {
        return node->getChildren()[static_cast<size_t>(which)];
      }
    }
    return nullptr;
  }
  // Takes the first sprite among the background's children, so a sprite placed ahead of the avatar
  // would be returned instead.
  engine::Sprite* avatar(int index) const {
    engine::Node* row = background(index);
    if (!row) return nullptr;
    for (engine::Node* node : row->getChildren()) {
      if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return sprite;
    }
    return nullptr;
  }

  std::unique_ptr<OfflineSession> session_;
  std::unique_ptr<ChatSqliteHelper> store_;
  std::vector<std::string> chats;
  int buttonUpdates = 0;
};

TEST_F(MessagePopupReplyTest, EachRowShowsTheSendersAvatarLeftOfItsTexts) {
  runLobby();
  push("asha@quandrelo.test", "Asha says: Join my table?");
  push("ravi@quandrelo.test", "Ravi says: Good game!");
  open();
  for (int row = 0; row < 2; ++row) {
    engine::Sprite* face = avatar(row);
    ASSERT_NE(face, nullptr) << row;
    EXPECT_FLOAT_EQ(face->getScale(), 0.5f);
    EXPECT_EQ(face->getAnchorPoint(), engine::Vec2::ANCHOR_TOP_LEFT);
    // Heights count up from the bottom, so with a top-left anchor y = height - 10 puts the
    // avatar's top edge 10 below the row's. For a picture 100 by 100 at scale 0.5, the row must be
    // about 70 high (50 + 20, less a small tolerance) and the text starts at x = 10 + 50 + 10 =
    // 70.
    const float height = background(row)->getContentSize().height;
    EXPECT_EQ(face->getPosition(), engine::Vec2(10, height - 10));
    // The row is at least the avatar high, and the texts start 10 right of it.
    EXPECT_GE(height, 0.99f * (0.5f * face->getContentSize().height + 20) - 0.01f);
    engine::Node* text = background(row)->getChildByTag(MessagePopupLayer::kTextTag);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->getPositionX(), 10 + 0.5f * face->getContentSize().width + 10);
  }
  screenshot("common", "incoming_messages_avatars");
}

struct ReplyCase {
  const char* name;
  bool friendKnown;
  std::vector<std::string> chats;
};

TEST_F(MessagePopupReplyTest, ReplyOpensTheChatOnlyWithAKnownFriendAndUpdatesTheButton) {
  const std::vector<ReplyCase> cases{{"friend", true, {"asha@quandrelo.test"}}, {"stranger", false, {}}};
  runLobby();
  // Both cases run on one fixture, so the records and counters are reset first, and the messages
  // and friends are cleared at the end; a friend left over would turn the stranger into a known
  // one.
  for (const ReplyCase& c : cases) {
    chats.clear();
    buttonUpdates = 0;
    if (c.friendKnown) befriend("asha@quandrelo.test", "Asha");
    // Asha's messages are the first and the last pushed, so row 0 is hers whether the list runs
    // oldest or newest first. The single record expected after the reply leaves no room for a
    // second one of hers beside Ravi's.
    push("asha@quandrelo.test", "Asha says: one");
    push("ravi@quandrelo.test", "Ravi says: two");
    push("asha@quandrelo.test", "Asha says: three");
    open();
    driver_->tap(rowItem(0, 0));
    // The popup closes and the button is updated for a stranger too; only the chat request is
    // missing.
    EXPECT_EQ(shown(), nullptr) << c.name;
    EXPECT_EQ(chats, c.chats) << c.name;
    EXPECT_EQ(buttonUpdates, 1) << c.name;
    ASSERT_EQ(store_->getIncomingMessageList()->size(), 1u) << c.name;
    store_->deleteAllIncomingMessages(true);
    session_->GetFriendStore()->Clear();
  }
}

TEST_F(MessagePopupReplyTest, DeleteAndClearAllUpdateTheButtonEachTime) {
  runLobby();
  push("asha@quandrelo.test", "Asha says: one");
  push("ravi@quandrelo.test", "Ravi says: two");
  push("meena@quandrelo.test", "Meena says: three");
  open();
  driver_->tap(rowItem(0, 1));
  EXPECT_EQ(buttonUpdates, 1);
  // Deleting one row leaves the popup open, and the next line needs it to reach the clear-all
  // menu.
  ASSERT_NE(shown(), nullptr);
  engine::Node* menu = shown()->getChildByTag(MessagePopupLayer::kRedBoxTag)->getChildByTag(MessagePopupLayer::kClearAllTag);
  driver_->tap(menu->getChildren().front());
  // The counter is not reset in between: one update from the delete and one from clearing all make
  // 2.
  EXPECT_EQ(buttonUpdates, 2);
  EXPECT_EQ(shown(), nullptr);
  EXPECT_TRUE(chats.empty());
}

}  // namespace
