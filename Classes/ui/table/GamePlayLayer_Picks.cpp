// Picks, throws and drops on the table, the tap-to-play hint and the checks
// of my hand against the server's. Every card that moves is a child tagged
// 1384 (the flying cards); the end step of each move removes all of them.
#include "GamePlayLayer.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/table/CardMoveRules.h"
#include "Classes/ui/table/CardSprite.h"
#include "Classes/ui/table/WildCardRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/UtcClock.h"

namespace {

using table_cards::CardMove;

constexpr const char* kCrumbKey = "GamePlayLayer";
constexpr const char* kHandCheckKey = "ANIMATE_PLAYER_TURN_RECEIVED";
// Hand card widgets carry this base plus their hand index, so the card at index 3 has tag 1103.
// The throws, the drop and the landing point find widgets by this sum.
constexpr int kHandCardTagBase = 1100;
// deliverMyPick looks for an action with this number, 1001, on the temporary card. While it finds
// one, it leaves the card in tempDeckCard for the landing step, so the two numbers must stay
// equal.
constexpr int kDeckMoveActionTag = 1001;
constexpr int kMostCardsDropped = 14;
constexpr const char* kTapToPlayPicture = "tap_to_play.png";

void crumb(const char* text) { GameHelper::logCrash(kCrumbKey, text); }

GameSoundManager* sounds() { return GameSoundManager::getInstance(); }

// Null when there is no current application object, so callers test the result before using it.
TableFace* app() { return TableFace::current(); }

bool groupingOn() { return app() && app()->isGroupingEnabledOnTable(); }

// A move to `target` in `seconds`, then `end`.
engine::Sequence* moveThen(float seconds, const engine::Vec2& target, const std::function<void()>& end) {
  // The end step is the second part of the sequence, so it runs once the node has reached the
  // target. Stopping the node's actions before that also drops the end step.
  return engine::Sequence::create(engine::MoveTo::create(seconds, target), engine::CallFunc::create(end));
}

}  // namespace

// ---- My hand as this area sees it ----

std::vector<Card> GamePlayLayer::handCardsOnScreen() {
  std::vector<Card> cards;
  const int count = getRummyCardCount();
  for (int i = 0; i < count; ++i) {
    // An index without a sprite is skipped, so the list can be shorter than the card count and its
    // positions need not be hand indices.
    if (TableHandCard* card = getCardSpriteAtIndex(i)) cards.push_back(card->getCard());
  }
  return cards;
}

// Gives the hand index of the first card equal to the given one, or -1 when none is. With two
// equal cards in the hand, the lower index wins.
int GamePlayLayer::handIndexOfCard(const Card& card) {
  const int count = getRummyCardCount();
  for (int i = 0; i < count; ++i) {
    TableHandCard* sprite = getCardSpriteAtIndex(i);
    if (!sprite) continue;
    const Card held = sprite->getCard();
    if (held.isEqualTo(&card)) return i;
  }
  return -1;
}

// Where a card flying to my hand should end. On a multi-line table that is the first hand card's
// place, or (2, 0) for an empty hand, and a raised point lies half a face-up card higher. On other
// tables x comes from the card count and layer width, y is 0 and the raised flag has no effect.
engine::Vec2 GamePlayLayer::handLandingPoint(bool raised) {
  if (controller && controller->isItMultiLineCardsRummy()) {
    engine::Node* first = getChildByTag(kHandCardTagBase);
    engine::Vec2 slot = first ? first->getPosition() : engine::Vec2(2, 0);
    const CardSprite* faceup = tableCardSprite(kFaceupCardTag);
    if (raised && faceup) slot.y += faceup->getContentSize().height / 2;
    return slot;
  }
  return engine::Vec2(table_cards::lastHandSlotX(getRummyCardCount(), getContentSize().width), 0);
}

// The hand takes the card when its widget is on the layer; until then the
// card leaves the table and nothing more shows it.
void GamePlayLayer::handTakesCard(const Card& card) { addCardSpriteForCard(&card); }

