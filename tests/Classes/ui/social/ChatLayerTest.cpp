// The chat window as the application opens it: the partner's lines routed
// to it, a line sent and the Send button's one-second pause, closing on send,
// the chat-disabled state and the back key, in both orientations; the table's
// own chat list with the player's bubble, a friend's title and the stored
// lines under the player's name (a real SQLite file), the predefined
// messages' panel (added, refused as a duplicate, deleted, hidden).

#include "Classes/ui/social/ChatLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SocialFixture.h"
#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/social/CreatePrivateChatDialog.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/core/FileUtils.h"
#include "engine/ui/extension/TableView.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/Classes/support/TableHarness.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr int kChatTag = 2205;

class ChatLayerTest : public SocialFixture {
 protected:
  ChatLayer* window() const { return dynamic_cast<ChatLayer*>(child(kChatTag)); }
  engine::Node* at(const std::string& path) const { return driver_->findByTagPath(path, window()); }
  static Zuver_Ediriz::GameMessageStruct line(const std::string& sender, const std::string& table,
                                              const std::string& text) {
    Zuver_Ediriz::GameMessageStruct message;
    message.sender = sender;
    message.table_jid = table;
    message.text = text;
    message.msgReceivedType = 4;
    return message;
  }
  void type(const std::string& text) {
    auto* box = dynamic_cast<engine::ui::EditBox*>(at("1/578"));
    ASSERT_NE(box, nullptr);
    box->setText(text);
  }
  engine::MenuItemSprite* send() const { return dynamic_cast<engine::MenuItemSprite*>(at("1/577/577")); }
  void typeInto(const std::string& path, const std::string& text) {
    auto* box = dynamic_cast<engine::ui::EditBox*>(at(path));
    ASSERT_NE(box, nullptr) << path;
    box->setText(text);
  }
  bool shown(int tag) const {
    engine::Node* node = at("1/" + std::to_string(tag));
    return node && node->isVisible();
  }
  // The label showing this text somewhere under the node, or null.
  static engine::Label* labelWith(engine::Node* root, const std::string& text) {
    if (!root) return nullptr;
    if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == text) return label;
    for (engine::Node* kid : root->getChildren()) {
      if (engine::Label* found = labelWith(kid, text)) return found;
    }
    return nullptr;
  }
  // A public table with the player (seat 1, named Meera) and kOther, shown.
  void showTable() {
    for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
    }
    CJabber::createInstance()->SetStateForTesting(CJabber::kStateOpen);
    app_->setMineInfo(std::make_unique<CFriend>("Meera", "", std::string(table_test::kMe) + "/Rummy", ""));
    engine::UserDefault::getInstance()->setStringForKey("UserScreenName", "Meera");
    auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
    info->table_jid = table_test::kTable;
    info->type = "Public";
    info->maxplayers = "6";
    info->tablestate = "waiting_player_to_pickcard";
    info->current_index = "2";
    info->seats.push_back(table_test::seatRecord(1, table_test::kMe, "playing", table_test::clubs()));
    info->seats.push_back(table_test::seatRecord(2, table_test::kOther, "playing"));
    app_->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app_->tableServices()));
    app_->showRummyTable(app_->getRummyGame());
    driver_->advance(0.2);
    ASSERT_NE(app_->getTableController(), nullptr);
    ASSERT_EQ(app_->getTableController()->getTableId(), table_test::kTable);
  }
  void leaveTable() {
    app_->removeChatLayer();
    app_->setRummyGame(nullptr);
    CJabber::destroyInstance();
  }
  // A table chat line of another player as the game service pushes it.
  void tableLine(const std::string& chat) {
    auto* pushed = new Zuver_Ediriz::GameMessageStruct();
    pushed->table_jid = table_test::kTable;
    pushed->sender = table_test::kOther;
    pushed->chat = chat;
    app_->OnGameChatMessageReceived(pushed);  // the application owns it from here
  }
};

