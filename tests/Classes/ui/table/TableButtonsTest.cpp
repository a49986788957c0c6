// The table's corner buttons, their taps, the state line and the first-time
// hints, played on the engine's virtual clock.

#include <gtest/gtest.h>

#include "Classes/ui/common/PopUpDialog.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "xmpp/records/GameStuffStruct.h"
#include "engine/ui/MenuItem.h"
#include "tests/Classes/ui/table/TableHudFixture.h"

namespace table_screen {
namespace {

// The default table without the user (a watcher's table), or with the user alone.
std::unique_ptr<Zuver_Ediriz::TableInfoStruct> withoutSeat(std::unique_ptr<Zuver_Ediriz::TableInfoStruct> info,
                                                            std::size_t index) {
  info->seats.erase(info->seats.begin() + static_cast<std::ptrdiff_t>(index));
  return info;
}

using TableButtonsTest = TableHudFixture;

std::string stripText(engine::Node* strip) {
  if (!strip) return "<no strip>";
  for (engine::Node* child : strip->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
  }
  return "";
}

TEST_F(TableButtonsTest, HookUpPutsTheCornerButtonsInTheirPlaces) {
  show(snapshot());
  ASSERT_NE(layer(), nullptr);
  engine::Node* back = layer()->getChildByTag(GamePlayLayer::kBackButtonTag);
  engine::Node* info = layer()->getChildByTag(GamePlayLayer::kInfoButtonTag);
  engine::Node* settings = layer()->getChildByTag(GamePlayLayer::kSettingsButtonTag);
  ASSERT_TRUE(back && info && settings);
  EXPECT_EQ(settings->getLocalZOrder(), GamePlayLayer::kTableSpriteTag);
  ASSERT_NE(itemOf(GamePlayLayer::kSettingsButtonTag), nullptr);
  EXPECT_EQ(itemOf(GamePlayLayer::kSettingsButtonTag)->getTag(), 1367);
  // Back in the upper left corner, information right of it, settings in the upper right.
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  EXPECT_LT(back->getPosition().x, win.width / 4);
  EXPECT_FLOAT_EQ(info->getPosition().y, back->getPosition().y);
  EXPECT_GT(info->getPosition().x, back->getPosition().x);
  EXPECT_GT(settings->getPosition().x, 3 * win.width / 4);
  EXPECT_GT(back->getPosition().y, 3 * win.height / 4);
  // Chat is off in the application until its configuration says otherwise.
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kChatButtonTag), nullptr);
  screenshot("hud_corner_buttons");
}

TEST_F(TableButtonsTest, StateLineForAVisitorAndItsRemoval) {
  show(withoutSeat(snapshot(), 0));  // the user only watches
  controller()->setmyIndex(0);
  layer()->showTableStateInfo();
  engine::Node* strip = layer()->getChildByTag(GamePlayLayer::kTemporaryItemTag);
  EXPECT_EQ(stripText(strip), "Tap on sit here to join table...");
  screenshot("hud_state_line");

  layer()->showStateInfoWithString("");
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kTemporaryItemTag), nullptr);

  // The table-centre message removes the state line and stands in its own tag.
  layer()->showStateInfoWithString("Please pick a card.");
  layer()->showTableCentreMsg("Round 3 starts");
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kTemporaryItemTag), nullptr);
  EXPECT_EQ(stripText(layer()->getChildByTag(GamePlayLayer::kPickHintPictureTag)), "Round 3 starts");
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kPickHintPictureTag)->getLocalZOrder(), 14000);
  screenshot("hud_table_centre_message");
  layer()->hideTableCentreMsg();
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kPickHintPictureTag), nullptr);
}

TEST_F(TableButtonsTest, SettingsTapClosesOverlaysAndLeavesTheButtonUsable) {
  show(snapshot());
  layer()->addChild(engine::Node::create(), 1, GamePlayLayer::kPlayerInfoDialogTag);
  layer()->addChild(engine::Node::create(), 1, GamePlayLayer::kInformationPageTag);
  scene()->addChild(engine::Node::create(), 1, 2205);  // the chat screen
  hud_->events.clear();
  ASSERT_TRUE(driver->tap(itemOf(GamePlayLayer::kSettingsButtonTag)));
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kPlayerInfoDialogTag), nullptr);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kInformationPageTag), nullptr);
  EXPECT_EQ(scene()->getChildByTag(2205), nullptr);
  ASSERT_FALSE(hud_->events.empty());
  EXPECT_EQ(hud_->events[0], app->addTableTypeAndChipsToEventName("Table_Settings_"));
  // The panel slides out; the item waits for it to slide shut (TablePanelsTest).
  auto* item = dynamic_cast<engine::MenuItem*>(itemOf(GamePlayLayer::kSettingsButtonTag));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());
  EXPECT_NE(layer()->getChildByTag(GamePlayLayer::kTableSettingsTag), nullptr);
}

