// The in-table menu on a running table: opening and closing on the virtual
// clock, the enabled states by table kind, and the confirmed actions with
// the requests and journey events they send.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/BackMenuRules.h"
#include "engine/gfx/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/Classes/ui/table/MenuScreensFixture.h"

namespace table_screen {
namespace {

using BackMenuLayerTest = MenuScreensFixture;

// Follows one full cycle: parked off screen, sliding in, at rest, sliding out, hidden. The times
// bracket the slide: it is under way at 0.25 s and over by 0.55 s, and on closing the menu stays
// visible at 0.4 s.
TEST_F(BackMenuLayerTest, OpensWithItsSlideAndTheBackKeyClosesItOnce) {
  show(snapshot());
  ASSERT_NE(menu(), nullptr);
  EXPECT_FALSE(menu()->isVisible());
  EXPECT_EQ(menu()->getLocalZOrder(), BackMenuLayer::kTag);
  // Without switching the column has five items.
  EXPECT_EQ(item(BackMenuLayer::kDropAndSwitchTag), nullptr);
  const float width = menu()->getContentSize().width;
  engine::MenuItemSprite* close = item(BackMenuLayer::kCloseTag);
  engine::MenuItemSprite* exitGame = item(BackMenuLayer::kExitTag);
  ASSERT_TRUE(close && exitGame);
  // The content size is unscaled, so the scale is needed to get the width the item takes on
  // screen.
  const float itemWidth = close->getContentSize().width * close->getScaleX();
  // Items wait on alternate sides, a full item width beyond the edge: this one on the left, the
  // exit item on the right.
  EXPECT_FLOAT_EQ(close->getPositionX(), -itemWidth);
  EXPECT_FLOAT_EQ(exitGame->getPositionX(), width + itemWidth);

  menu()->onBackPressed();
  EXPECT_TRUE(menu()->isVisible());
  advance(0.25);
  EXPECT_GT(close->getPositionX(), -itemWidth);
  EXPECT_LT(close->getPositionX(), (width - itemWidth) / 2);
  advance(0.3);
  // These are the left and right edges of one centred item: for a width of 960 and items of 300,
  // 330 and 630. So items from both sides end in a single column.
  EXPECT_FLOAT_EQ(close->getPositionX(), (width - itemWidth) / 2);
  EXPECT_FLOAT_EQ(exitGame->getPositionX(), (width + itemWidth) / 2);
  // Seated with thirteen cards on a public table: everything is on.
  for (int tag : {BackMenuLayer::kStandUpTag, BackMenuLayer::kStandUpNextRoundTag, BackMenuLayer::kDropTag}) {
    EXPECT_TRUE(item(tag)->isEnabled()) << tag;
  }
  EXPECT_EQ(faceText(item(BackMenuLayer::kStandUpNextRoundTag)->getNormalImage()), "Stand-up next round");
  screenshot("menu_open");

  driver->pressBack();
  advance(0.4);
  EXPECT_TRUE(menu()->isVisible()) << "still sliding out";
  advance(0.15);
  EXPECT_FALSE(menu()->isVisible());
  // The closing alternates from "Close menu" to the left.
  EXPECT_FLOAT_EQ(close->getPositionX(), -itemWidth);
  EXPECT_GT(exitGame->getPositionX(), width);
  EXPECT_LT(item(BackMenuLayer::kStandUpTag)->getPositionX(), 0);
  // Closed, the menu no longer takes the back key.
  driver->pressBack();
  // Longer than a whole slide, so a menu wrongly reopened by the key would be in place and caught
  // below.
  advance(0.6);
  EXPECT_FALSE(menu()->isVisible());
  EXPECT_FLOAT_EQ(close->getPositionX(), -itemWidth);
}

// The event goes out at the tap itself, before the slide has run.
TEST_F(BackMenuLayerTest, CloseMenuTapSendsItsEventAndSlidesOut) {
  show(snapshot());
  openMenu();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kCloseTag)));
  EXPECT_TRUE(sent("Table_Close_Menu_"));
  advance(0.6);
  EXPECT_FALSE(menu()->isVisible());
}

