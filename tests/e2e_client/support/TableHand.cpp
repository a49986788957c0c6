/*
 * Reads the hand from the table layer's cards by index, and plays a deck card into it through the
 * test driver's drag.
 */
#include "TableHand.h"

#include <algorithm>

#include "ClientScreens.h"
#include "Classes/model/Card.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/TestDriver.h"

namespace e2e_client {

RummyCard* cardInHand(GamePlayLayer* table, const Card& wanted) {
  // A null table ends the loop at once, giving null.
  for (int i = 0; table && i < table->getRummyCardCount(); ++i) {
    RummyCard* card = table->getRummyCardAtIndex(i);
    // Value and suit must both match; of two equal cards the lower index wins.
    if (card && card->getCard().getvalue() == wanted.getvalue() && card->getCard().getsuit() == wanted.getsuit()) {
      return card;
    }
  }
  return nullptr;
}

bool dragIntoHand(engine::TestDriver& driver, GamePlayLayer* table, engine::Node* deckCard) {
  // With 13 cards this is index 6.
  RummyCard* middle = table && deckCard ? table->getRummyCardAtIndex(table->getRummyCardCount() / 2) : nullptr;
  if (!middle) return false;
  // The drop point is given in the middle card's own space, so it follows the card wherever the
  // hand lies.
  driver.drag(centreOf(deckCard), middle->convertToWorldSpace(engine::Vec2(20, 60)), 8);
  return true;
}

std::vector<int> handCodes(GamePlayLayer* table) {
  std::vector<int> codes;
  for (int i = 0; table && i < table->getRummyCardCount(); ++i) {
    codes.push_back(table->getRummyCardAtIndex(i)->getCard().getbaseVal());
  }
  // Sorting lets two hands compare equal whatever their card order; duplicates stay.
  std::sort(codes.begin(), codes.end());
  return codes;
}

}  // namespace e2e_client