// ---- My picks ----

float GamePlayLayer::animatePickCardFromTable() {
  sounds()->playCardPickSound();
  CardSprite* faceup = tableCardSprite(kFaceupCardTag);
  // Each animate method returns a time that the queue cases pass to holdQueueFor, so the next
  // event waits for the move. The false flag asks for the time of a move that did not start.
  if (!faceup) return static_cast<float>(table_cards::moveTime(CardMove::kPickFromTable, false));
  const engine::Vec2 target = handLandingPoint(true);
  faceup->setScale(1.0f);
  faceup->runAction(moveThen(1.0f, target, [this, faceup] {
    crumb("Crash Check 17");
    // The hand takes the card before the node is removed, because the card is read from that node.
    if (faceup->card()) handTakesCard(*faceup->card());
    // This very node leaves: a newer face-up card that took tag 1150 meanwhile stays.
    faceup->removeFromParent();
    faceupCardSprite = nullptr;
    removeTemporaryObjectsFromGameLayer();
    crumb("Crash Check 18");
  }));
  return static_cast<float>(table_cards::moveTime(CardMove::kPickFromTable, true));
}

// Starts the picture cycle on the temporary deck card. The picture list is filled on the first
// call and reused afterwards.
void GamePlayLayer::animatePickCardFromDeck() {
  sounds()->playCardPickSound();
  if (pickAnimationPictures.empty()) {
    pickAnimationPictures = {"Club_13.png",    "Heart_10.png", "Spade_1.png",  "Diamond_2.png",
                             "Diamond_12.png", "Club_1.png",   "Spade_11.png", "Heart_3.png"};
  }
  runAction(engine::CallFunc::create([this] { cycleDeckPickPicture(0); }));
}

// Shows one picture and schedules the next call 0.01 seconds later, for as long as the controller
// reports a pick going on. The timer runs on the layer and not on the flying card, so the lookup
// is repeated at each step and the cycle ends once that card is gone.
void GamePlayLayer::cycleDeckPickPicture(size_t frame) {
  auto* flying = tableCardSprite(kTemporaryTag);
  if (!flying || !controller) return;
  if (controller->isPickGoingOnState() && !pickAnimationPictures.empty()) {
    flying->setSpriteFrame(pickAnimationPictures[frame % pickAnimationPictures.size()]);
    sounds()->playCardPickSound();
    // The index wraps round: with the eight pictures above, frame 7 is followed by frame 0.
    const size_t next = (frame + 1) % pickAnimationPictures.size();
    runAction(engine::Sequence::create(engine::DelayTime::create(0.01f),
                                       engine::CallFunc::create([this, next] { cycleDeckPickPicture(next); })));
    return;
  }
  // The pick is over, so the card stops on its real face, which deliverMyPick left in
  // tempDeckCard.
  if (tempDeckCard) {
    flying->setDisplayFrameFromCard(tempDeckCard.get());
  } else {
    showAlert("Error !", "pick error");
  }
}

// Sends the temporary deck card to my hand and leaves the outcome to landDeckCardInHand. Without
// such a card nothing moves and the time for no move is returned.
float GamePlayLayer::movePickedCardFromDeckToHand() {
  engine::Node* flying = getChildByTag(kTemporaryTag);
  if (!flying) return static_cast<float>(table_cards::moveTime(CardMove::kDeckCardToHand, false));
  auto* move = engine::MoveTo::create(1.0f, handLandingPoint(false));
  move->setTag(kDeckMoveActionTag);
  auto* sequence = engine::Sequence::create(move, engine::CallFunc::create([this] { landDeckCardInHand(); }));
  // The sequence is what runs on the node, so it carries the tag as well as the move inside it. A
  // lookup on the node can then find it.
  sequence->setTag(kDeckMoveActionTag);
  flying->runAction(sequence);
  return static_cast<float>(table_cards::moveTime(CardMove::kDeckCardToHand, true));
}

