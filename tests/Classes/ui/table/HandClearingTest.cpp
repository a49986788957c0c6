// My grouped hand leaving the table as the player meets it through the
// start-up's table screen: at the round's end, when I drop or stand up from
// the in-table menu, when I become a watcher, and after "CLICK TO DECLARE";
// and the holders rated once the rules script arrives after the deal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "engine/gfx/Label.h"
#include "engine/ui/MenuItemSprite.h"
#include "tests/Classes/ui/table/HandFixture.h"
#include "xmpp/records/CPPStandupSuccess.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableUpdateStruct.h"

namespace table_screen {
namespace {

class HandClearingTest : public HandFixture {
 protected:
  // The real table screen with grouping on and my 13 cards dealt in four
  // groups that the shipped rules script rates: the points show on my seat.
  GamePlayLayer* dealGrouped(bool withScript = true) {
    app->setGroupingEnabledOnTable(true);
    if (withScript) loadRulesScript();
    // Pure clubs A-4, pure diamonds 5-7, the sevens and a broken run of hearts.
    const std::vector<int> codes = {1, 2, 3, 4, 18, 19, 20, 7, 33, 46, 27, 30, 35};
    auto info = snapshot("waiting_player_to_throwcard");
    info->seats[0].hand_cards.clear();
    for (int code : codes) info->seats[0].hand_cards.emplace_back(std::to_string(code), -1);
    show(std::move(info));
    GamePlayLayer* table = layer();
    if (!table) return nullptr;
    // The snapshot's hand dealt again in its groups, as a deal with groups lays it.
    table->clearMyHandCards();
    const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(codes, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3});
    table->distributeHandCards(&hand, false);
    advance(0.6);
    table->showGroupingStatusButton();
    app->clear();
    return table;
  }
  int holders() const {
    int n = 0;
    for (int tag = table_hand::kHolderTagBase; tag <= 3032; ++tag) n += layer()->getChildByTag(tag) ? 1 : 0;
    return n;
  }
  std::string pointsOnMySeat() const {
    auto* seat = dynamic_cast<MyPlayerSprite*>(layer()->getTableSprite()->getMyPlayerObject());
    engine::Label* label = seat ? seat->getDeclarationPointsLabel() : nullptr;
    return label ? label->getString() : "";
  }
  // Selects two cards by tapping them: the "Group" button shows.
  void selectTwo(GamePlayLayer* table) {
    for (int i : {10, 11}) {
      finger.down(onCard(table, i));
      finger.up();
    }
    advance(0.1);
  }
  // Taps an item of the in-table menu and confirms its question.
  void confirmMenuItem(int tag) {
    layer()->backButtonPressed(nullptr);
    advance(BackMenuLayer::kSlideSeconds + 0.05);
    auto* menu = dynamic_cast<BackMenuLayer*>(layer()->getChildByTag(GamePlayLayer::kBackMenuTag));
    ASSERT_NE(menu, nullptr);
    engine::Node* column = menu->getChildByTag(BackMenuLayer::kMenuTag);
    ASSERT_NE(column, nullptr);
    ASSERT_TRUE(driver->tap(column->getChildByTag(tag)));
    auto* dialog = dynamic_cast<PopUpDialog*>(app->getSceneLayer()->getChildByTag(BackMenuLayer::kConfirmationTag));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(driver->tap(findUnder(dialog, PopUpDialog::kPositiveButtonTag)));
    advance(0.05);
  }
  static engine::Label* findLabel(engine::Node* root) {
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>{}) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    }
    return nullptr;
  }
  // What is left of my hand on the table.
  void expectHandGone(const char* when) {
    GamePlayLayer* table = layer();
    EXPECT_EQ(table->getRummyCardCount(), 0) << when;
    EXPECT_EQ(findUnder(table, table_hand::kHandCardTagBase), nullptr) << when;
    EXPECT_EQ(holders(), 0) << when;
    EXPECT_EQ(table->getChildByTag(GamePlayLayer::kSortButtonTag), nullptr) << when;
    EXPECT_EQ(table->getChildByTag(GamePlayLayer::kRearrangeButtonTag), nullptr) << when;
  }
};

