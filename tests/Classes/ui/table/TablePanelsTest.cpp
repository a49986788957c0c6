// The table's own panels as the player meets them, made by the installed
// table screens' makers: the sliding leaderboard of each kind of table, the
// settings panel behind the settings button, and the tournament ranking
// behind the leaderboard button and its timed close.

#include <gtest/gtest.h>

#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TournamentRanking.h"
#include "Classes/ui/lobby/TournamentSlideLeaderBoardLayer.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/extension/TableView.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"

namespace table_screen {
namespace {

using TablePanelsTest = TableScreenFixture;

engine::MenuItem* settingsItem(GamePlayLayer* table) {
  engine::Node* menu = table->getChildByTag(GamePlayLayer::kSettingsButtonTag);
  return menu && !menu->getChildren().empty() ? dynamic_cast<engine::MenuItem*>(menu->getChildren()[0]) : nullptr;
}

TEST_F(TablePanelsTest, EachKindOfTableGetsItsSlidingLeaderboardJustOffTheRightEdge) {
  const struct { const char* type; const char* mtt; bool standings; } cases[] = {
      {"Public", "", false},
      {"MTTTournament", "Knockout_public", true},
  };
  for (const auto& c : cases) {
    auto info = snapshot();
    info->type = c.type;
    info->mtt_type = c.mtt;
    show(std::move(info));
    ASSERT_NE(layer(), nullptr) << c.type;
    engine::Node* board = layer()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag);
    ASSERT_NE(board, nullptr) << c.type;
    EXPECT_EQ(dynamic_cast<TournamentSlideLeaderBoardLayer*>(board) != nullptr, c.standings) << c.type;
    EXPECT_EQ(dynamic_cast<SlideLeaderBoardLayer*>(board) != nullptr, !c.standings) << c.type;
    EXPECT_FLOAT_EQ(board->getPositionX(), engine::Director::getInstance()->getVisibleSize().width);
    EXPECT_EQ(board->getLocalZOrder(), GamePlayLayer::kSlidingLeaderBoardTag);
  }
  // The previous hand's panel slides in from its tab.
  show(snapshot());
  auto* board = dynamic_cast<SlideLeaderBoardLayer*>(layer()->getChildByTag(GamePlayLayer::kSlidingLeaderBoardTag));
  ASSERT_NE(board, nullptr);
  engine::Node* tab = driver->findByTagPath("1312/1310", board);
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(driver->tap(tab));
  advance(0.6);
  EXPECT_LT(board->getPositionX(), engine::Director::getInstance()->getVisibleSize().width);
  screenshot("panel_previous_hand");
}

TEST_F(TablePanelsTest, TheSettingsButtonSlidesThePanelInAndItsCloseGivesTheButtonBack) {
  show(snapshot());
  engine::MenuItem* item = settingsItem(layer());
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(driver->tap(item));
  auto* panel = dynamic_cast<TableSettingLayer*>(layer()->getChildByTag(GamePlayLayer::kTableSettingsTag));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getLocalZOrder(), GamePlayLayer::kTableSettingsTag);
  EXPECT_FALSE(item->isEnabled());  // not again while the panel is out
  advance(0.4);
  const float width = engine::Director::getInstance()->getVisibleSize().width;
  EXPECT_FLOAT_EQ(panel->getPositionX(), 0.62f * width);
  EXPECT_TRUE(panel->getTableSettingOpenStatus());
  screenshot("panel_table_settings");
  driver->tap(engine::Vec2(20, 300));  // left of the panel closes it
  advance(0.4);
  EXPECT_FLOAT_EQ(panel->getPositionX(), width);
  EXPECT_TRUE(item->isEnabled());
  // The next tap slides the same panel in again.
  ASSERT_TRUE(driver->tap(item));
  advance(0.4);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kTableSettingsTag), panel);
  EXPECT_FLOAT_EQ(panel->getPositionX(), 0.62f * width);
}

TEST_F(TablePanelsTest, TheLeaderboardButtonOpensTheRankingAndATimedOneClosesByItself) {
  auto info = snapshot();
  info->type = "MTTTournament";
  show(std::move(info));
  layer()->tournamentStatsBtnPressed(nullptr);
  auto* ranking = dynamic_cast<TournamentRanking*>(layer()->getChildByTag(GamePlayLayer::kTournamentRankingTag));
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->getLocalZOrder(), GamePlayLayer::kTournamentRankingTag);
  EXPECT_EQ(ranking->getTitleText(), "Tournament Ranking (Round : " + std::to_string(controller()->getRoundCount()) + ")");
  screenshot("panel_tournament_ranking");
  layer()->hideTournamentRanking();
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kTournamentRankingTag), nullptr);

  layer()->showTournamentRankingWithMessageForTime("Next round starts soon", 5);
  ASSERT_NE(layer()->getChildByTag(GamePlayLayer::kTournamentRankingTag), nullptr);
  advance(4.8);
  EXPECT_NE(layer()->getChildByTag(GamePlayLayer::kTournamentRankingTag), nullptr);
  advance(0.3);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kTournamentRankingTag), nullptr);
}

}  // namespace
}  // namespace table_screen

namespace table_screen {
namespace {

// The card layout row of a 21-card table's settings panel: a fresh start
// shows two tiers; choosing one tier keeps it, marks it watched and asks the
// table to reopen the panel once it is shown again.
TEST_F(TablePanelsTest, OnATwentyOneCardTableTheOtherLayoutIsKeptAndMarkedWatched) {
  EXPECT_EQ(app->getTierType(), "double_tier");
  auto info = snapshot();
  info->type = "TwentyOneCards";
  show(std::move(info));
  ASSERT_EQ(controller()->getTableType(), 5);
  engine::MenuItem* item = settingsItem(layer());
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(driver->tap(item));
  advance(0.4);
  auto* panel = dynamic_cast<TableSettingLayer*>(layer()->getChildByTag(GamePlayLayer::kTableSettingsTag));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->rows().at(1), "Tier Selection");
  engine::extension::TableViewCell* cell = panel->table()->cellAtIndex(1);
  ASSERT_NE(cell, nullptr);
  // The row's box holds one menu of the four pictures; the faded single tier is the last.
  engine::Node* box = cell->getChildByTag(TableSettingLayer::kBackgroundTag)->getChildren().at(0);
  engine::Node* menu = nullptr;
  for (engine::Node* c : box->getChildren()) {
    if (c->getChildrenCount() == 4) menu = c;
  }
  ASSERT_NE(menu, nullptr);
  engine::Node* single = menu->getChildren().at(3);
  ASSERT_TRUE(single->isVisible());
  screenshot("panel_table_settings_tiers");
  ASSERT_TRUE(driver->tap(single));
  EXPECT_EQ(app->getTierType(), "single_tier");
  EXPECT_TRUE(app->getTierWatchedStatus());
  EXPECT_TRUE(app->getTutorialWatchedStatus());
  EXPECT_TRUE(app->getRummyGame()->getTierData());
}

}  // namespace
}  // namespace table_screen