// Goes through the toggle three times: on, off, then a refused on. The last number of the request
// follows the new state, 1 then 0, and the label gains or loses its tick with it.
TEST_F(BackMenuLayerTest, StandUpNextRoundToggleSendsOneThenZero) {
  show(snapshot());
  openMenu();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kStandUpNextRoundTag)));
  EXPECT_TRUE(sent("Table_Stand_Up_Next_Round_"));
  EXPECT_EQ(dialogText(), "Confirm to standup for next round?");
  // Empties the record so that the request found below can only come from the answer.
  app->clear();
  answer(PopUpDialog::kPositiveButtonTag);
  EXPECT_TRUE(traced("StandUpFromTable " + std::string(table_test::kTable) + " 0 1")) << table_test::join(app->trace);
  // The flag and the label change on the confirmation, before the server has replied.
  EXPECT_TRUE(controller()->getstandupNextRound());
  EXPECT_EQ(faceText(item(BackMenuLayer::kStandUpNextRoundTag)->getNormalImage()), "\u221a Stand-up next round");
  EXPECT_TRUE(sent("Table_Stand_Up_Next_Round_Confirm_"));
  // The server takes the request; the table model sends its next one only then.
  reply(STAND_UP_SUCCESS);
  advance(0.6);
  EXPECT_FALSE(menu()->isVisible());

  // The menu has closed after the confirmation, so it must be opened again; the flag outlives the
  // closing and the tick is still there.
  openMenu();
  EXPECT_EQ(faceText(item(BackMenuLayer::kStandUpNextRoundTag)->getNormalImage()), "\u221a Stand-up next round");
  screenshot("menu_standup_next_round_on");
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kStandUpNextRoundTag)));
  EXPECT_EQ(dialogText(), "Confirm to continue playing?");
  app->clear();
  answer(PopUpDialog::kPositiveButtonTag);
  EXPECT_TRUE(traced("StandUpFromTable " + std::string(table_test::kTable) + " 0 0")) << table_test::join(app->trace);
  EXPECT_FALSE(controller()->getstandupNextRound());
  EXPECT_EQ(faceText(item(BackMenuLayer::kStandUpNextRoundTag)->getNormalImage()), "Stand-up next round");

  // A refusal sends nothing but its event.
  advance(0.6);
  openMenu();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kStandUpNextRoundTag)));
  app->clear();
  answer(PopUpDialog::kNegativeButtonTag);
  EXPECT_TRUE(sent("Table_Stand_Up_Next_Round_Cancel_"));
  // The cancel event was found above while this is empty: journey events are not part of the
  // trace, which would show a request.
  EXPECT_TRUE(app->trace.empty()) << table_test::join(app->trace);
  EXPECT_FALSE(controller()->getstandupNextRound());
}

// Refuses first, then confirms. The refusal leaves the menu open, so the exit item can be tapped
// again without reopening it.
TEST_F(BackMenuLayerTest, ExitGameOnAPointsTableAsksBeforeLeaving) {
  show(snapshot());
  openMenu();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kExitTag)));
  EXPECT_TRUE(sent("Table_Exit_Game_"));
  EXPECT_EQ(dialogText(), "Are you sure you want to exit?");
  screenshot("menu_exit_confirmation");
  answer(PopUpDialog::kNegativeButtonTag);
  EXPECT_TRUE(sent("Table_Exit_Game_Cancel_"));
  EXPECT_FALSE(called("leaveTable " + std::string(table_test::kTable)));

  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kExitTag)));
  answer(PopUpDialog::kPositiveButtonTag);
  EXPECT_TRUE(sent("Table_Exit_Game_Confirm_"));
  EXPECT_TRUE(called("leaveTable " + std::string(table_test::kTable)));
  EXPECT_TRUE(called("message Processing.."));
}

// Taking off the last seat leaves me alone at the table. The question then goes out as a call for
// this table and no dialog appears.
TEST_F(BackMenuLayerTest, ExitGameWithOnePlayerAsksTheServer) {
  auto info = snapshot();
  info->seats.pop_back();
  show(std::move(info));
  openMenu();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kExitTag)));
  EXPECT_TRUE(called("ask " + std::string(table_test::kTable)));
  EXPECT_EQ(dialog(), nullptr);
}