TEST_F(HandClearingTest, TheRoundsEndTakesMyHandItsHoldersAndItsPoints) {
  GamePlayLayer* table = dealGrouped();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(holders(), 4);
  ASSERT_NE(pointsOnMySeat(), "");
  auto result = std::make_unique<Zuver_Ediriz::RummyResultStruct>();
  result->table_jid = table_test::kTable;
  result->result_deadline = now() + 20;
  for (const char* id : {table_test::kOther, table_test::kMe}) {
    Zuver_Ediriz::PlayerResultStruct line;
    line.playerid = id;
    line.winloss = id == table_test::kMe ? "-80" : "80";
    result->players.push_back(line);
  }
  raise(ANIMATE_RESULTS_RECEIVED, makeTableEventItem(std::move(result)));
  advance(1.0);
  expectHandGone("after the results");
  EXPECT_EQ(pointsOnMySeat(), "");
  // The table under the result board, as the player sees it when the board closes.
  scene()->removeChildByTag(ResultScrolling::kTag, true);
  screenshot("hand_cleared_at_round_end");
}

TEST_F(HandClearingTest, DropAndStandUpFromTheMenuTakeMyHandAndTheGroupingButton) {
  for (int tag : {BackMenuLayer::kDropTag, BackMenuLayer::kStandUpTag}) {
    SCOPED_TRACE(tag);
    GamePlayLayer* table = dealGrouped();
    ASSERT_NE(table, nullptr);
    selectTwo(table);
    ASSERT_NE(table->getChildByTag(GamePlayLayer::kRearrangeButtonTag), nullptr);
    confirmMenuItem(tag);
    const bool drop = tag == BackMenuLayer::kDropTag;
    EXPECT_EQ(app->lines(drop ? "DropCards" : "StandUpFromTable").size(), 1u);
    EXPECT_EQ(table->getChildByTag(GamePlayLayer::kGroupingButtonTag), nullptr);
    advance(0.1);
    screenshot(drop ? "hand_dropping" : "hand_standing_up");
    advance(1.2);  // the cards' flight to the deck
    expectHandGone(drop ? "after the drop" : "after standing up");
    screenshot(drop ? "hand_dropped" : "hand_stood_up");
  }
}

// "Standing Up..." holds the table until the server answers the stand-up: the
// answer takes it away, a refusal as much as an acceptance.
TEST_F(HandClearingTest, TheServersAnswerToMyStandUpTakesTheStandingUpDialogAway) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    GamePlayLayer* table = dealGrouped();
    ASSERT_NE(table, nullptr);
    confirmMenuItem(BackMenuLayer::kStandUpTag);
    ASSERT_EQ(app->lines("StandUpFromTable").size(), 1u);
    ASSERT_NE(app->getMessageDialog(), nullptr) << "no \"Standing Up...\"";
    if (refused) {
      app->OnPlayerStandUpFromTableError(table_test::kTable);
    } else {
      auto answer = std::make_unique<CPPStandupSuccess>();
      answer->from = table_test::kTable;
      answer->now = true;
      app->OnPlayerStandUpFromTableSuccess(answer.release());
    }
    advance(1.5);
    EXPECT_EQ(app->getMessageDialog(), nullptr) << "the table stays under \"Standing Up...\"";
    if (refused) screenshot("hand_stand_up_refused");
  }
}

// The same for leaving a running points table: "Processing.." has no Cancel,
// and a refused leave leaves me seated at a table I can play on.
TEST_F(HandClearingTest, ARefusedLeaveTakesTheProcessingDialogAway) {
  GamePlayLayer* table = dealGrouped();
  ASSERT_NE(table, nullptr);
  layer()->backButtonPressed(nullptr);
  advance(BackMenuLayer::kSlideSeconds + 0.05);
  auto* menu = dynamic_cast<BackMenuLayer*>(layer()->getChildByTag(GamePlayLayer::kBackMenuTag));
  ASSERT_NE(menu, nullptr);
  engine::Node* column = menu->getChildByTag(BackMenuLayer::kMenuTag);
  ASSERT_NE(column, nullptr);
  ASSERT_TRUE(driver->tap(column->getChildByTag(BackMenuLayer::kExitTag)));
  auto* dialog = dynamic_cast<PopUpDialog*>(app->getSceneLayer()->getChildByTag(BackMenuLayer::kConfirmationTag));
  ASSERT_NE(dialog, nullptr) << "no \"Are you sure you want to exit?\"";
  ASSERT_TRUE(driver->tap(findUnder(dialog, PopUpDialog::kPositiveButtonTag)));
  advance(0.05);
  ASSERT_EQ(app->lines("leavegame").size(), 1u);
  ASSERT_NE(app->getMessageDialog(), nullptr) << "no \"Processing..\"";
  app->OnPlayerLeaveTableError(new std::string(table_test::kTable));
  advance(1.5);
  EXPECT_EQ(app->getMessageDialog(), nullptr) << "the table stays under \"Processing..\"";
  EXPECT_EQ(layer(), table);
}

