// Touches on my hand's cards and on the picked card, played with the
// engine's finger on the virtual clock: a tap against a drag, a throw onto
// the declare deck, the deck card thrown straight onto the face-up card, the
// held state cleared on every end, and a whole turn played by dragging.

#include <gtest/gtest.h>

#include "Classes/model/CardUtils.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "tests/Classes/ui/table/HandFixture.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPPickCardSuccess.h"

namespace table_screen {
namespace {

class HandTouchTest : public HandFixture {
 protected:
  // The server's answer to my deck pick and the card it names. The queue is
  // held meanwhile (as while an animation plays), so the table screen's own
  // delivery of the card waits: it would take the card from under the finger.
  // What that delivery does for a card still carried (the card known, the
  // throw due) is done here at once.
  // The table on my turn: thirteen clubs in my hand, the nine of diamonds face up.
  HandProbe* myTurnWithThirteenCards() {
    HandProbe* layer = showHand(snapshot());
    if (!layer) return nullptr;
    const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 13));
    layer->distributeHandCards(&hand, false);
    controller()->settableState(MY_TURN);
    const Card faceup(22);
    layer->setFaceupCard(&faceup);
    app->clear();
    return layer;
  }
  void serverGivesDeckCard(HandProbe* layer, const std::string& code) {
    controller()->setnextItemProcessTime(now() + 3.0);
    auto* reply = new CPPPickCardSuccess();
    reply->from = table_test::kTable;
    reply->card = code;
    app->OnPickCardSuccess(reply);
    auto* card = new CPPPickCardReceived();
    card->from = table_test::kTable;
    card->player = table_test::kMe;
    card->card = code;
    app->OnPickCardReceived(card);
    layer->settempDeckCard(std::make_unique<Card>(std::stoi(code)));
    controller()->setDeckCardReceived();
  }
};

TEST_F(HandTouchTest, TenUnitsIsATapElevenIsADrag) {
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 14));
  layer->distributeHandCards(&hand, false);
  controller()->settableState(FACEUP_CARD_PICKED);  // 14 cards: my throw is due
  const float step = static_cast<float>(table_hand::slotStep(900, 14));
  struct Case {
    engine::Vec2 shift;
    bool selected;
  } cases[] = {{{10, 10}, true}, {{-10, 0}, true}, {{11, 0}, false}, {{0, 11}, false}};
  for (const Case& c : cases) {
    layer->setSelectedCardIndex(-1);
    layer->redrawHandCards(-1, -1);
    const engine::Vec2 from = onCard(layer, 3);
    driver->drag(from, from + c.shift);
    RummyCard* card = layer->getRummyCardAtIndex(3);
    EXPECT_EQ(layer->isCardSelected(3), c.selected) << c.shift.x << "," << c.shift.y;
    EXPECT_FALSE(card->isMoving());
    // Either way the card is back on its slot (raised when chosen to throw).
    EXPECT_FLOAT_EQ(card->getPositionX(), 3 * step + 2);
    EXPECT_FLOAT_EQ(card->getPositionY(), c.selected ? 15.0f : 0.0f);
  }
}

TEST_F(HandTouchTest, CardDroppedOnTheDeclareDeckDeclaresAfterAFifthOfASecond) {
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 14));
  layer->distributeHandCards(&hand, false);
  controller()->settableState(DECK_CARD_RECEIVED);
  layer->showDeclareCardDeck();
  ASSERT_NE(layer->getChildByTag(GamePlayLayer::kDeclareDeckTag), nullptr);
  app->clear();
  driver->drag(onCard(layer, 5), world(layer, layer->declareDeckPlace()), 8);
  EXPECT_TRUE(layer->declarations.empty());
  advance(0.15);
  EXPECT_TRUE(layer->declarations.empty());
  advance(0.1);
  ASSERT_EQ(layer->declarations.size(), 1u);
  EXPECT_EQ(layer->declarations[0], "5 -1");  // the card's index and its group (none)
  EXPECT_TRUE(app->lines("SendCardThrow").empty());  // a declaration, not a throw
}

