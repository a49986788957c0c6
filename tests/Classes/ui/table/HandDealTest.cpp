// My hand dealt onto the table, with and without the flight, grouped with
// holders rated by the shipped rules script, in two lanes on a 21-card table,
// and the resync when a picked card finds a hand that lost cards.

#include <gtest/gtest.h>

#include "Classes/ui/table/HandLayoutRules.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/app/ShippedScripts.h"
#include "tests/Classes/ui/table/HandFixture.h"
#include "velmo/LuaHelper.h"

namespace table_screen {
namespace {

class HandDealTest : public HandFixture {
 protected:
  // A 21-card table in the double-tier layout, dealt clubs, diamonds and
  // spades 1-7 in three groups of seven.
  HandProbe* dealTwoLanes() {
    std::vector<int> codes = run(1, 7);           // clubs 1-7
    for (int c : run(14, 7)) codes.push_back(c);  // diamonds 1-7
    for (int c : run(40, 7)) codes.push_back(c);  // spades 1-7
    std::vector<int> groups;
    for (int g = 0; g < 3; ++g) groups.insert(groups.end(), 7, g);
    return showTwoLanes(dealt(codes, groups));
  }
};

engine::Node* findTagged(engine::Node* root, int tag) {
  for (engine::Node* child : root->getChildren()) {
    if (child->getTag() == tag) return child;
    if (engine::Node* found = findTagged(child, tag)) return found;
  }
  return nullptr;
}

TEST_F(HandDealTest, DealFliesEachCardToItsSlotOrPlacesItAtOnce) {
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 13));
  for (bool animate : {true, false}) {
    SCOPED_TRACE(animate ? "animated" : "placed");
    layer->clearMyHandCards();
    EXPECT_FLOAT_EQ(layer->distributeHandCards(&hand, animate), 0.2f);
    ASSERT_EQ(layer->getRummyCardCount(), 13);
    if (animate) {
      EXPECT_EQ(layer->getRummyCardAtIndex(12)->getPosition(), layer->deckPlace());  // still at the deck
      advance(0.25);
    }
    for (int i = 0; i < 13; ++i) {
      RummyCard* card = layer->getRummyCardAtIndex(i);
      EXPECT_FLOAT_EQ(card->getPositionX(), 2.0f + 69.0f * static_cast<float>(i)) << i;  // 2, 71, 140 ... 830
      EXPECT_FLOAT_EQ(card->getPositionY(), 0.0f);
      EXPECT_EQ(card->getTag(), 1100 + i);
      EXPECT_EQ(card->getIndex(), i);
    }
  }
  // Without grouping no holder is drawn and the hand is not marked laid out.
  advance(0.5);
  EXPECT_EQ(layer->getChildByTag(table_hand::kHolderTagBase), nullptr);
  EXPECT_FALSE(layer->areCardsDistributedSuccesFully());
  // A record without a card list deals nothing.
  layer->clearMyHandCards();
  EXPECT_FLOAT_EQ(layer->distributeHandCards(nullptr, true), 0.0f);
  EXPECT_EQ(layer->getRummyCardCount(), 0);
}

TEST_F(HandDealTest, GroupedHandShowsRatedHoldersAndPoints) {
  app->setGroupingEnabledOnTable(true);
  loadRulesScript();
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  // Clubs 1-4 (pure), diamonds 5-7 (pure), the three sevens of the other suits (a set), and three odd cards.
  const std::vector<int> codes = {1, 2, 3, 4, 18, 19, 20, 33, 46, 7, 25, 38, 10};
  const std::vector<int> groups = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(codes, groups);
  EXPECT_FLOAT_EQ(layer->distributeHandCards(&hand, true), 0.2f);
  advance(0.2);
  EXPECT_EQ(layer->getChildByTag(table_hand::kHolderTagBase), nullptr);  // the holders follow 0.3 s after the deal
  advance(0.2);
  EXPECT_TRUE(layer->areCardsDistributedSuccesFully());
  const char* labels[] = {"1st Life", "2nd Life", "set", ""};
  for (int g = 0; g < 4; ++g) {
    engine::Node* holder = layer->getChildByTag(table_hand::kHolderTagBase + g);
    ASSERT_NE(holder, nullptr) << g;
    EXPECT_TRUE(holder->isVisible());
    EXPECT_FLOAT_EQ(holder->getContentSize().height, 60.0f);
    auto* label = dynamic_cast<engine::Label*>(holder->getChildByTag(5));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), labels[g]) << g;
  }
  EXPECT_FALSE(layer->getChildByTag(table_hand::kHolderTagBase)->getChildByTag(7)->isVisible());  // first: right only
  EXPECT_TRUE(layer->getChildByTag(table_hand::kHolderTagBase)->getChildByTag(8)->isVisible());
  EXPECT_TRUE(layer->getChildByTag(table_hand::kHolderTagBase + 3)->getChildByTag(7)->isVisible());
  // Both lives: only the red group's points count.
  EXPECT_GT(std::stoi(layer->getDeclarationPointsOfPlayer()), 0);
  EXPECT_LT(std::stoi(layer->getDeclarationPointsOfPlayer()), 80);
  // A declaration carries exactly the groups on screen.
  const std::map<int, std::vector<Card>> declared = layer->getCardsGroupsForDeclaration();
  ASSERT_EQ(declared.size(), 4u);
  EXPECT_EQ(declared.at(0).size(), 4u);
  EXPECT_EQ(declared.at(3).size(), 3u);
  screenshot("hand_13_grouped");
}

