// The tournament leaderboard button and the information page behind the
// info button on the running table.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/tutorial/InformationViewLayer.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/TableHudFixture.h"

namespace table_screen {
namespace {

using TableTournamentTest = TableHudFixture;

// Depth-first search that tests the node itself before its children, so the first match in tree
// order wins. The starting node is dereferenced at once and must not be null.
engine::Node* named(engine::Node* node, const std::string& name) {
  if (node->getName() == name) return node;
  for (engine::Node* child : node->getChildren()) {
    if (engine::Node* found = named(child, name)) return found;
  }
  return nullptr;
}

TEST_F(TableTournamentTest, LeaderboardButtonIsAddedOnceBesideTheSettings) {
  show(snapshot());
  layer()->showTournamentStatsButton(true);
  // The repeated call must leave a single button, so the count below gives 1, not 2.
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
  // The description expected below shows this 100 as ₹1.
  info->pointvalue = "100";
  show(std::move(info));
  // Deck count and state are set before the tap because the page's deck phrase needs both a
  // running game and a nonzero count.
  controller()->setdeckCount(2);
  controller()->settableState(GAME_STARTED);
  // An empty node stands in under the gift layer's tag; without it, the check that the tap removes
  // that layer would pass trivially.
  layer()->addChild(engine::Node::create(), 1, GamePlayLayer::kGiftLayerTag);
  // Drops events recorded during setup, since the comparison after the tap expects exactly one.
  hud_->events.clear();
  ASSERT_TRUE(driver->tap(itemOf(GamePlayLayer::kInfoButtonTag)));
  EXPECT_EQ(layer()->getChildByTag(GamePlayLayer::kGiftLayerTag), nullptr);
  EXPECT_EQ(hud_->events, std::vector<std::string>{app->addTableTypeAndChipsToEventName("Table_Rummy_Info_")});
  // Before the game's configuration arrived the page shows the fixed rules text.
  auto* page = dynamic_cast<InformationViewLayer*>(layer()->getChildByTag(GamePlayLayer::kInformationPageTag));
  // Stops the test before named() would dereference a null page.
  ASSERT_NE(page, nullptr);
  auto* description = dynamic_cast<engine::Label*>(named(page, "subtitle"));
  auto* rules = dynamic_cast<engine::Label*>(named(page, "text"));
  ASSERT_NE(description, nullptr);
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(description->getString(), "\nThis is \u20b91 / Point table,  using 2 decks.");
  EXPECT_NE(rules->getString().find("Minimum two runs (sequences) are required."), std::string::npos);
  screenshot("hud_information_page");
}

}  // namespace
}  // namespace table_screen