TEST_F(ChatLayerTest, PartnersLinesAreTakenOnlyForThisWindowAndSendingPausesTheButton) {
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    app()->sent.clear();
    app_->showChatLayerFor("asha@rummy.example", false);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(app_->getChatLayer(), window());
    EXPECT_TRUE(window()->isViewForPrivateChat());  // no table is shown
    EXPECT_EQ(textOf("1/2/3", window()), "Game Chat");
    const size_t before = window()->messageCount();

    EXPECT_TRUE(app_->updateNewMessageInChatTable(line("asha@rummy.example", "", "Asha says: hi")));
    EXPECT_TRUE(app_->updateNewMessageInChatTable(line("", "asha@rummy.example", "Asha says: %s %n")));
    EXPECT_FALSE(app_->updateNewMessageInChatTable(line("ravi@rummy.example", "", "Ravi says: hello")));
    ASSERT_EQ(window()->messageCount(), before + 2);
    EXPECT_EQ(window()->messageAt(before + 1)->text, "Asha says: %s %n");  // shown as data

    type("  good game  ");
    ASSERT_TRUE(driver_->tap(send()));
    ASSERT_EQ(app()->sent.size(), 1u);
    EXPECT_EQ(app()->sent[0].first, "asha@rummy.example");
    EXPECT_EQ(app()->sent[0].second, "good game");
    EXPECT_EQ(window()->messageCount(), before + 3);
    EXPECT_EQ(window()->messageAt(before + 2)->msgReceivedType, 3);
    EXPECT_FALSE(send()->isEnabled());
    driver_->tick();
    screenshot("social/chat", "private" + suffix(upright));
    driver_->advance(1.0);
    EXPECT_TRUE(send()->isEnabled());

    type("   ");
    driver_->tap(send());
    EXPECT_EQ(app()->sent.size(), 1u);  // a blank line sends nothing
    ASSERT_NE(window(), nullptr);
    driver_->pressBack();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app_->getChatLayer(), nullptr);
  }
}

TEST_F(ChatLayerTest, AWindowOpenedToCloseOnSendClosesAfterTheFirstLine) {
  runLobby();
  app_->showChatLayerFor("ravi@rummy.example", true);
  ASSERT_NE(window(), nullptr);
  type("see you at the table");
  driver_->tap(send());
  EXPECT_EQ(app()->sent.size(), 1u);
  EXPECT_EQ(window(), nullptr);
  driver_->advance(1.5);  // the window's timers went with it
}

TEST_F(ChatLayerTest, WithChatDisabledOnlyTheNoticeShowsUntilEnableChat) {
  for (bool upright : {false, true}) {
    orient(upright);
    engine::UserDefault::getInstance()->setBoolForKey("player_chat_activity", false);
    runLobby();
    app_->showChatLayerFor("asha@rummy.example", false);
    ASSERT_NE(window(), nullptr);
    for (int tag : {560, 567, 576, 577, 578, 571, 572, 573, 574, 575}) {
      ASSERT_NE(at("1/" + std::to_string(tag)), nullptr) << tag;
      EXPECT_FALSE(at("1/" + std::to_string(tag))->isVisible()) << tag;
    }
    EXPECT_TRUE(at("1/580")->isVisible());
    screenshot("social/chat", "disabled" + suffix(upright));
    ASSERT_TRUE(driver_->tap(at("1/580/582/582")));
    EXPECT_FALSE(at("1/580")->isVisible());
    EXPECT_TRUE(at("1/567")->isVisible());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("player_chat_activity", false));
    screenshot("social/chat", "enabled" + suffix(upright));
    driver_->pressBack();
    EXPECT_EQ(window(), nullptr);
  }
}

// The table being shown gives the table's chat, any other address a private
// chat; the table's window takes the table's lines and leaves a partner's.
TEST_F(ChatLayerTest, TheShownTablesAddressOpensTheTablesChat) {
  ASSERT_NO_FATAL_FAILURE(showTable());
  struct Case {
    const char* address;
    bool privateChat;
  };
  for (const Case& c : {Case{table_test::kTable, false}, Case{"asha@rummy.example", true}}) {
    SCOPED_TRACE(c.address);
    app_->showChatLayerFor(c.address, false);
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(window()->isViewForPrivateChat(), c.privateChat);
    if (!c.privateChat) {
      const size_t before = window()->messageCount();
      EXPECT_TRUE(app_->updateNewMessageInChatTable(line(table_test::kOther, table_test::kTable, "Other: hi")));
      EXPECT_FALSE(app_->updateNewMessageInChatTable(line("asha@rummy.example", "", "Asha: psst")));
      EXPECT_EQ(window()->messageCount(), before + 1);
      driver_->tick();
      screenshot("social/chat", "table");
    }
    app_->removeChatLayer();
  }
  leaveTable();
}