TEST_F(HandDealTest, TwentyOneCardHandLiesInTwoLanes) {
  HandProbe* layer = dealTwoLanes();
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(controller()->isItMultiLineCardsRummy());
  ASSERT_EQ(layer->getRummyCardCount(), 21);
  EXPECT_NE(layer->getChildByTag(GamePlayLayer::kHandBackgroundTag), nullptr);
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(layer->getRummyCardAtIndex(i)->getPositionY(), 135.0f) << i;
  for (int i = 10; i < 21; ++i) EXPECT_FLOAT_EQ(layer->getRummyCardAtIndex(i)->getPositionY(), 0.0f) << i;
  EXPECT_GT(layer->getRummyCardAtIndex(10)->getPositionX(), layer->getRummyCardAtIndex(20)->getPositionX());
  // The middle group runs from the upper lane into the lower one: four holders for three groups.
  EXPECT_EQ(layer->spans().size(), 4u);
  EXPECT_NE(layer->getChildByTag(table_hand::kHolderTagBase + 3), nullptr);
  // The card-layout choice the table offered on entering is closed for the picture.
  if (engine::Node* choice = findTagged(engine::Director::getInstance()->getRunningScene(), 6999)) {
    choice->removeFromParent();
  }
  screenshot("hand_21_two_lanes");
}

// On the 21-card table's two lanes a picked card goes first, into group 0,
// whether it came from the deck or from the face-up place.
TEST_F(HandDealTest, AFaceUpPickOnTwoLanesGoesFirstIntoTheFirstGroup) {
  HandProbe* layer = dealTwoLanes();
  ASSERT_NE(layer, nullptr);
  controller()->settableState(MY_TURN);
  const Card ace(27);  // the ace of hearts
  layer->setFaceupCard(&ace);
  EXPECT_FLOAT_EQ(layer->animatePickCardFromTable(), 1.2f);
  advance(1.1);
  ASSERT_EQ(layer->getRummyCardCount(), 22);
  EXPECT_EQ(layer->getRummyCardAtIndex(0)->getCard().getbaseVal(), 27);
  EXPECT_EQ(layer->getRummyCardAtIndex(0)->getHolderKey(), 0);
  EXPECT_EQ(layer->getRummyCardAtIndex(21)->getCard().getbaseVal(), 46);
}

TEST_F(HandDealTest, PickedCardIntoAHandThatLostCardsReloadsTheTable) {
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  struct Case {
    int held;
    bool reload;
  } cases[] = {{13, false}, {12, false}, {11, true}, {0, true}};
  for (const Case& c : cases) {
    layer->clearMyHandCards();
    app->clear();
    if (c.held > 0) {
      const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, c.held));
      layer->distributeHandCards(&hand, false);
    }
    const Card picked(40);
    layer->addCardSpriteForCard(&picked);
    EXPECT_EQ(layer->getRummyCardCount(), c.held + 1);
    EXPECT_EQ(traced("refetch: Hand Card Mismatch Error"), c.reload ? 1 : 0) << c.held;
  }
}

// The strength sent with a throw comes from the hand-strength script, never
// back through the application (which asks the layer for it); a table joined
// before the script's state is ready rates as with no script.
TEST_F(HandDealTest, HandStrengthOfAThrowIsRatedByTheScript) {
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getHandCardStrength(1), 0);  // no script loaded
  app->handCardStrengthCalcLua();
  // My hand in the model: clubs 2-5, diamonds 6-9, three kings, and the
  // loose seven of hearts, ten and three of spades and queen of hearts.
  auto& held = me()->gethandCards();
  held.clear();
  for (int code : {2, 3, 4, 5, 19, 20, 21, 22, 13, 26, 52, 33, 49, 42, 38}) held.push_back(std::make_unique<Card>(code));
  // The script's state is built off the main thread: until it is handed
  // over, a throw carries the strength of no script; then the script rates.
  EXPECT_EQ(layer->getHandCardStrength(38), 0);
  velmo::LuaHelper* script = app->getLuaHelperForStrengthCalcObject();
  ASSERT_TRUE(content_test::runMainQueueUntil([script] { return script->isLuaInitialized(); }));
  const int keepAll = layer->getHandCardStrength(-1);
  const int throwQueen = layer->getHandCardStrength(38);
  const int throwSeven = layer->getHandCardStrength(33);
  EXPECT_GT(throwQueen, 0);
  EXPECT_LT(throwQueen, throwSeven);  // the queen leaves fewer points behind than the seven
  EXPECT_GE(keepAll, throwQueen);
}

}  // namespace
}  // namespace table_screen