// End step of the deck move. If the server's card is here and the controller is in the throw
// state, the real card joins the hand. Otherwise a placeholder takes its place until the pick is
// delivered.
void GamePlayLayer::landDeckCardInHand() {
  crumb("Crash Check 21");
  if (!tempDeckCard || !controller || !controller->isThrowState()) {
    // The card has not arrived: a placeholder waits in my hand and cycles its pictures.
    Card placeholder(CARD_VALUE_BACK, CARD_SUIT_NONE);
    if (controller && controller->isTutorialTable()) {
      placeholder = Card(controller->getTableType() == table_cards::kTwentyOneCardsTable ? 10 : 24);
    }
    handTakesCard(placeholder);
    // Remembers which card is only a placeholder. When the pick arrives, replacePickStandIn looks
    // it up in the hand and puts the real card at the same index and position.
    pickStandIn = std::make_unique<Card>(placeholder);
    removeTemporaryObjectsFromGameLayer();
    tempDeckCard.reset();
    animatePickCardFromDeck();
  } else if (tempDeckCard->getvalue() >= CARD_VALUE_JOKER && tempDeckCard->getvalue() <= CARD_VALUE_BACK &&
             tempDeckCard->getsuit() >= CARD_SUIT_NONE && tempDeckCard->getsuit() <= CARD_SUIT_SPADE) {
    // Reached only when value and suit both lie in the ranges tested above. The hand must take the
    // card before the reset, since the argument refers to the object that tempDeckCard owns.
    handTakesCard(*tempDeckCard);
    removeTemporaryObjectsFromGameLayer();
    tempDeckCard.reset();
    hideClickHereToPickAnimationNote();
  }
  crumb("Crash Check 22");
}

// ---- Throws ----

float GamePlayLayer::animatePlayerThrowCard(const std::string& playerId, CardValue value, CardSuit suit,
                                            bool showFaceup) {
  sounds()->playCardPickSound();
  RummyTableSprite* ring = getTableSprite();
  RummyPlayer* player = ring ? ring->getPlayerForPlayerId(playerId) : nullptr;
  if (!player) return static_cast<float>(table_cards::moveTime(CardMove::kThrow, false));
  const Card thrown(value, suit);
  // Mine is decided here by comparing player objects within the seat ring, both taken from the
  // same ring.
  engine::Node* moving = ring->getMyRummyPlayer() == player ? startMyThrow(thrown) : startOtherThrow(thrown, player, showFaceup);
  // No node means that my hand does not hold the card or that its picture could not be made. This
  // case has its own time.
  if (!moving) return static_cast<float>(table_cards::kThrowCardNotInHandTime);
  // playThrowEcho passes false while the declaration dialog is open. With grouping on, the flying
  // card is then hidden, but its move is still set up and its end step still places the face-up
  // card.
  if (!showFaceup && groupingOn()) moving->setVisible(false);
  return static_cast<float>(table_cards::moveTime(CardMove::kThrow, true));
}

