// Picks, throws and the tap-to-play hint on the table, and the checks of my
// hand against the server's, played on the engine's virtual clock.

#include <gtest/gtest.h>

#include "Classes/app/GameSoundManager.h"
#include "Classes/model/RummyAnimations.h"
#include "Classes/ui/table/WildCardRules.h"
#include "engine/core/Actions.h"
#include "tests/Classes/ui/table/TableCardsFixture.h"
#include "velmo/AutoHideSprite.h"
#include "xmpp/records/CPPPickCardReceived.h"

namespace table_screen {
namespace {

using GamePlayLayerPicksTest = TableCardsFixture;

constexpr int code(int value, int suit) { return value + (suit - 1) * 13; }

std::vector<int> fourteenCards() {
  std::vector<int> codes;
  for (int c = 1; c <= 14; ++c) codes.push_back(c);
  return codes;
}

TEST_F(GamePlayLayerPicksTest, FaceupPickFliesIntoMyHandAndTheQueueWaits) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->settableState(MY_TURN);
  std::vector<int> thirteen = fourteenCards();
  thirteen.pop_back();
  layer->deal(thirteen);
  EXPECT_FLOAT_EQ(layer->animatePickCardFromTable(), 0.0f);  // nothing on the face-up place
  const Card queen(code(12, 3));
  layer->setFaceupCard(&queen);
  EXPECT_FLOAT_EQ(layer->animatePickCardFromTable(), 1.2f);
  advance(0.5);
  ASSERT_NE(layer->getChildByTag(GamePlayLayer::kFaceupCardTag), nullptr);  // still flying
  EXPECT_TRUE(layer->landed.empty());
  advance(0.6);
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kFaceupCardTag), nullptr);
  ASSERT_EQ(layer->landed.size(), 1u);
  EXPECT_TRUE(layer->landed[0].isEqualTo(&queen));
}

TEST_F(GamePlayLayerPicksTest, DeckPickCyclesUntilTheCardArrivesThenLandsIt) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->settableState(MY_TURN);
  layer->showTemporaryCardOnCardDeckToPick();
  layer->showClickHereToPickAnimationNote();
  controller()->settableState(PICK_GOING_ON);
  layer->animatePickCardFromDeck();
  advance(0.2);
  auto* flying = dynamic_cast<CardSprite*>(layer->getChildByTag(GamePlayLayer::kTemporaryTag));
  ASSERT_NE(flying, nullptr);
  // The card arrives: the flying card shows it once the pick is over.
  layer->settempDeckCard(std::make_unique<Card>(code(6, 2)));
  controller()->setDeckCardReceived();
  EXPECT_FLOAT_EQ(layer->movePickedCardFromDeckToHand(), 2.2f);
  EXPECT_NE(flying->getActionByTag(1001), nullptr);  // the queue asks whether the card still flies
  advance(0.1);
  EXPECT_EQ(flying->card()->getbaseVal(), code(6, 2));
  advance(1.0);
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr);
  ASSERT_EQ(layer->landed.size(), 1u);
  EXPECT_EQ(layer->landed[0].getbaseVal(), code(6, 2));
  EXPECT_EQ(layer->pendingDeckCard(), nullptr);
  EXPECT_EQ(layer->getChildByTag(1385), nullptr);  // the pick hint went with it
  EXPECT_FLOAT_EQ(layer->movePickedCardFromDeckToHand(), 0.0f);
}

TEST_F(GamePlayLayerPicksTest, DeckCardThatHasNotArrivedLandsAsAPlaceholder) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->settableState(MY_TURN);
  layer->showTemporaryCardOnCardDeckToPick();
  controller()->settableState(PICK_GOING_ON);
  EXPECT_FLOAT_EQ(layer->movePickedCardFromDeckToHand(), 2.2f);
  advance(1.1);
  ASSERT_EQ(layer->landed.size(), 1u);
  EXPECT_EQ(layer->landed[0].getvalue(), CARD_VALUE_BACK);
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr);
}

TEST_F(GamePlayLayerPicksTest, MovesOfPlayersNotAtTheTableShowNothingAndWaitBriefly) {
  HandLayer* layer = showWithHand(snapshot());
  controller()->settableState(OTHER_PLAYER_TURN);
  const Card faceup(code(3, 3));
  layer->setFaceupCard(&faceup);
  const struct { const char* name; float seconds; } cases[] = {
      {"throw", layer->animatePlayerThrowCard("nobody@rummy.test", CARD_VALUE_KING, CARD_SUIT_CLUB, true)},
      {"pick", layer->animateOtherPlayerPickCard("nobody@rummy.test", true)},
      {"drop", layer->animatePlayerDroppedCards(nullptr)},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.seconds, 0.2f) << c.name;
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr);
  EXPECT_NE(layer->getfaceupCard(), nullptr);  // the face-up card stayed
}

