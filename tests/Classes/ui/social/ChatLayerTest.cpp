// The chat window as the application opens it: the partner's lines routed
// to it, a line sent and the Send button's one-second pause, closing on send,
// the chat-disabled state and the back key, in both orientations.

#include "Classes/ui/social/ChatLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SocialFixture.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/Classes/support/TableHarness.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CJabber.h"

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

// The table being shown gives the table's chat, any other address a private
// chat; the table's window takes the table's lines and leaves a partner's.
TEST_F(ChatLayerTest, TheShownTablesAddressOpensTheTablesChat) {
  for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
  }
  CJabber::createInstance()->SetStateForTesting(CJabber::kStateOpen);
  app_->setMineInfo(std::make_unique<CFriend>("me", "", std::string(table_test::kMe) + "/Rummy", ""));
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
  app_->setRummyGame(nullptr);
  CJabber::destroyInstance();
}

}  // namespace