// Throws my card from one of two places: the temporary deck card when it is the thrown card, drawn
// but not yet in my hand, or else the matching hand card. Returns null, with the controller state
// unchanged, when neither is found.
engine::Node* GamePlayLayer::startMyThrow(const Card& thrown) {
  CardSprite* moving = nullptr;
  const bool fromDeck = [&] {
    CardSprite* flying = tableCardSprite(kTemporaryTag);
    if (!flying) return false;
    flying->setScale(1.0f);
    if (!flying->card() || !flying->card()->isEqualTo(&thrown)) return false;
    moving = flying;
    return true;
  }();
  int index = -1;
  if (!fromDeck) {
    index = handIndexOfCard(thrown);
    if (index < 0) return nullptr;
    // Older temporary cards go first, so that the tag belongs to the new flying card alone.
    removeItemsWithTemporaryTag();
    engine::Node* handSprite = getChildByTag(kHandCardTagBase + index);
    moving = addTableCard(thrown, kTemporaryTag, kTemporaryTag, handSprite ? handSprite->getPosition() : handLandingPoint(false));
    if (!moving) return nullptr;
  }
  moving->setScale(0.5f);
  // The selection holds hand indices, which no longer fit once a card leaves the hand.
  selectedCardIndices.clear();
  if (fromDeck) {
    // The drawn card never joined the hand, so no hand card is removed and the rest is only laid
    // out again.
    redrawHandCards();
    if (groupingOn()) showHolders(true, {}, -1, -1);
  } else {
    removeCardSpriteAtIndex(index);
  }
  if (controller) controller->setThrowingState();
  // A deck card may still be on its way to my hand. Without this stop, its end step could add the
  // card to the hand while it is being thrown.
  moving->stopAllActions();
  // The card is captured by value because the caller's card is a local that is gone when the step
  // runs. The growth to full size takes 0.3 seconds and so ends before this 0.5 second move.
  moving->runAction(moveThen(0.5f, faceupPosition, [this, thrown] {
    crumb("Crash Check 3");
    tempDeckCard.reset();
    setFaceupCard(&thrown);
    removeTemporaryObjectsFromGameLayer();
    crumb("Crash Check 4");
  }));
  moving->runAction(engine::ScaleTo::create(0.3f, 1.0f));
  return moving;
}

// Another player's throw has no hand widget here, so a plain picture flies from the player's seat
// to the face-up place.
engine::Node* GamePlayLayer::startOtherThrow(const Card& thrown, RummyPlayer* player, bool showFaceup) {
  ENGINE_LOG_DEBUG("%s", "throw card Animate");
  engine::Sprite* picture =
      engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(thrown.getvalue(), thrown.getsuit()));
  if (!picture) return nullptr;
  picture->setScale(0.5f);
  picture->setPosition(positionForPlayer(player));
  addChild(picture, kTemporaryTag, kTemporaryTag);
  picture->runAction(moveThen(0.5f, faceupPosition, [this, thrown, showFaceup] {
    crumb("Crash Check 5");
    setFaceupCard(&thrown);
    removeTemporaryObjectsFromGameLayer();
    // Runs after setFaceupCard so that it acts on the card just laid. The flag is the one given
    // when the throw began.
    if (engine::Node* faceup = getChildByTag(kFaceupCardTag)) faceup->setVisible(showFaceup);
    crumb("Crash Check 6");
  }));
  picture->runAction(engine::ScaleTo::create(0.3f, 1.0f));
  return picture;
}

// ---- Other players' picks and drops ----

float GamePlayLayer::animateOtherPlayerPickCard(const std::string& playerId, bool fromFaceup) {
  RummyTableSprite* ring = getTableSprite();
  RummyPlayer* player = ring ? ring->getPlayerForPlayerId(playerId) : nullptr;
  if (!player) return static_cast<float>(table_cards::moveTime(CardMove::kOtherPick, false));
  engine::Node* moving = nullptr;
  if (!fromFaceup) {
    // The card another player draws from the deck is not shown, so a card back makes the move.
    moving = engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
    if (moving) {
      moving->setScale(0.5f);
      moving->setPosition(deckPosition);
      addChild(moving, kTemporaryTag, kTemporaryTag);
    }
  } else if (CardSprite* faceup = tableCardSprite(kFaceupCardTag)) {
    // The face-up card itself flies. With the temporary tag it is cleared by the end step, and the
    // face-up tag is free for the next card.
    faceup->setTag(kTemporaryTag);
    faceupCardSprite = nullptr;
    faceup->setScale(0.5f);
    moving = faceup;
  }
  if (moving) {
    moving->runAction(moveThen(0.5f, positionForPlayer(player), [this] {
      crumb("Crash Check 7");
      removeTemporaryObjectsFromGameLayer();
      crumb("Crash Check 8");
    }));
    moving->runAction(engine::ScaleTo::create(0.5f, 0.5f));
  }
  sounds()->playCardDealSound();
  return static_cast<float>(table_cards::moveTime(CardMove::kOtherPick, moving != nullptr));
}

