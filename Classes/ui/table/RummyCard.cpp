// The touchable card: creation with its marks, and the touch state machine
// of selecting, dragging, picking, dropping, throwing and declaring.
#include "RummyCard.h"

#include <cmath>

#include "Classes/app/PickCardType.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/HandLayoutRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "velmo/GameHelper.h"

namespace {

constexpr float kDeclareDelay = 0.2f;
constexpr float kPickFlight = 0.5f;

TableFace* app() { return TableFace::current(); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

// Returns null without a card or when its sprite frame cannot be loaded. The sprite is handed to
// the autorelease pool only after that, so the failure path may delete it directly; a caller that
// wants to keep it must add it to a parent or retain it.
RummyCard* RummyCard::create(const Card* card, RummyViewController* controller, bool valueBase, bool tableTimer,
                             bool noJokerMark) {
  if (!card) return nullptr;
  auto* sprite = new RummyCard();
  if (!sprite->initWithSpriteFrameName(CardUtils::getCardName(card->getvalue(), card->getsuit()))) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  sprite->initOption(card);
  sprite->rummyViewController = controller;
  // The key starts as -1 with grouping and -2 without. It goes along as text when a hand card is
  // thrown to declare.
  sprite->holderKey = app() && app()->isGroupingEnabledOnTable() ? -1 : -2;
  if (!noJokerMark && controller) {
    sprite->addSmallJokerIfWildCard(card->getvalue(), card->getbaseVal(), controller, controller->getWildCard());
  }
  if (valueBase) {
    sprite->addBaseHighlightIfValueCard(card->getvalue(), card->getbaseVal(), card->getsuit(), tableTimer, controller);
  }
  return sprite;
}

RummyCard::~RummyCard() = default;

// Returned by value, so the caller's card stays valid after the sprite is gone.
Card RummyCard::getCard() const { return card() ? *card() : Card(0); }

void RummyCard::onEnter() {
  CardSprite::onEnter();
  // Made anew on each entry, since onExit removes it. The callbacks hold a plain this, so the
  // listener may not outlive the sprite's time in the scene.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
  // A cancelled touch ends like a lifted finger; otherwise the card would stay held in mid-air.
  listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void RummyCard::onExit() {
  dispatcher()->removeEventListenersForTarget(this);
  // Once the listener is gone no touch end will arrive to clear this.
  moving = false;
  unscheduleAllCallbacks();
  CardSprite::onExit();
}

// ---- Facts ----

GamePlayLayer* RummyCard::layer() const { return dynamic_cast<GamePlayLayer*>(getParent()); }

bool RummyCard::groupingOn() const { return app() && app()->isGroupingEnabledOnTable(); }

bool RummyCard::twoLane() const { return rummyViewController && rummyViewController->isItMultiLineCardsRummy(); }

// Height tests add this so that "above the hand" means above the upper lane when there are two.
float RummyCard::laneLift() const { return twoLane() ? table_hand::kUpperLaneY : 0.0f; }

float RummyCard::cardHeight() const { return getContentSize().height * getScaleY(); }

// The hand size that touchEnded compares with: below it a dropped hand card does nothing, and a
// hand card can be thrown only when the count is above it.
int RummyCard::getNumberOfCardsByGameMode() const { return table_hand::handGate(twoLane()); }

// Hand cards carry consecutive tags from the base: with 13 cards, base to base + 12. Without a
// layer the count is 0 and the answer is false. The tags of the face-up, deck and temporary cards
// must lie outside this range.
bool RummyCard::cardFromHand() const {
  GamePlayLayer* table = layer();
  const int count = table ? table->getRummyCardCount() : 0;
  return getTag() >= table_hand::kHandCardTagBase && getTag() < table_hand::kHandCardTagBase + count;
}

engine::Vec2 RummyCard::touchPoint(engine::Touch* touch) const { return touch->getLocation(); }

bool RummyCard::containsTouchLocation(engine::Touch* touch) const {
  // The conversion undoes the card's scale and anchor, so the unscaled content size is the right
  // measure.
  const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
  const engine::Size size = getContentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// The card's bottom centre follows the finger.
void RummyCard::positionAccordingToTouch(engine::Touch* touch) {
  // From here on getPositionY is the card's lower edge, which the lane and throw tests depend on.
  setAnchorPoint(engine::Vec2(0.5f, 0));
  engine::Node* parent = getParent();
  setPosition(parent ? parent->convertToNodeSpace(touchPoint(touch)) : touchPoint(touch));
}

// Used as a yes or no: a result means that this sprite is the picked face-up or deck card and not
// one from the hand.
engine::Node* RummyCard::getPickedDeckCardOrTableCard() const {
  GamePlayLayer* table = layer();
  if (!table || (getTag() != GamePlayLayer::kFaceupCardTag && getTag() != GamePlayLayer::kTemporaryTag)) return nullptr;
  return table->getChildByTag(getTag());
}

// ---- Touch begins ----

bool RummyCard::onTouchBegan(engine::Touch* touch, engine::Event*) {
  GamePlayLayer* table = layer();
  if (!rummyViewController || !table) return false;
  if (groupingOn() && !table->areCardHoldersPlacedSuccessfully()) return false;
  touchStartLocation = touchPoint(touch);
  hasMoved = false;
  liftedThisTouch = false;
  glowStarted = false;
  // A card that is still flying cannot be grabbed, as the action and the finger would both set its
  // position.
  if (getNumberOfRunningActions() > 0) return false;
  if (table->refusesCardTouches()) return false;
  TableGameScene* scene = rummyViewController->getGameScene();
  if (scene && scene->isShowingDeclareLayer()) return false;
  // Refuses a second card while a pick or a throw is under way.
  if (rummyViewController->isPickGoingOnState() || rummyViewController->isThrowingState()) return false;
  // Returning false leaves the touch to other listeners, while accepting it swallows it.
  if (!containsTouchLocation(touch)) return false;
  moving = true;
  if (!cardFromHand()) {
    if (!acceptTableCard()) {
      // No touch end follows a refused touch, so the flag has to be cleared here.
      moving = false;
      return false;
    }
  } else if (groupingOn()) {
    table->setSelectedCardIndex(index);
    positionAtTouchBegan = getPosition();
  }
  positionAccordingToTouch(touch);
  return true;
}

// A card that is not in my hand: the face-up or the offered deck card, in the pick state only.
bool RummyCard::acceptTableCard() {
  GamePlayLayer* table = layer();
  if (!rummyViewController->isPickState()) return false;
  PICK_CARD_TYPE type = PICK_DECK_CARD;
  if (getTag() == GamePlayLayer::kFaceupCardTag) {
    const Card held = getCard();
    // A value of 0 is treated as a joker, as is the round's wild card. Where jokers may not be
    // picked, both are refused with an alert.
    const bool joker = held.getvalue() == 0 || table->isWildCard(held.getvalue(), held.getbaseVal());
    if (!rummyViewController->isJokerPickable() && joker) {
      table->showCanNotPickJokerAlert();
      return false;
    }
    type = PICK_FACEUP_CARD;
  } else if (getTag() != GamePlayLayer::kTemporaryTag) {
    if (getTag() == GamePlayLayer::kDeckCardTag) {
      GameHelper::logCrash("Rummy card", "the card on top of deck should be temp tag in case of my turn");
    }
    return false;
  }
  setScale(1.0f);
  table->hideClickHereToPickAnimationNote();
  // Last, when nothing can refuse the card any more: this starts the pick at the controller, and
  // onTouchMoved lets the card follow the finger only while that pick runs or a throw is due.
  rummyViewController->cardPicked(type);
  return true;
}

// ---- Touch moves ----

void RummyCard::onTouchMoved(engine::Touch* touch, engine::Event*) {
  GamePlayLayer* table = layer();
  if (!table || !rummyViewController) return;
  if (groupingOn() && !table->areCardHoldersPlacedSuccessfully()) return;
  // Set before the tap test, so even a tiny movement counts for the drop index on one line.
  hasMoved = true;
  const engine::Vec2 shift = touchPoint(touch) - touchStartLocation;
  if (table_hand::isTap(shift.x, shift.y)) return;
  // The upper edge of the hand. While the card's lower edge is beneath it, the other cards make
  // room; higher up they stay as they are.
  const float lane = laneLift() + cardHeight();
  if (cardFromHand()) {
    positionAccordingToTouch(touch);
    // Once per touch is enough: the card stays on top until the hand is redrawn.
    if (!liftedThisTouch) {
      table->reorderChild(this, table_hand::kLiftedZOrder);
      liftedThisTouch = true;
    }
    if (getPositionY() < lane) arrangePlayerHandCardsToMakeRoomForNewCard(getTag());
    return;
  }
  // A table card follows the finger only once its pick has begun.
  if (!rummyViewController->isThrowState() && !rummyViewController->isPickGoingOnState()) return;
  if (!glowStarted) {
    addGlowTimerIfPickedCardIsValueCard();
    glowStarted = true;
  }
  positionAccordingToTouch(touch);
  if (getPositionY() < lane) arrangePlayerHandCardsToMakeRoomForNewCard(-1);
}

// A tag of -1 stands for a card from outside the hand, which leaves replaceIndex alone.
void RummyCard::arrangePlayerHandCardsToMakeRoomForNewCard(int tag) {
  GamePlayLayer* table = layer();
  if (!table) return;
  table->changeHolderAtPositionWithOldCardHolder(this);
  const int drop = getAppropriateIndexForEndPosition(getPosition());
  // Taking the card out shifts the later ones down by one. From index 3 to drop 7 the new place is
  // 6; from index 7 to drop 3 it is 3.
  if (tag != -1) replaceIndex = index < drop ? drop - 1 : drop;
  table->redrawHandCards(tag, drop);
  // Repeated because the redraw has just moved the cards around the dragged one.
  table->changeHolderAtPositionWithOldCardHolder(this);
}

int RummyCard::getAppropriateIndexForEndPosition(const engine::Vec2& point) const {
  GamePlayLayer* table = layer();
  const int count = table ? table->getRummyCardCount() : 0;
  const float width = table ? table->getBoundingBox().size.width : 0;
  if (!twoLane()) return table_hand::oneLineDropIndex(count, width, point.x, getPositionX(), hasMoved);
  // The anchor is the bottom centre, so with grouping the drop is judged by the card's right edge:
  // a card 100 wide at x 300 counts as 350.
  const float x = groupingOn() ? point.x + getContentSize().width * getScaleX() / 2 : point.x;
  return table_hand::twoLaneDropIndex(count, width, x, point.y, getPositionX(), cardHeight(), index);
}

void RummyCard::addGlowTimerIfPickedCardIsValueCard() {
  GamePlayLayer* table = layer();
  const Card held = getCard();
  if (!table || !app() || !table->isValueCard(held.getvalue(), held.getbaseVal(), held.getsuit())) return;
  // Started first, as the highlight takes its length from the timer on the next line.
  app()->startTableValueCardBaseGlowTimer();
  addHighlightedBaseToCard(static_cast<float>(app()->getTableValueCardsGlowTimer()));
}

// ---- Touch ends (and is cancelled) ----

void RummyCard::onTouchEnded(engine::Touch* touch, engine::Event*) {
  // Cleared first, whatever follows: a touch that ends never leaves the card held.
  moving = false;
  touchEnded(touch);
}

// Decides by where the card came from and by the controller's state. A hand card is moved,
// selected or thrown; a picked card is declared with, thrown or put into the hand. Without a
// controller, scene or layer nothing happens.
void RummyCard::touchEnded(engine::Touch* touch) {
  GamePlayLayer* table = layer();
  if (!rummyViewController || !rummyViewController->getGameScene() || !table) return;
  if (groupingOn() && !table->areCardHoldersPlacedSuccessfully()) return;
  table->removeWcardScrollView();
  const int count = table->getRummyCardCount();
  // From here on this holds the distance from start to end and no longer a place, which is what
  // isTap needs.
  touchStartLocation = touchPoint(touch) - touchStartLocation;
  const int gate = getNumberOfCardsByGameMode();
  const std::string keyText = std::to_string(holderKey);
  if (cardFromHand()) {
    if (count < gate) return;
    if (!table_hand::isTap(touchStartLocation.x, touchStartLocation.y)) {
      finishHandDrag();
    } else if (groupingOn()) {
      // With grouping even a tap ends as a drag, with the button for a new group first moved above
      // the card.
      table->changeCreateNewGroupButtonPos(engine::Vec2(getPositionX(), cardHeight() + 16));
      finishHandDrag();
    } else {
      rummyViewController->replaceHandCardFromIndex(index, replaceIndex);
      if (rummyViewController->isThrowState()) {
        // A tap selects a card for throwing only when the hand holds one more than the gate.
        if (count > gate) table->setSelectedCardIndex(index);
      } else if (rummyViewController->isPickState()) {
        table->rearrangeHandCards();
      } else {
        finishHandDrag();
      }
    }
    return;
  }
  // The pick is complete for the controller, so the card may go to the declare deck, the pile or
  // the hand.
  if (rummyViewController->isThrowState()) {
    addGlowTimerIfPickedCardIsValueCard();
    if (getPickedDeckCardOrTableCard()) {
      checkIfUserThrowCardDirectlyFromTableOrDeck();
    } else if (count >= gate) {
      rearrangeAndCheckIfUserThrowCard(keyText);
      if (app()) app()->startSendCardsGroupingTimer();
    }
    return;
  }
  // The card was released before the throw state was reached, so it is just brought into the hand.
  if (rummyViewController->isPickGoingOnState() || rummyViewController->isPickState()) {
    addGlowTimerIfPickedCardIsValueCard();
    if (getTag() == GamePlayLayer::kFaceupCardTag) {
      table->animatePickCardFromTable();
    } else if (getTag() == GamePlayLayer::kTemporaryTag) {
      rummyViewController->animateAndAddTemporaryDeckCardToHand();
    }
  }
}

void RummyCard::finishHandDrag() {
  GamePlayLayer* table = layer();
  rearrangeAndCheckIfUserThrowCard(std::to_string(holderKey));
  if (table) table->showRearrangeButton();
  if (app()) app()->startSendCardsGroupingTimer();
}

void RummyCard::rearrangeAndCheckIfUserThrowCard(const std::string& holderKeyText) {
  GamePlayLayer* table = layer();
  if (!table || !rummyViewController) return;
  const int count = table->getRummyCardCount();
  // A throw needs the throw state and a card whose lower edge is more than a card height above the
  // lanes. Anything else is a move within the hand.
  if (getPositionY() <= cardHeight() + laneLift() || !rummyViewController->isThrowState()) {
    rummyViewController->replaceHandCardFromIndex(index, replaceIndex);
    return;
  }
  // Without an extra card there is nothing to throw, so the drop is ignored.
  if (count <= getNumberOfCardsByGameMode()) return;
  engine::Node* declareDeck = table->getChildByTag(GamePlayLayer::kDeclareDeckTag);
  if (!declareDeck || !getBoundingBox().intersectsRect(declareDeck->getBoundingBox())) {
    rummyViewController->cardThrownFromIndex(index);
    return;
  }
  // Copied now, so the delayed call uses the values of the drop even if the sprite's own change
  // meanwhile. The controller is held by a plain pointer and must outlive the delay.
  const int thrown = index;
  RummyViewController* controller = rummyViewController;
  runAction(engine::Sequence::create(engine::DelayTime::create(kDeclareDelay),
                                     engine::CallFunc::create([controller, thrown, holderKeyText] {
                                       controller->declaringWithCardThrowFromIndex(thrown, holderKeyText);
                                     })));
}

// ---- A picked card dropped ----

void RummyCard::checkIfUserThrowCardDirectlyFromTableOrDeck() {
  GamePlayLayer* table = layer();
  if (!table) return;
  if (groupingOn()) {
    table->resizeCardHolders();
    table->showHolders(true, {}, -1, -1);
  }
  // The order matters: the declare deck goes before the face-up pile, and the hand takes what
  // neither accepted.
  if (isCardThrownOnDeclareDeckToDeclare()) return;
  if (checkIfUserThrowCardOnTable()) return;
  processTouchEndForPickCard(getAppropriateIndexForEndPosition(getPosition()));
}

bool RummyCard::isCardThrownOnDeclareDeckToDeclare() {
  GamePlayLayer* table = layer();
  engine::Node* declareDeck = table ? table->getChildByTag(GamePlayLayer::kDeclareDeckTag) : nullptr;
  if (!declareDeck) return false;
  // With two lanes, overlap alone is not enough: a card still within the upper lane counts as a
  // hand drop.
  if (twoLane() && getPositionY() <= cardHeight() + table_hand::kUpperLaneY) return false;
  if (!getBoundingBox().intersectsRect(declareDeck->getBoundingBox())) return false;
  RummyViewController* controller = rummyViewController;
  // Read at the drop, since it decides which of the two declarations runs after the delay.
  const bool deckCard = getTag() == GamePlayLayer::kTemporaryTag;
  runAction(engine::Sequence::create(engine::DelayTime::create(kDeclareDelay),
                                     engine::CallFunc::create([controller, deckCard] {
                                       if (deckCard) {
                                         controller->declaringAfterThrowingDeckCard();
                                       } else {
                                         controller->declaringAfterThrowingFaceUpCard();
                                       }
                                     })));
  return true;
}

bool RummyCard::checkIfUserThrowCardOnTable() {
  GamePlayLayer* table = layer();
  engine::Node* faceup = table ? table->getChildByTag(GamePlayLayer::kFaceupCardTag) : nullptr;
  // Only a card from the deck can go straight to the pile; a picked face-up card has to pass
  // through the hand.
  if (!faceup || faceup == this || getTag() != GamePlayLayer::kTemporaryTag) return false;
  if (twoLane() && getPositionY() <= cardHeight() + table_hand::kUpperLaneY) return false;
  if (!getBoundingBox().intersectsRect(faceup->getBoundingBox())) return false;
  rummyViewController->cardThrownFromDeckDirectly();
  setVisible(false);
  return true;
}

// Flies the card to its slot and lets landPickedCard do the real insertion. landPickedCard may
// call it again while the taken card is still unknown.
void RummyCard::processTouchEndForPickCard(int dropIndex) {
  GamePlayLayer* table = layer();
  if (!table) return;
  GameHelper::logCrash("Rummy card", "process touch end");
  const int count = table->getRummyCardCount();
  engine::Vec2 target;
  if (twoLane()) {
    target = table->getCardPosForIndex_MultiLineCardsRummy(dropIndex == count ? 0 : dropIndex);
  } else {
    // An empty hand is counted as one card for the step. On one line with a step of 60, drop index
    // 3 lands at x 190.
    const int step = table_hand::slotStep(table->getBoundingBox().size.width, count > 0 ? count : 1);
    target = engine::Vec2(static_cast<float>(dropIndex * step + 10), 0);
  }
  const float xBefore = getPositionX();
  auto* move = engine::MoveTo::create(kPickFlight, target);
  move->setTag(kPickFlightTag);
  auto* flight = engine::Sequence::create(
      move, engine::CallFunc::create([this, dropIndex, xBefore, count] { landPickedCard(dropIndex, xBefore, count); }));
  // runAction registers the sequence, so the tag has to be on it for the flight to be found by
  // tag; the inner move's tag alone would not do.
  flight->setTag(kPickFlightTag);
  runAction(flight);
}

void RummyCard::landPickedCard(int dropIndex, float xBefore, int countAtDrop) {
  engine::RefPtr<RummyCard> keep(this);  // the face-up place may let go of this very sprite below
  GamePlayLayer* table = layer();
  if (!table) return;
  GameHelper::logCrash("Rummy card", "process touch end 1");
  // Repeats every half second until the layer knows the card or the sprite leaves the scene.
  if (getTag() == GamePlayLayer::kTemporaryTag && !table->gettempDeckCard()) {
    // The server has not said which card I took: wait in another short flight.
    processTouchEndForPickCard(dropIndex);
    return;
  }
  GameHelper::logCrash("Rummy card", "process touch end 2");
  // On two lanes a drop between cards starts from the x where the finger let go; otherwise from
  // the end of the flight.
  const float x = twoLane() && dropIndex != countAtDrop ? xBefore : getPositionX();
  std::unique_ptr<Card> taken;
  if (getTag() == GamePlayLayer::kFaceupCardTag && table->getfaceupCard()) {
    // Copied before the layer's card is cleared, because the source may not survive the next line.
    taken = std::make_unique<Card>(*table->getfaceupCard());
    table->setFaceupCard(nullptr);
  } else if (getTag() == GamePlayLayer::kTemporaryTag && table->gettempDeckCard()) {
    taken = std::make_unique<Card>(*table->gettempDeckCard());
    table->settempDeckCard(nullptr);
  }
  GameHelper::logCrash("Rummy card", "process touch end 3");
  if (taken) {
    // The hand may have become shorter during the flight. With 12 cards and drop index 13 the card
    // is added without a place of its own.
    if (table->getRummyCardCount() < dropIndex) {
      table->addCardSpriteForCard(taken.get());
    } else {
      table->addCardSpriteForCard(taken.get(), dropIndex, engine::Vec2(x, 0));
    }
  }
  GameHelper::logCrash("Rummy card", "process touch end 4");
  // No dragged card and no drop place: the gap opened during the drag closes.
  table->redrawHandCards(-1, -1);
  const Card back(CARD_VALUE_BACK, CARD_SUIT_NONE);
  table->setDeckCard(&back);
  GameHelper::logCrash("Rummy card", "process touch end 5");
  // The new hand sprite has replaced this one. The parent is tested because clearing the face-up
  // card may already have removed it.
  if (getParent()) removeFromParent();
}