TEST_F(TableButtonsTest, BackTapOfAWatcherLeavesAtOnce) {
  show(withoutSeat(snapshot(), 0));  // the user only watches
  // The declare-your-cards dialog swallows the tap whole.
  layer()->addChild(engine::Node::create(), 1, GamePlayLayer::kDeclarationDialogTag);
  ASSERT_TRUE(driver->tap(itemOf(GamePlayLayer::kBackButtonTag)));
  EXPECT_TRUE(hud_->calls.empty());
  layer()->removeChildByTag(GamePlayLayer::kDeclarationDialogTag);

  // The seat ring holds no seat of mine: I am watching.
  ASSERT_EQ(controller()->getMyPlayerObject(), nullptr);
  layer()->addChild(engine::Node::create(), 1, GamePlayLayer::kGiftLayerTag);
  ASSERT_TRUE(driver->tap(itemOf(GamePlayLayer::kBackButtonTag)));
  EXPECT_EQ(hud_->calls, (std::vector<std::string>{std::string("leaveTable ") + table_test::kTable,
                                                    "hideRummyTable 0 ''"}));
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kGiftLayerTag), nullptr);
  // The back menu made at hook-up is not opened for a watcher.
  engine::Node* menu = layer()->getChildByTag(GamePlayLayer::kBackMenuTag);
  EXPECT_TRUE(menu == nullptr || !menu->isVisible());
}

TEST_F(TableButtonsTest, BackTapOfASeatedPlayerOpensTheBackMenu) {
  show(snapshot());
  engine::Node* menu = layer()->getChildByTag(GamePlayLayer::kBackMenuTag);
  ASSERT_NE(menu, nullptr);  // made at hook-up, closed
  EXPECT_FALSE(menu->isVisible());
  ASSERT_TRUE(driver->tap(itemOf(GamePlayLayer::kBackButtonTag)));
  advance(0.6);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(hud_->calls.empty());  // nobody leaves
}

TEST_F(TableButtonsTest, ChatAndChipShopTaps) {
  show(snapshot());
  layer()->chatButtonPressed();
  layer()->getChipsBtnPressed(nullptr);
  EXPECT_EQ(hud_->calls, (std::vector<std::string>{std::string("chat ") + table_test::kTable, "chip shop"}));
}

TEST_F(TableButtonsTest, SettingsHintShowsForFourSeconds) {
  show(snapshot());
  layer()->startTableSettingIndicator();
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("21_New_SettingOptions", false));
  advance(0.1);
  engine::Node* hint = layer()->getChildByTag(1387);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(stripText(hint), "Choose Settings From Here");
  // Its upper right corner at the settings button's lower right corner.
  engine::Node* settings = layer()->getChildByTag(GamePlayLayer::kSettingsButtonTag);
  const engine::Size size = itemOf(GamePlayLayer::kSettingsButtonTag)->getContentSize();
  EXPECT_FLOAT_EQ(hint->getPosition().x, settings->getPosition().x + size.width / 2);
  EXPECT_FLOAT_EQ(hint->getPosition().y, settings->getPosition().y - size.height / 2);
  screenshot("hud_settings_hint");
  advance(3.8);
  EXPECT_NE(layer()->getChildByTag(1387), nullptr);
  advance(0.2);
  EXPECT_EQ(layer()->getChildByTag(1387), nullptr);
}