// Another player's drop is animated by the seat ring. For my own, the hand widgets fly to the deck
// and the last card of a full hand clears my things from the game.
float GamePlayLayer::animatePlayerDroppedCards(RummyPlayer* player) {
  sounds()->playPackSound();
  RummyTableSprite* ring = getTableSprite();
  if (!ring || !player) return static_cast<float>(table_cards::moveTime(CardMove::kMyDrop, false));
  // My own drop: the table model's record of me and my seat's are different objects.
  if (ring->getMyRummyPlayer() != player && !isMine(player->getPlayerId())) {
    const bool myTurnState =
        controller && (controller->isPickState() || controller->isThrowingState() || controller->isThrowState());
    return static_cast<float>(table_cards::otherDropTime(ring->animatePlayerDroppedCards(player), myTurnState));
  }
  // Counts widgets from tag 1100 upwards and stops at the first gap or at 14. Tags 1100 to 1112
  // give 13, so the card at index 12 clears the hand. With 10 cards all of them move but nothing
  // is cleared, and with 22 only the first 14 move.
  int moved = 0;
  while (moved < kMostCardsDropped && getChildByTag(kHandCardTagBase + moved)) ++moved;
  for (int i = 0; i < moved; ++i) {
    engine::Node* card = getChildByTag(kHandCardTagBase + i);
    // The last card of a full hand (13 cards or more) clears my hand when it lands.
    const bool last = i == moved - 1 && moved >= 13;
    if (!last) {
      card->runAction(engine::MoveTo::create(0.2f, deckPosition));
      continue;
    }
    card->runAction(moveThen(0.2f, deckPosition, [this] {
      crumb("Crash Check 9");
      clearMyStuffFromGame();
      crumb("Crash Check 10");
    }));
  }
  return static_cast<float>(table_cards::moveTime(CardMove::kMyDrop, moved > 0));
}

// ---- The tap-to-play hint ----

void GamePlayLayer::showTapToPlayWithSelectedCard() {
  // The old hint goes first, so each early return below leaves the table without one.
  hideTapToPlay();
  if (!controller) return;
  const bool twentyOne = controller->getTableType() == table_cards::kTwentyOneCardsTable;
  table_cards::TapToPlayFacts facts;
  facts.throwingOrThrowState = controller->isThrowingState() || controller->isThrowState();
  facts.deckCardReceived = controller->isDeckCardReceviedState();
  facts.handCount = getRummyCardCount();
  facts.twentyOne = twentyOne;
  facts.now = UtcClock::Now();
  facts.nextItemProcessTime = controller->getnextItemProcessTime();
  facts.selected = selectedCardIndices;
  if (!table_cards::showsTapToPlay(facts)) return;
  // Reading the front needs a selected card, so showsTapToPlay has to refuse an empty selection.
  TableHandCard* selected = getCardSpriteAtIndex(selectedCardIndices.front());
  if (!selected) return;
  const Card card = selected->getCard();
  CardSprite* picture = CardSprite::create(&card, false, controller, getWildCard());
  engine::Sprite* hint = engine::Sprite::createWithSpriteFrameName(kTapToPlayPicture);
  if (!picture || !hint) return;
  if (table_cards::marksAsJoker(card.getvalue(), getWildCard(), twentyOne)) picture->addJoker();
  if (twentyOne && isValueCard(card.getvalue(), card.getbaseVal(), card.getsuit()) && app()) {
    picture->addHighlightedBaseToCard(static_cast<float>(app()->getHandValueCardsGlowTimer()));
  }
  const engine::Size hintSize = hint->getContentSize();
  picture->setAnchorPoint(engine::Vec2(0.5f, 1));
  // The anchor is the middle of the picture's top edge, so the card hangs from the top of the
  // hint. In a hint of 100 by 60 it is placed at (50, 60).
  picture->setPosition(hintSize.width / 2, hintSize.height);
  hint->addChild(picture);
  // The room is worked out between the deck and the face-up place from the widths before scaling.
  // If the hint does not fit, it is never added to the layer.
  const table_cards::TapToPlayPlace place = table_cards::tapToPlayPlace(
      deckPosition.x, faceupPosition.x, picture->getBoundingBox().size.width, hint->getBoundingBox().size.width);
  if (!place.fits) return;
  addChild(hint, kTapToPlayTag, kTapToPlayTag);
  hint->setScale(place.scale);
  hint->setPosition(place.x, faceupPosition.y);
}

