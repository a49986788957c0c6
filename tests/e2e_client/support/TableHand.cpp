#include "TableHand.h"

#include "ClientScreens.h"
#include "Classes/model/Card.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/RummyCard.h"
#include "engine/core/TestDriver.h"

namespace e2e_client {

RummyCard* cardInHand(GamePlayLayer* table, const Card& wanted) {
  for (int i = 0; table && i < table->getRummyCardCount(); ++i) {
    RummyCard* card = table->getRummyCardAtIndex(i);
    if (card && card->getCard().getvalue() == wanted.getvalue() && card->getCard().getsuit() == wanted.getsuit()) {
      return card;
    }
  }
  return nullptr;
}

bool dragIntoHand(engine::TestDriver& driver, GamePlayLayer* table, engine::Node* deckCard) {
  RummyCard* middle = table && deckCard ? table->getRummyCardAtIndex(table->getRummyCardCount() / 2) : nullptr;
  if (!middle) return false;
  driver.drag(centreOf(deckCard), middle->convertToWorldSpace(engine::Vec2(20, 60)), 8);
  return true;
}

}  // namespace e2e_client