TEST_F(TableButtonsTest, FirstTimeAddCashHintRunsOnceOnAPublicTable) {
  show(snapshot());
  controller()->setAddCashBtnStatus(true);
  hud_->events.clear();
  layer()->checkAndCallAddCashPopUp();
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("have_seen_add_cash_feature", false));
  advance(0.9);
  EXPECT_TRUE(hud_->events.empty());
  advance(0.2);
  EXPECT_EQ(hud_->events, std::vector<std::string>{"After_Blink_Add_Cash"});
  if (scene()->getChildByTag(RummyGameScene::kAddCashButtonTag)) {
    // The strip without text stands beside the scene's add-cash button for the record's 10 s.
    engine::Node* hint = layer()->getChildByTag(1388);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->getChildren().empty());
    screenshot("hud_add_cash_hint");
    advance(9.8);
    EXPECT_NE(layer()->getChildByTag(1388), nullptr);
    advance(0.3);
    EXPECT_EQ(layer()->getChildByTag(1388), nullptr);
  } else {
    EXPECT_EQ(layer()->getChildByTag(1388), nullptr);
  }

  // Seen once: the next public table shows nothing.
  hud_->events.clear();
  layer()->checkAndCallAddCashPopUp();
  advance(2);
  EXPECT_TRUE(hud_->events.empty());
}

TEST_F(TableButtonsTest, ChatButtonFollowsTheApplicationAndTheSeat) {
  show(withoutSeat(snapshot(), 0));  // the user only watches
  // Chat off: the operation leaves whatever is there.
  layer()->addChild(engine::Node::create(), 1, GamePlayLayer::kChatButtonTag);
  layer()->showChatButton(false);
  EXPECT_NE(layer()->getChildByTag(GamePlayLayer::kChatButtonTag), nullptr);

  Zuver_Ediriz::GameStuffStruct config;
  config.chat_enable = true;
  app->OnGetRummyGameStuffSuccess(&config);
  ASSERT_TRUE(app->getIsChatEnable());
  layer()->showChatButton(false);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kChatButtonTag), nullptr);
  // The seat ring holds no seat of mine: a watcher gets no chat button.
  layer()->showChatButton(true);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kChatButtonTag), nullptr);
}

TEST_F(TableButtonsTest, AddFundsOpensThePageOrExplains) {
  show(snapshot());
  layer()->addFundsBtnPressed();  // no configuration yet: nothing
  EXPECT_TRUE(pages_->pages.empty());

  Zuver_Ediriz::GameStuffStruct config;
  config.add_funds_status = "active";
  // A foreign host: the device placeholder is not filled in.
  config.add_funds_url_deeplink = "https://pay.example.com/add?d=$DEVID$";
  config.add_funds_header = "Add Cash";
  config.add_funds_message = "Adding cash is paused.";
  app->OnGetRummyGameStuffSuccess(&config);
  layer()->addFundsBtnPressed();
  ASSERT_EQ(pages_->pages.size(), 1u);
  EXPECT_EQ(pages_->pages[0].address, "https://pay.example.com/add?d=$DEVID$");
  EXPECT_EQ(pages_->pages[0].title, "Add Cash");
  EXPECT_NE(layer()->getChildByTag(GamePlayLayer::kWebPageTag), nullptr);

  config.add_funds_status = "inactive";
  app->OnGetRummyGameStuffSuccess(&config);
  layer()->addFundsBtnPressed();
  EXPECT_EQ(pages_->pages.size(), 1u);
  auto* popup = dynamic_cast<PopUpDialog*>(scene()->getChildByTag(GamePlayLayer::kApplicationDialogTag));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getMessage(), "Adding cash is paused.");
}

TEST_F(TableButtonsTest, StartGameNeedsTwoPlayers) {
  // The user alone at a table whose game has not started: no wild card lies under the button.
  auto info = withoutSeat(snapshot(), 1);
  info->wildcard.clear();
  show(std::move(info));
  layer()->showStartGameButton();
  engine::Node* button = layer()->getChildByTag(GamePlayLayer::kStartGameButtonTag);
  ASSERT_NE(button, nullptr);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  EXPECT_FLOAT_EQ(button->getPosition().x, 0.5f * visible.width);
  EXPECT_FLOAT_EQ(button->getPosition().y, 0.57f * visible.height);
  screenshot("hud_start_game_button");
  // The seat ring counts no second player: the tap explains and starts nothing.
  ASSERT_TRUE(driver->tap(itemOf(GamePlayLayer::kStartGameButtonTag)));
  auto* popup = dynamic_cast<PopUpDialog*>(scene()->getChildByTag(GamePlayLayer::kApplicationDialogTag));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getMessage(), "atleast two player required to start a game !");
  EXPECT_NE(layer()->getChildByTag(GamePlayLayer::kStartGameButtonTag), nullptr);
  EXPECT_TRUE(app->lines("StartGame").empty());
  layer()->updateStartGameButtonState();
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kStartGameButtonTag), nullptr);
}

}  // namespace
}  // namespace table_screen
