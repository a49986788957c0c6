// The tournament leaderboard button and the information page behind the
// info button on the running table.

#include <gtest/gtest.h>

#include "Classes/ui/common/PopUpDialog.h"
#include "tests/Classes/ui/table/TableHudFixture.h"

namespace table_screen {
namespace {

using TableTournamentTest = TableHudFixture;

TEST_F(TableTournamentTest, LeaderboardButtonIsAddedOnceBesideTheSettings) {
  show(snapshot());
  layer()->showTournamentStatsButton(true);
  layer()->showTournamentStatsButton(true);
  int buttons = 0;
  for (engine::Node* child : layer()->getChildren()) buttons += child->getTag() == GamePlayLayer::kTournamentStatsButtonTag;
  EXPECT_EQ(buttons, 1);
  engine::Node* item = itemOf(GamePlayLayer::kTournamentStatsButtonTag);
  ASSERT_NE(item, nullptr);
  EXPECT_FLOAT_EQ(item->getScale(), 0.85f);  // no report button to take the scale from
  EXPECT_LT(item->getPosition().x, layer()->getChildByTag(GamePlayLayer::kSettingsButtonTag)->getPosition().x);
  screenshot("hud_leaderboard_button");
  layer()->showTournamentStatsButton(false);
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kTournamentStatsButtonTag), nullptr);
}

TEST_F(TableTournamentTest, InformationPageDescribesAPointsTable) {
  auto info = snapshot();
  info->pointvalue = "100";
  show(std::move(info));
  controller()->setdeckCount(2);
  controller()->settableState(GAME_STARTED);
  layer()->addChild(engine::Node::create(), 1, GamePlayLayer::kGiftLayerTag);
  hud_->events.clear();
  ASSERT_TRUE(driver->tap(itemOf(GamePlayLayer::kInfoButtonTag)));
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kGiftLayerTag), nullptr);
  EXPECT_EQ(hud_->events, std::vector<std::string>{app->addTableTypeAndChipsToEventName("Table_Rummy_Info_")});
  auto* page = dynamic_cast<PopUpDialog*>(scene()->getChildByTag(GamePlayLayer::kInformationPageTag));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getMessage().rfind("\nThis is \u20b91 / Point table,  using 2 decks.", 0), 0u) << page->getMessage();
  EXPECT_NE(page->getMessage().find("Minimum two runs (sequences) are required."), std::string::npos);
  screenshot("hud_information_page");
}

}  // namespace
}  // namespace table_screen