// My seat is the first in the snapshot; without it there is no player of mine, and so nothing to
// stand up from or drop. Leaving needs no confirmation here, unlike the seated case.
TEST_F(BackMenuLayerTest, PoolTableWatcherLeavesAtOnceAndStandUpIsOff) {
  auto info = snapshot();
  info->type = "Pool";
  info->seats.erase(info->seats.begin());
  show(std::move(info));
  ASSERT_EQ(controller()->getMyPlayer(), nullptr);
  openMenu();
  for (int tag : {BackMenuLayer::kStandUpTag, BackMenuLayer::kStandUpNextRoundTag, BackMenuLayer::kDropTag}) {
    EXPECT_FALSE(item(tag)->isEnabled()) << tag;
  }
  EXPECT_TRUE(item(BackMenuLayer::kExitTag)->isEnabled());
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kExitTag)));
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_TRUE(called("leaveTable " + std::string(table_test::kTable)));
  EXPECT_TRUE(called("message Processing.."));
}

// A pool table turns standing up off even for a seated player, while dropping stays on. The
// confirmed exit also hides the table, besides leaving it.
TEST_F(BackMenuLayerTest, SeatedOnAPoolTableTheLeaveIsConfirmedAndGoesToTheLobby) {
  auto info = snapshot();
  info->type = "Pool";
  show(std::move(info));
  openMenu();
  EXPECT_FALSE(item(BackMenuLayer::kStandUpTag)->isEnabled());
  EXPECT_TRUE(item(BackMenuLayer::kDropTag)->isEnabled());
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kExitTag)));
  EXPECT_EQ(dialogText(), "Are you sure you want to leave this pool table ?");
  answer(PopUpDialog::kPositiveButtonTag);
  EXPECT_TRUE(called("leaveTable " + std::string(table_test::kTable)));
  EXPECT_TRUE(called("hideRummyTable 0 ''"));
  EXPECT_TRUE(sent("Table_Exit_Game_Confirm_"));
}

TEST_F(BackMenuLayerTest, DropDuringADeclarationAsksNothing) {
  show(snapshot());
  openMenu();
  // Set after the menu is open, so the item is still enabled and the tap gets through: its event
  // is sent, but the declaring state stops the dialog.
  controller()->setDeclaring();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kDropTag)));
  EXPECT_TRUE(sent("Table_Drop_"));
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(BackMenuLayerTest, SwitchingTablesOffersDropAndSwitchLastOnTheRight) {
  show(snapshot());
  // The column is built from the switch flag as it stands at creation. The menu made by show() has
  // no sixth item, so it is removed, the flag set and a new one built, in that order.
  layer()->removeChildByTag(BackMenuLayer::kTag, true);
  controller()->setShowSwitchTable(true);
  layer()->createMenuLayer();
  openMenu();
  engine::MenuItemSprite* drop = item(BackMenuLayer::kDropAndSwitchTag);
  ASSERT_NE(drop, nullptr);
  EXPECT_TRUE(drop->isEnabled());
  ASSERT_TRUE(driver->tap(drop));
  EXPECT_EQ(dialogText(), "Are you sure you want to drop and switch the table?");
  answer(PopUpDialog::kPositiveButtonTag);
  EXPECT_TRUE(sent("Table_Rummy_Drop_and_Switch_Confirm_"));
  EXPECT_TRUE(called("switch ''"));
  advance(0.6);
  // Once closed, the item lies beyond the right edge, which shows the side it slides from.
  EXPECT_GT(drop->getPositionX(), menu()->getContentSize().width);
}

// A confirmation outliving the menu finds it gone and does nothing with it.
TEST_F(BackMenuLayerTest, AnswerAfterTheMenuIsGoneDoesNothing) {
  show(snapshot());
  openMenu();
  ASSERT_TRUE(driver->tap(item(BackMenuLayer::kStandUpNextRoundTag)));
  ASSERT_NE(dialog(), nullptr);
  // The dialog is not a child of the menu, so it stays up and can still be answered after the menu
  // is removed.
  layer()->removeChildByTag(BackMenuLayer::kTag, true);
  app->clear();
  answer(PopUpDialog::kPositiveButtonTag);
  EXPECT_TRUE(app->trace.empty()) << table_test::join(app->trace);
  // The answer must not reach the controller either: the flag, which a confirmation would turn on,
  // stays off.
  EXPECT_FALSE(controller()->getstandupNextRound());
}

}  // namespace
}  // namespace table_screen
