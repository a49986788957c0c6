// The user's actions at the table: the table screens call the controller,
// which checks the table state, updates the cards on screen at once and hands
// the request to the application object.

#include "RummyViewController.h"

#include "Classes/model/CardUtils.h"
#include "GameSoundManager.h"
#include "TableFace.h"
#include "TableScreenHooks.h"

namespace {

std::string cardText(const Card& card) { return CardUtils::ConvertCardInfoToString(card.getvalue(), card.getsuit()); }

TableFace* app() { return TableFace::current(); }

}  // namespace

// Picks go through only in MY_TURN; in other states the player gets an alert if the game layer
// exists, and nothing is sent. A missing layer does not stop a deck pick: the request still goes
// out, just without the animation.
void RummyViewController::cardPicked(PICK_CARD_TYPE type) {
  TablePlayLayer* layer = getGamePlayLayer();
  if (m_tableState != MY_TURN) {
    if (layer) layer->showAlert("Pick Error!", "picking card when not your turn.");
    return;
  }
  if (!app()) return;
  if (type == PICK_FACEUP_CARD) {
    // The screen offers the face-up pick only on a face-up card; without one nothing is sent.
    const Card* faceUp = layer ? layer->getfaceupCard() : nullptr;
    if (!faceUp) return;
    app()->sendCardPick(m_tableId, cardText(*faceUp), PICK_FACEUP_CARD);
    return;
  }
  // Picks other than the face-up one end here. No card text goes along, and the animation starts
  // once the request has been handed over.
  app()->sendCardPick(m_tableId, "", type);
  if (layer) layer->animatePickCardFromDeck();
}

void RummyViewController::cardThrownFromIndex(int index) {
  // A throw needs a card picked first, from either pile, or the THROWING_CARD state; in other
  // states the call is dropped without an alert.
  if (m_tableState != FACEUP_CARD_PICKED && m_tableState != DECK_CARD_RECEIVED && m_tableState != THROWING_CARD) {
    return;
  }
  TablePlayLayer* layer = getGamePlayLayer();
  TableHandCard* sprite = layer ? layer->getCardSpriteAtIndex(index) : nullptr;
  if (!sprite || !app()) return;
  // Card and holder key are copied before the sprite is removed, because the request at the end
  // still needs both. The key travels as decimal text, so 2 becomes "2".
  const Card card = sprite->getCard();
  const std::string groupIndex = std::to_string(sprite->getHolderKey());
  layer->setFaceupCard(card);
  layer->removeCardSpriteAtIndex(index);  // the sprite is gone from here on
  layer->setSelectedCardIndex(-1);
  layer->redrawHandCards();
  app()->sendCardThrow(m_tableId, cardText(card), groupIndex);
}

// Throws the drawn card without looking up a hand sprite, so there is no holder key to read and
// "-1" is sent in its place.
void RummyViewController::cardThrownFromDeckDirectly() {
  if (m_tableState != DECK_CARD_RECEIVED) return;
  TablePlayLayer* layer = getGamePlayLayer();
  const Card* drawn = layer ? layer->gettempDeckCard() : nullptr;
  if (!drawn || !app()) return;
  const Card card = *drawn;
  layer->setFaceupCard(card);
  layer->redrawHandCards();
  app()->sendCardThrow(m_tableId, cardText(card), "-1");
}

void RummyViewController::cardThrownFromTableDirectly() {
  if (m_tableState != FACEUP_CARD_PICKED) return;
  TablePlayLayer* layer = getGamePlayLayer();
  const Card* faceUp = layer ? layer->getfaceupCard() : nullptr;
  if (!faceUp || !app()) return;
  // The pointer came from the layer, and setFaceupCard on that same layer follows, so the value is
  // copied first and the request uses the copy.
  const Card card = *faceUp;
  layer->setFaceupCard(card);
  layer->redrawHandCards();
  app()->sendCardThrow(m_tableId, cardText(card), "-1");
}

void RummyViewController::declaringWithCardThrowFromIndex(int index, const std::string& text) {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->declaringWithCardThrowFromIndex(index, true, text);
}

void RummyViewController::declaringAfterThrowingDeckCard() {
  // Instead of a hand index the alert gets a negative marker: -2 here for the deck card, -3 in the
  // next method for the face-up card.
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->showDeclareAlert(-2, "-1");
}

void RummyViewController::declaringAfterThrowingFaceUpCard() {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->showDeclareAlert(-3, "-1");
}

void RummyViewController::declareWithCardGroupsFromGameLayer(bool showStatusPage) {
  TablePlayLayer* layer = getGamePlayLayer();
  if (!layer || !app()) return;
  const std::map<int, std::vector<Card>> groups = layer->getCardsGroupsForDeclaration();
  auto lists = std::make_unique<CardGroups>();
  // The position in the list stands for the group's key: keys 0, 1 and 2 give three lists in that
  // order.
  for (int key = 0; key < static_cast<int>(groups.size()); ++key) {
    std::vector<std::string> texts;
    auto group = groups.find(key);
    if (group != groups.end()) {
      for (const Card& card : group->second) texts.push_back(cardText(card));
    }
    lists->push_back(std::move(texts));
  }
  app()->sendDeclareCards(m_tableId, std::move(lists));
  if (showStatusPage) showDeclarationStatusLayer();
}

void RummyViewController::startGame() {
  if (app()) app()->startGame(m_tableId);
}

void RummyViewController::replaceHandCardFromIndex(int from, int to) {
  TablePlayLayer* layer = getGamePlayLayer();
  // Without a layer the application object is not told of the move either.
  if (!layer) return;
  layer->replaceHandCardFromIndex(from, to);
  if (app()) app()->replaceHandCardFromIndex(from, to);
}

void RummyViewController::animatePickCardFromTable() {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->animatePickCardFromTable();
}

void RummyViewController::animateAndAddTemporaryDeckCardToHand() {
  if (TablePlayLayer* layer = getGamePlayLayer()) layer->movePickedCardFromDeckToHand();
}

void RummyViewController::showFriendsList() {
  // The sound comes before the checks, so a tap is heard even when no list can be opened.
  GameSoundManager::getInstance()->playButtonSound();
  if (!app()) return;
  if (const auto& seam = app()->getTableSeams().showFriendList) seam();
}