void GamePlayLayer::hideTapToPlay() { removeAllChildrenTagged(kTapToPlayTag); }

// Throws the selected card by tap. The controller enters the throwing state at once, but learns
// the card's index only when the move lands.
float GamePlayLayer::animateMySelectedCardToTable() {
  hideTapToPlay();
  if (selectedCardIndices.empty() || !controller) {
    return static_cast<float>(table_cards::moveTime(CardMove::kTapThrow, false));
  }
  controller->setThrowingState();
  const auto land = [this] {
    crumb("Crash Check 23");
    // Half a second has passed since the tap and the selection may have been cleared, for example
    // by a new deal, so it is tested again and its present front is used.
    if (!selectedCardIndices.empty() && controller) {
      controller->cardThrownFromIndex(selectedCardIndices.front());
      crumb("Crash Check 24");
    }
    removeTemporaryObjectsFromGameLayer();
  };
  if (engine::Node* handSprite = getChildByTag(kHandCardTagBase + selectedCardIndices.front())) {
    // With the anchor in the middle, the centre of the card lands on the face-up position.
    handSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    handSprite->runAction(moveThen(0.5f, faceupPosition, land));
  } else {
    // With no widget to move, the layer waits the same half second, so the throw still reaches the
    // controller.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create(land)));
  }
  sounds()->playCardDealSound();
  return static_cast<float>(table_cards::moveTime(CardMove::kTapThrow, true));
}

// ---- Seats and my hand ----

engine::Vec2 GamePlayLayer::positionForPlayer(RummyPlayer* player) {
  RummyTableSprite* ring = getTableSprite();
  if (!ring || !player) return tableCentre;
  const engine::Vec2 seat = ring->positionForPlayer(player);
  const engine::Size size = ring->getContentSize();
  // Turns a point measured from the ring's corner into a layer point, with the ring centred on
  // tableCentre. For a seat at (100, 50), a ring of 400 by 200 and a centre at (500, 300), the
  // result is (400, 250).
  return engine::Vec2(seat.x + tableCentre.x - size.width / 2, seat.y + tableCentre.y - size.height / 2);
}

// The whole hand is laid out again by the hand's own redraw (first and last
// index -1), which joins with the hand's widgets; the table has nothing to redo.
void GamePlayLayer::redrawHandCards() { redrawHandCards(-1, -1); }

// Compares the server's hand, which playTurn passes on another player's turn, with the cards on
// screen. A match changes nothing, and a difference asks the application to sync the table.
void GamePlayLayer::checkMyHandCards(const std::vector<Card>& cards) {
  GameHelper::logCrash(kHandCheckKey, "ANIMATE_PLAYER_TURN_RECEIVED 5");
  const std::vector<Card> onScreen = handCardsOnScreen();
  GameHelper::logCrash(kHandCheckKey, "ANIMATE_PLAYER_TURN_RECEIVED 6");
  if (table_cards::sameHandCards(cards, onScreen)) return;
  if (app()) app()->syncRummyTable("Something bad happened.");
}

// Hashes the cards on screen through the shared table_cards rule. The check after an accepted
// throw uses handCardHash instead, which sums value times base value itself.
int GamePlayLayer::getHandCardHash() {
  const std::vector<Card> cards = handCardsOnScreen();
  std::vector<const Card*> pointers;
  // The pointers refer into the local list, which must not grow or go away before the hash is
  // taken.
  for (const Card& card : cards) pointers.push_back(&card);
  return table_cards::handCardHash(pointers);
}
