// The chat window as the application opens it: the partner's lines routed
// to it, a line sent and the Send button's one-second pause, closing on send,
// the chat-disabled state and the back key, in both orientations.

#include "Classes/ui/social/ChatLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "SocialFixture.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/GameMessageStruct.h"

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

}  // namespace