TEST_F(GamePlayLayerPicksTest, TapToPlayShowsForOneSelectedCardAndThrowsIt) {
  // My throw is awaited, so the model takes the throw (a refused one would
  // show the table again from the model).
  HandLayer* layer = showWithHand(snapshot("waiting_player_to_throwcard"));
  layer->deal(fourteenCards());
  controller()->setDeckCardReceived();
  controller()->setnextItemProcessTime(0);
  layer->select({3, 4});
  layer->showTapToPlayWithSelectedCard();
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTapToPlayTag), nullptr);
  // While the queue still waits for an animation nothing shows either.
  layer->select({3});
  controller()->setnextItemProcessTime(UtcClock::Now() + 2);
  layer->showTapToPlayWithSelectedCard();
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTapToPlayTag), nullptr);
  controller()->setnextItemProcessTime(0);
  layer->showTapToPlayWithSelectedCard();
  engine::Node* hint = layer->getChildByTag(GamePlayLayer::kTapToPlayTag);
  ASSERT_NE(hint, nullptr);
  // It fills the gap between the deck and the face-up place.
  EXPECT_GT(hint->getBoundingBox().getMinX(), layer->deck().x);
  EXPECT_LT(hint->getBoundingBox().getMaxX(), layer->faceup().x);
  EXPECT_FLOAT_EQ(hint->getPositionY(), layer->faceup().y);
  screenshot("tap_to_play");

  EXPECT_FLOAT_EQ(layer->animateMySelectedCardToTable(), 0.7f);
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTapToPlayTag), nullptr);
  EXPECT_TRUE(controller()->isThrowingState());
  advance(0.6);
  // The controller put the card on the face-up place and sent the throw.
  ASSERT_NE(layer->getfaceupCard(), nullptr);
  EXPECT_EQ(layer->getfaceupCard()->getbaseVal(), 4);
  EXPECT_EQ(layer->getRummyCardCount(), 13);
  layer->select({});
  EXPECT_FLOAT_EQ(layer->animateMySelectedCardToTable(), 0.0f);
}

TEST_F(GamePlayLayerPicksTest, HandCheckResyncsOnlyOnAMismatchAndTheHashSumsCodeTimesValue) {
  HandLayer* layer = showWithHand(snapshot());
  layer->deal({code(5, 3), 0, code(7, 3)});
  EXPECT_EQ(layer->getHandCardHash(), 31 * 5 + 0 + 33 * 7);
  layer->checkMyHandCards({Card(code(7, 3)), Card(code(5, 3)), Card(0)});
  EXPECT_TRUE(app->lines("resync").empty());
  layer->checkMyHandCards({Card(code(7, 3)), Card(code(7, 4)), Card(0)});
  EXPECT_EQ(app->lines("resync"), std::vector<std::string>{"resync: Something bad happened."});
}

}  // namespace
}  // namespace table_screen

namespace table_screen {
namespace {

// The glowing bases among the card's children.
int glowingBases(engine::Node* card) {
  int count = 0;
  for (engine::Node* child : card->getChildren()) count += dynamic_cast<AutoHideSprite*>(child) ? 1 : 0;
  return count;
}

// On a 21-card table my deck pick shows on the flying deck card with the
// value-card base while no card lies face up; another card, or a card face
// up on the table, gets none.
TEST_F(GamePlayLayerPicksTest, TwentyOneCardDeckPickOfAValueCardGlowsOnTheFlyingCard) {
  auto info = snapshot();
  info->type = "TwentyOneCards";
  HandLayer* layer = showWithHand(std::move(info));
  ASSERT_EQ(controller()->getTableType(), table_cards::kTwentyOneCardsTable);
  advance(5);  // past the snapshot's waits
  const Card seven(code(7, 4)), eight(code(8, 4)), six(code(6, 4)), queen(code(12, 3));
  layer->setUpperWildCard(&eight);
  layer->setLowerWildCard(&six);
  layer->setWildCard(&seven);
  app->setHandValueCardsGlowTimer(5);  // the deal's glow, as a live deal starts it
  struct Case {
    int card;
    bool faceUp;
    int bases;
  };
  for (const Case& c : {Case{code(8, 4), false, 1}, Case{code(9, 1), false, 0}, Case{code(8, 4), true, 0}}) {
    if (c.faceUp) layer->setFaceupCard(&queen);
    controller()->settableState(MY_TURN);
    layer->showTemporaryCardOnCardDeckToPick();
    controller()->settableState(PICK_GOING_ON);
    layer->animatePickCardFromDeck();
    auto* flying = dynamic_cast<CardSprite*>(layer->getChildByTag(GamePlayLayer::kTemporaryTag));
    ASSERT_NE(flying, nullptr);
    // Still on its way to the hand when the card arrives (the flight's tag).
    engine::Action* flight = engine::DelayTime::create(2.0f);
    flight->setTag(1001);
    flying->runAction(flight);
    auto pick = std::make_unique<CPPPickCardReceived>();
    pick->player = table_test::kMe;
    pick->card = std::to_string(c.card);
    raise(ANIMATE_PICK_CARD_RECEIVED, makeTableEventItem(std::move(pick)));
    ASSERT_EQ(layer->getChildByTag(GamePlayLayer::kTemporaryTag), flying) << c.card;
    EXPECT_EQ(flying->card()->getbaseVal(), c.card);
    EXPECT_EQ(glowingBases(flying), c.bases) << c.card << (c.faceUp ? " with a face-up card" : "");
    if (c.bases > 0) {
      // The card-layout question of a new 21-card table is put aside for the picture.
      if (engine::Node* question = app->getSceneLayer()->getChildByTag(6999)) question->setVisible(false);
      screenshot("pick_value_card_21");
    }
    advance(3.0);
    app->setHandValueCardsGlowTimer(5);
  }
}

}  // namespace
}  // namespace table_screen