TEST_F(HandClearingTest, BecomingAWatcherTakesMyHandAndClearsStandUpNextRound) {
  GamePlayLayer* table = dealGrouped();
  ASSERT_NE(table, nullptr);
  controller()->setstandupNextRound(true);
  auto update = std::make_unique<Zuver_Ediriz::TableUpdateStruct>();
  update->seat->index = 1;
  update->seat->player = table_test::kMe;
  update->seat->event = "watch";
  raise(ANIMATE_TABLE_UPDATE_RECEIVED, makeTableEventItem(std::move(update)));
  advance(0.5);
  EXPECT_EQ(controller()->getMyPlayer(), nullptr);
  expectHandGone("watching");
  auto* menu = dynamic_cast<BackMenuLayer*>(table->getChildByTag(GamePlayLayer::kBackMenuTag));
  ASSERT_NE(menu, nullptr);
  engine::Node* column = menu->getChildByTag(BackMenuLayer::kMenuTag);
  auto* item = dynamic_cast<engine::MenuItemSprite*>(column->getChildByTag(BackMenuLayer::kStandUpNextRoundTag));
  ASSERT_NE(item, nullptr);
  engine::Label* face = findLabel(item->getNormalImage());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->getString(), "Stand-up next round");
}

TEST_F(HandClearingTest, ClickToDeclareTakesTheHoldersAndTheGroupButton) {
  GamePlayLayer* table = dealGrouped();
  ASSERT_NE(table, nullptr);
  table->showDeclareYourCardsDialogBox();
  auto* box = dynamic_cast<DeclarationDialogBox*>(table->getChildByTag(DeclarationDialogBox::kTag));
  ASSERT_NE(box, nullptr);
  advance(0.1);
  selectTwo(table);
  ASSERT_NE(table->getChildByTag(GamePlayLayer::kRearrangeButtonTag), nullptr);
  engine::Node* menu = box->getChildByTag(DeclarationDialogBox::kButtonMenuTag);
  ASSERT_TRUE(driver->tap(menu->getChildren()[0]));
  if (auto* dialog = dynamic_cast<PopUpDialog*>(findUnder(app->getSceneLayer(), DeclarationDialogBox::kConfirmationTag))) {
    ASSERT_TRUE(driver->tap(findUnder(dialog, PopUpDialog::kPositiveButtonTag)));
  }
  advance(0.1);
  EXPECT_EQ(holders(), 0);
  EXPECT_EQ(table->getChildByTag(GamePlayLayer::kRearrangeButtonTag), nullptr);
  EXPECT_EQ(table->getChildByTag(GamePlayLayer::kSortButtonTag), nullptr);
  EXPECT_EQ(table->getRummyCardCount(), 13) << "the hand stays until the result";
}

TEST_F(HandClearingTest, ARulesScriptArrivingAfterTheDealRatesTheHolders) {
  GamePlayLayer* table = dealGrouped(false);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(pointsOnMySeat(), "");
  // The application's script road: loaded, it tells the table through the start-up's hook.
  loadRulesScript();
  advance(0.1);
  ASSERT_EQ(holders(), 4);
  auto* label = dynamic_cast<engine::Label*>(table->getChildByTag(table_hand::kHolderTagBase)->getChildByTag(5));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "1st Life");
  EXPECT_NE(pointsOnMySeat(), "");
}

}  // namespace
}  // namespace table_screen