// The table's window lists the table model's own chat list: another player's
// lines pushed before and while it is open, the player's line under the
// player's name (with the bubble at the player's seat), all there again when
// the window reopens.
TEST_F(ChatLayerTest, TheTableChatListsTheTablesOwnLinesAndKeepsThemWhenReopened) {
  ASSERT_NO_FATAL_FAILURE(showTable());
  tableLine("hello all");
  app_->showChatLayerFor(table_test::kTable, false);
  ASSERT_NE(window(), nullptr);
  ASSERT_FALSE(window()->isViewForPrivateChat());
  EXPECT_EQ(textOf("1/2/3", window()), "Game Chat");
  ASSERT_EQ(window()->messageCount(), 1u);
  EXPECT_EQ(window()->messageAt(0)->chat, "hello all");

  type("good game");
  ASSERT_TRUE(driver_->tap(send()));
  ASSERT_EQ(app()->sent.size(), 1u);
  EXPECT_EQ(app()->sent[0], std::make_pair(std::string(table_test::kTable), std::string("good game")));
  const auto& tableChat = app_->getRummyGame()->getTableChatVector();
  ASSERT_EQ(tableChat.size(), 2u);
  EXPECT_EQ(tableChat[1]->text, "Meera says: good game");
  EXPECT_EQ(tableChat[1]->msgReceivedType, 3);
  auto* table = dynamic_cast<GamePlayLayer*>(app_->getGamePlayLayer());
  ASSERT_NE(table, nullptr);
  PlayerSprite* mySeat = table->getTableSprite()->getPlayerSpriteForPlayerId(table_test::kMe);
  ASSERT_NE(mySeat, nullptr);
  EXPECT_NE(mySeat->getChildByTag(RummyTableSprite::kChatBubbleTag), nullptr) << "no bubble for the sent line";

  tableLine("nice one");
  EXPECT_EQ(window()->messageCount(), 3u);
  driver_->tick();
  screenshot("social/chat", "table_lines");

  driver_->pressBack();
  ASSERT_EQ(window(), nullptr);
  app_->showChatLayerFor(table_test::kTable, false);
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->messageCount(), 3u);
  EXPECT_EQ(window()->messageAt(1)->text, "Meera says: good game");
  EXPECT_EQ(window()->messageAt(2)->chat, "nice one");
  leaveTable();
}

// The private message dialog for a player who is not a friend shows the
// line it sends as the bubble at the player's own seat.
TEST_F(ChatLayerTest, ThePrivateMessageDialogsLineIsTheBubbleAtMySeat) {
  ASSERT_NO_FATAL_FAILURE(showTable());
  auto* table = dynamic_cast<GamePlayLayer*>(app_->getGamePlayLayer());
  ASSERT_NE(table, nullptr);
  CreatePrivateChatDialog* dialog = CreatePrivateChatDialog::createPrivateChatDialog();
  auto target = std::make_unique<RummyPlayer>();
  target->setPlayerId(table_test::kOther);
  dialog->setRummyPlayer(std::move(target));
  table->addChild(dialog, CreatePrivateChatDialog::kOpenerLocalOrder);
  driver_->tick();
  auto* box = dynamic_cast<engine::ui::EditBox*>(
      dialog->getChildByTag(CreatePrivateChatDialog::kPanelTag)->getChildByTag(CreatePrivateChatDialog::kEntryTag));
  ASSERT_NE(box, nullptr);
  box->setText("psst, nice move");
  dialog->sendChatButtonPressed();
  ASSERT_EQ(app()->sent.size(), 1u);
  EXPECT_EQ(app()->sent[0].first, table_test::kOther);
  PlayerSprite* mySeat = table->getTableSprite()->getPlayerSpriteForPlayerId(table_test::kMe);
  ASSERT_NE(mySeat, nullptr);
  engine::Node* bubble = mySeat->getChildByTag(RummyTableSprite::kChatBubbleTag);
  ASSERT_NE(bubble, nullptr) << "no bubble at my seat";
  EXPECT_NE(labelWith(bubble, "psst, nice move"), nullptr);
  driver_->tick();
  leaveTable();
}

// A friend's window is titled with the friend's name (a stranger's is "Game
// Chat"); the line sent is stored under the player's own name in the chat
// store's file and is listed again when the window reopens. "Enable Chat"
// turns the session's chat flag back on.
TEST_F(ChatLayerTest, AFriendsWindowIsTitledWithTheNameAndStoresLinesUnderTheOwnName) {
  auto session = std::make_unique<CMainApp>();
  app_->registerWithSession(session.get());
  session->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Asha Rao", "asha", "asha@rummy.example", "online"));
  app_->setMineInfo(std::make_unique<CFriend>("Meera", "", "me@rummy.example/Rummy", ""));
  engine::UserDefault::getInstance()->setStringForKey("UserScreenName", "Meera");
  app_->setChatSqliteHelperForTesting(std::make_unique<ChatSqliteHelper>());
  runLobby();
  // The session never connects here: the lobby's wait for it is not the subject.
  if (engine::Node* waiting = child(3001)) waiting->removeFromParent();

  app_->showChatLayerFor("ravi@rummy.example", false);
  EXPECT_EQ(textOf("1/2/3", window()), "Game Chat");
  app_->removeChatLayer();

  app_->showChatLayerFor("asha@rummy.example", false);
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(textOf("1/2/3", window()), "Asha Rao");
  type("see you tonight");
  ASSERT_TRUE(driver_->tap(send()));
  std::vector<std::unique_ptr<Zuver_Ediriz::GameMessageStruct>> rows;
  app_->getChatSqliteHelper()->GetMessageFromDataBaseForSender(rows, "asha@rummy.example");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->text, "Meera says: see you tonight");
  driver_->pressBack();
  app_->showChatLayerFor("asha@rummy.example", false);
  ASSERT_NE(window(), nullptr);
  ASSERT_EQ(window()->messageCount(), 1u);
  EXPECT_EQ(window()->messageAt(0)->text, "Meera says: see you tonight");
  app_->removeChatLayer();

  engine::UserDefault::getInstance()->setBoolForKey("player_chat_activity", false);
  session->m_chatActivityEnabled = false;
  app_->showChatLayerFor("asha@rummy.example", false);
  ASSERT_TRUE(driver_->tap(at("1/580/582/582")));
  EXPECT_TRUE(session->m_chatActivityEnabled);
  app_->removeChatLayer();
  app_->setChatSqliteHelperForTesting(nullptr);
  app_->registerWithSession(nullptr);
}

