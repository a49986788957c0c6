// A six-seat 13-card points table in the middle of a round, as a player at
// seat 4 meets it: every seat taken and holding cards, my hand dealt and
// grouped under my seat, the deck and the open card between us.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Classes/ui/table/HandLayoutRules.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/ui/table/HandFixture.h"

namespace table_screen {
namespace {

using SixSeatMidRoundTest = HandFixture;

TEST_F(SixSeatMidRoundTest, EverySeatHoldsCardsAndMyGroupedHandLiesUnderMySeat) {
  app->setGroupingEnabledOnTable(true);
  loadRulesScript();
  auto info = snapshot("waiting_player_to_pickcard", "4");
  info->roundno = "3";
  info->seats.clear();
  for (int index = 1; index <= 6; ++index) {
    info->seats.push_back(table_test::seatRecord(
        index, index == 4 ? table_test::kMe : "p" + std::to_string(index) + "@rummy.test", "playing"));
  }
  show(std::move(info));
  GamePlayLayer* table = layer();
  ASSERT_NE(table, nullptr);
  RummyTableSprite* ring = table->getTableSprite();
  ASSERT_NE(ring, nullptr);
  ASSERT_EQ(ring->getPlayerCount(), 6);
  // Every other player sits with a small hand facing the table.
  for (int index : {1, 2, 3, 5, 6}) {
    PlayerSprite* seat = ring->getPlayerSpriteAtIndex(index);
    ASSERT_NE(seat, nullptr) << index;
    ASSERT_NE(seat->getHandSprite(), nullptr) << index;
    EXPECT_TRUE(seat->getHandSprite()->isVisible()) << index;
  }
  // Pure clubs 1-4, pure diamonds 5-7, a set of sevens, three loose cards.
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand =
      dealt({1, 2, 3, 4, 18, 19, 20, 33, 46, 7, 25, 38, 10}, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3});
  table->distributeHandCards(&hand, false);
  advance(0.6);
  ASSERT_EQ(table->getRummyCardCount(), 13);
  // The cards lie left to right in one row, each at a place of its own.
  std::set<float> places;
  for (int i = 0; i < 13; ++i) {
    RummyCard* card = table->getRummyCardAtIndex(i);
    ASSERT_NE(card, nullptr) << i;
    EXPECT_TRUE(card->isVisible()) << i;
    places.insert(card->getPositionX());
    if (i > 0) {
      EXPECT_GT(card->getPositionX(), table->getRummyCardAtIndex(i - 1)->getPositionX()) << i;
    }
  }
  EXPECT_EQ(places.size(), 13u);
  // My hand is below my seat, which is at the bottom of the ring.
  const engine::Vec2 mySeat = ring->getPlayerSpriteAtIndex(4)->convertToWorldSpace(engine::Vec2());
  const engine::Vec2 firstCard = table->getRummyCardAtIndex(0)->convertToWorldSpace(engine::Vec2());
  EXPECT_LT(firstCard.y, mySeat.y);
  // The four groups have their holders, the lives named.
  const char* labels[] = {"1st Life", "2nd Life", "set", ""};
  for (int g = 0; g < 4; ++g) {
    engine::Node* holder = table->getChildByTag(table_hand::kHolderTagBase + g);
    ASSERT_NE(holder, nullptr) << g;
    auto* label = dynamic_cast<engine::Label*>(holder->getChildByTag(5));
    ASSERT_NE(label, nullptr) << g;
    EXPECT_EQ(label->getString(), labels[g]) << g;
  }
  screenshot("six_seats_13_cards_mid_round_with_hands");
}

}  // namespace
}  // namespace table_screen
