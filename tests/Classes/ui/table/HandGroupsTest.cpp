// Grouping my hand: the selection made into a group or added to one, whole
// groups moved, a card dragged into another group and the sort; each change
// restarts the grouping countdown, and the groups go to the server once
// the hand has been still for the table's delay.

#include <gtest/gtest.h>

#include "Classes/model/RummyAnimations.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "tests/Classes/ui/table/HandFixture.h"
#include "xmpp/records/InvalidDeclareResult.h"

namespace table_screen {
namespace {

using HandGroupsTest = HandFixture;

std::vector<int> keysOf(GamePlayLayer* layer) {
  std::vector<int> keys;
  for (int i = 0; i < layer->getRummyCardCount(); ++i) keys.push_back(layer->getRummyCardAtIndex(i)->getHolderKey());
  return keys;
}

TEST_F(HandGroupsTest, EveryChangeRestartsTheCountdownAndTheGroupsGoOnceStill) {
  app->setGroupingEnabledOnTable(true);
  loadRulesScript();
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 13), {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1});
  layer->distributeHandCards(&hand, false);
  advance(0.4);
  ASSERT_TRUE(layer->areCardsDistributedSuccesFully());
  app->clear();
  // 1. Two selected cards become a new group, last in the hand.
  layer->setSelectedCardIndex(0);
  layer->setSelectedCardIndex(1);
  layer->groupCards(layer->getVacantNode());
  EXPECT_EQ(keysOf(layer), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2}));
  EXPECT_TRUE(layer->getSelectedCardIndex().empty());
  EXPECT_EQ(traced("grouping countdown"), 1);
  advance(3.0);
  // 2. A group moved to the right slides and then swaps with its neighbour.
  layer->moveGroupToRight(0);
  EXPECT_EQ(keysOf(layer), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2}));
  advance(0.35);
  EXPECT_EQ(keysOf(layer), (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2}));
  EXPECT_EQ(traced("grouping countdown"), 2);
  advance(3.0);
  // 3. A card dragged from the first group into the last one.
  driver->drag(onCard(layer, 1), world(layer, engine::Vec2(880, 30)), 8);
  EXPECT_EQ(layer->getRummyCardCount(), 13);
  EXPECT_EQ(layer->getRummyCardAtIndex(12)->getHolderKey(), 2);
  EXPECT_EQ(traced("grouping countdown"), 3);
  EXPECT_FALSE(layer->getRummyCardAtIndex(12)->isMoving());
  EXPECT_TRUE(app->lines("sendGroupedCards").empty());  // never still long enough so far
  // 4. Still for the delay: the groups go once.
  advance(4.0);
  EXPECT_TRUE(app->lines("sendGroupedCards").empty());
  advance(1.5);
  EXPECT_EQ(app->lines("sendGroupedCards").size(), 1u);
  advance(6.0);
  EXPECT_EQ(app->lines("sendGroupedCards").size(), 1u);
  // Keys stay contiguous in hand order through it all.
  const std::vector<int> keys = keysOf(layer);
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_LE(keys[i] - keys[i - 1], 1);
}

TEST_F(HandGroupsTest, AddHereMovesTheSelectionToTheEndOfThatGroup) {
  app->setGroupingEnabledOnTable(true);
  loadRulesScript();
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 13), {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2});
  layer->distributeHandCards(&hand, false);
  advance(0.4);
  layer->setSelectedCardIndex(12);
  layer->showRearrangeButton();
  engine::Node* first = layer->getChildByTag(table_hand::kHolderTagBase);
  ASSERT_NE(first, nullptr);
  engine::Node* add = first->getChildByTag(9);
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->isVisible());
  EXPECT_FALSE(layer->getChildByTag(table_hand::kHolderTagBase + 2)->getChildByTag(9)->isVisible());  // holds it
  layer->moveCardsTo(0, true);
  EXPECT_EQ(keysOf(layer), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(layer->getRummyCardAtIndex(4)->getCard().getbaseVal(), 13);
  // Too many groups: the limit is told and nothing moves.
  const Zuver_Ediriz::RummyHandCardsInfoStruct split =
      dealt(run(1, 14), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12});
  layer->clearMyHandCards();
  layer->distributeHandCards(&split, false);
  advance(0.4);
  layer->setSelectedCardIndex(12);  // half of the last group
  EXPECT_EQ(layer->getVacantNode(), -1);
  layer->moveCardsTo(-1, false);
  EXPECT_EQ(keysOf(layer), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12}));
  EXPECT_EQ(layer->getSelectedCardIndex(), std::vector<int>{12});
}