// "Add New PDM" opens the entry row; "Add PDM" keeps a new line (in the
// stored file) and refuses a duplicate with "PDM Already Added"; the cross
// deletes the player's own line; hiding the panel widens the messages and
// showing it again brings back the entry row that was open.
TEST_F(ChatLayerTest, PredefinedMessagesAreAddedRefusedDeletedAndThePanelHides) {
  for (bool upright : {false, true}) {
    orient(upright);
    runLobby();
    app_->showChatLayerFor("asha@rummy.example", false);
    ASSERT_NE(window(), nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_TRUE(shown(555));
    for (int tag : {556, 557, 579, 581}) EXPECT_FALSE(shown(tag)) << tag;

    ASSERT_TRUE(driver_->tap(at("1/555/555")));
    for (int tag : {556, 557, 579}) EXPECT_TRUE(shown(tag)) << tag;
    EXPECT_FALSE(shown(555));
    EXPECT_FLOAT_EQ(at("1/560")->getContentSize().height, visible.height - 350);
    typeInto("1/579", "  Well played  ");
    ASSERT_TRUE(driver_->tap(at("1/556/556")));
    EXPECT_TRUE(shown(555));
    EXPECT_FALSE(shown(579));
    EXPECT_EQ(app_->getLocalSavedPdms(), std::vector<std::string>{"Well played"});
    const std::string file = engine::FileUtils::getInstance()->getStringFromFile(
        engine::FileUtils::getInstance()->getWritablePath() + "PDM_PLIST_NAME");
    EXPECT_NE(file.find("Well played"), std::string::npos) << file;
    ASSERT_NE(labelWith(at("1/560"), "Well played"), nullptr);
    driver_->tick();
    screenshot("social/chat", "pdm_added" + suffix(upright));

    driver_->tap(at("1/555/555"));
    typeInto("1/579", "Well played");
    driver_->tap(at("1/556/556"));
    auto* refusal = dynamic_cast<PopUpDialog*>(child(3211));
    ASSERT_NE(refusal, nullptr);
    EXPECT_NE(labelWith(refusal, "PDM Already Added"), nullptr);
    EXPECT_EQ(app_->getLocalSavedPdms().size(), 1u);
    EXPECT_TRUE(shown(555));
    refusal->removeFromParent();

    engine::Label* own = labelWith(at("1/560"), "Well played");
    ASSERT_NE(own, nullptr);
    engine::Node* cross = own->getParent()->getChildByTag(ChatLayer::kPdmDeleteTag);
    ASSERT_NE(cross, nullptr);
    ASSERT_TRUE(driver_->tap(cross->getChildByTag(ChatLayer::kPdmDeleteTag)));
    driver_->tick();
    EXPECT_TRUE(app_->getLocalSavedPdms().empty());
    EXPECT_EQ(labelWith(at("1/560"), "Well played"), nullptr);

    // Hidden with the entry row open, shown again with it.
    driver_->tap(at("1/555/555"));
    ASSERT_TRUE(driver_->tap(at("1/576/576")));
    EXPECT_TRUE(shown(581));
    for (int tag : {576, 560, 575, 579, 556, 557, 555}) EXPECT_FALSE(shown(tag)) << tag;
    EXPECT_FLOAT_EQ(at("1/567")->getContentSize().width, visible.width - 2);
    screenshot("social/chat", "pdm_hidden" + suffix(upright));
    ASSERT_TRUE(driver_->tap(at("1/581/581")));
    for (int tag : {576, 560, 575, 579, 556, 557}) EXPECT_TRUE(shown(tag)) << tag;
    EXPECT_FALSE(shown(555));
    EXPECT_FLOAT_EQ(at("1/567")->getContentSize().width, 2 * visible.width / 3 - 2);
    driver_->pressBack();
    EXPECT_EQ(window(), nullptr);
  }
}

}  // namespace