TEST_F(HandTouchTest, DeckCardDroppedOnTheFaceupCardIsThrownDirectly) {
  HandProbe* layer = myTurnWithThirteenCards();
  ASSERT_NE(layer, nullptr);
  RummyCard* deckCard = layer->offerDeckCard();
  ASSERT_NE(deckCard, nullptr);
  finger.down(deckCard->convertToWorldSpace(engine::Vec2(20, 40)));
  EXPECT_TRUE(deckCard->isMoving());
  ASSERT_EQ(app->lines("SendCardPick").size(), 1u);  // the pick went to the server at the touch
  EXPECT_TRUE(controller()->isPickGoingOnState());
  finger.moveTo(world(layer, (layer->deckPlace() + layer->faceupPlace()) * 0.5f));
  serverGivesDeckCard(layer, "45");  // while the finger still carries the card
  finger.moveTo(world(layer, layer->faceupPlace()));
  finger.up();
  EXPECT_FALSE(deckCard->isMoving());
  const std::vector<std::string> throws = app->lines("SendCardThrow");
  ASSERT_EQ(throws.size(), 1u);
  EXPECT_EQ(throws[0].rfind("SendCardThrow " + CardUtils::ConvertCardInfoToString(static_cast<CardValue>(6), CARD_SUIT_SPADE), 0), 0u)
      << throws[0];
  EXPECT_FALSE(deckCard->isVisible());
  EXPECT_EQ(layer->getRummyCardCount(), 13);  // the hand did not take it
}

TEST_F(HandTouchTest, ACancelledDragLeavesNoCardHeld) {
  app->setGroupingEnabledOnTable(true);
  HandProbe* layer = showHand(snapshot());
  ASSERT_NE(layer, nullptr);
  const Zuver_Ediriz::RummyHandCardsInfoStruct hand = dealt(run(1, 13), std::vector<int>(13, 0));
  layer->distributeHandCards(&hand, false);
  controller()->settableState(OTHER_PLAYER_TURN);
  RummyCard* card = layer->getRummyCardAtIndex(2);
  finger.down(onCard(layer, 2));
  ASSERT_TRUE(card->isMoving());
  finger.moveTo(onCard(layer, 2) + engine::Vec2(150, 20));
  finger.cancel();
  EXPECT_FALSE(card->isMoving());
  // The next touch is taken as usual.
  finger.down(onCard(layer, 6));
  EXPECT_TRUE(layer->getRummyCardAtIndex(6)->isMoving());
  finger.up();
  EXPECT_FALSE(layer->getRummyCardAtIndex(6)->isMoving());
}

// Pick from the deck, drop the card into the hand, throw another by dragging it onto the face-up place.
TEST_F(HandTouchTest, AWholeTurnPlayedByDragging) {
  HandProbe* layer = myTurnWithThirteenCards();
  ASSERT_NE(layer, nullptr);
  RummyCard* deckCard = layer->offerDeckCard();
  ASSERT_NE(deckCard, nullptr);
  finger.down(deckCard->convertToWorldSpace(engine::Vec2(20, 40)));
  finger.moveTo(onCard(layer, 4) + engine::Vec2(0, 20));
  serverGivesDeckCard(layer, "45");
  finger.up();
  advance(0.6);  // the card flies into its slot and joins the hand
  ASSERT_EQ(layer->getRummyCardCount(), 14);
  const Card picked(45);
  ASSERT_NE(layer->getRummyCardSpriteForCard(&picked), nullptr);
  EXPECT_EQ(layer->getRummyCardSpriteForCard(&picked)->getIndex(), 4);
  EXPECT_EQ(layer->getChildByTag(GamePlayLayer::kTemporaryTag), nullptr);
  // The throw: card 0 (the ace of clubs) dragged up onto the face-up place.
  driver->drag(onCard(layer, 0), world(layer, layer->faceupPlace()), 8);
  advance(0.1);
  EXPECT_EQ(layer->getRummyCardCount(), 13);
  const std::vector<std::string> picks = app->lines("SendCardPick");
  const std::vector<std::string> throws = app->lines("SendCardThrow");
  ASSERT_EQ(picks.size(), 1u);
  ASSERT_EQ(throws.size(), 1u);
  EXPECT_EQ(throws[0].rfind("SendCardThrow " + CardUtils::ConvertCardInfoToString(CARD_VALUE_ACE, CARD_SUIT_CLUB), 0), 0u)
      << throws[0];
  for (int i = 0; i < 13; ++i) EXPECT_EQ(layer->getRummyCardAtIndex(i)->getTag(), 1100 + i);
}

}  // namespace
}  // namespace table_screen