TEST_F(HandGroupsTest, HoldersFollowACarriedCardAndTheReceivingGroupGlows) {
  app->setGroupingEnabledOnTable(true);
  loadRulesScript();
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  // Clubs A-3 | diamonds 4-7 | spades 8-K.
  const std::vector<int> codes = {1, 2, 3, 17, 18, 19, 20, 47, 48, 49, 50, 51, 52};
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(codes, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2});
  layer->distributeHandCards(&hand, false);
  advance(0.4);
  controller()->settableState(OTHER_PLAYER_TURN);
  // The king of spades carried over the clubs: spans of 4, 4 and 5 cards.
  finger.down(onCard(layer, 12));
  finger.moveTo(world(layer, engine::Vec2(60, 40)));
  const float step = 900.0f / 13;
  ASSERT_EQ(layer->spans().size(), 3u);
  EXPECT_NEAR(layer->spans().at(0).y, 4 * step, 0.01);
  EXPECT_NEAR(layer->spans().at(1).y, 8 * step, 0.01);
  EXPECT_NEAR(layer->spans().at(2).y, 13 * step, 0.01);
  finger.up();
  // Dropped there, it joined the clubs, whose holder glows until the glow countdown ends.
  ASSERT_EQ(layer->getVectorOfCardsByGroupKey(0).size(), 4u);
  engine::Node* clubs = layer->getChildByTag(table_hand::kHolderTagBase);
  ASSERT_NE(clubs, nullptr);
  EXPECT_EQ(clubs->getName().rfind("TwentyOneEnhancements/", 0), 0u) << clubs->getName();
  advance(4.5);
  EXPECT_EQ(layer->getChildByTag(table_hand::kHolderTagBase)->getName().find("TwentyOneEnhancements/"),
            std::string::npos);
}

TEST_F(HandGroupsTest, APickedCardCarriedOverAGroupShowsWhatItWouldBecome) {
  app->setGroupingEnabledOnTable(true);
  loadRulesScript();
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  // Diamonds 4-5 (two cards) | clubs 8-K | loose cards.
  const std::vector<int> codes = {17, 18, 8, 9, 10, 11, 12, 13, 28, 31, 35, 42, 45};
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(codes, {0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2});
  layer->distributeHandCards(&hand, false);
  advance(0.4);
  controller()->settableState(MY_TURN);
  RummyCard* deckCard = layer->offerDeckCard();
  ASSERT_NE(deckCard, nullptr);
  finger.down(deckCard->convertToWorldSpace(engine::Vec2(20, 40)));
  controller()->settableState(PICK_GOING_ON);
  layer->settempDeckCard(std::make_unique<Card>(19));
  deckCard->setDisplayFrameFromCard(layer->gettempDeckCard());  // the six of diamonds, shown while carried
  finger.moveTo(world(layer, engine::Vec2(70, 40)));
  EXPECT_EQ(layer->getChildByTag(table_hand::kHolderTagBase)->getName(), "TwentyOneEnhancements/green_grouping_new.png");
  EXPECT_EQ(layer->getChildByTag(table_hand::kHolderTagBase + 1)->getName(), "green_grouping.png");
  EXPECT_EQ(layer->getChildByTag(table_hand::kHolderTagBase + 2)->getName(), "red_grouping.png");
  finger.cancel();
  EXPECT_FALSE(deckCard->isMoving());
}

// Another player's invalid declaration with card grouping on: the table comes
// back with the hand's holders measured again and my sort button, also when
// I have not touched a card since; a watcher gets no sort button.
TEST_F(HandGroupsTest, AnotherPlayersInvalidDeclarationBringsBackTheHoldersAndMySortButton) {
  app->setGroupingEnabledOnTable(true);
  loadRulesScript();
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 13), {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3});
  layer->distributeHandCards(&hand, false);
  advance(5.0);
  ASSERT_TRUE(layer->areCardsDistributedSuccesFully());
  ASSERT_NE(controller()->getMyPlayer(), nullptr);
  for (int key = 0; key < 4; ++key) layer->setCardHolderValueForKey(key, engine::Vec2());
  layer->removeSortBtn();
  controller()->settableState(DECLARING);
  raise(ANIMATE_INVALID_DECLARATION_RECEIVED, makeTableEventItem(std::make_unique<Zuver_Ediriz::InvalidDeclareResult>()));
  advance(0.1);
  for (int key = 0; key < 4; ++key) {
    const engine::Vec2 span = layer->getCardHolderValueForKey(key);
    EXPECT_LT(span.x, span.y) << "the holder of group " << key << " was not measured again";
  }
  engine::Node* sort = layer->getSortButton();
  ASSERT_NE(sort, nullptr) << "my sort button waits for my next card";
  EXPECT_TRUE(sort->isVisible());
  screenshot("invalid_declaration_grouped_table");

  layer->removeSortBtn();
  controller()->getMyPlayer()->setIsPlayerWatching(true);
  raise(ANIMATE_INVALID_DECLARATION_RECEIVED, makeTableEventItem(std::make_unique<Zuver_Ediriz::InvalidDeclareResult>()));
  advance(0.1);
  EXPECT_EQ(layer->getSortButton(), nullptr);
}

}  // namespace
}  // namespace table_screen
