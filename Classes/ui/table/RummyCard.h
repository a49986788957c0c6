#pragma once
// RummyCard: the card sprite the player touches on the table screen: every
// card of my hand, the face-up card (1150), the closed-deck card offered on
// my turn (1384) and the cards flying to the seats while dealing. It keeps
// its hand index, the index a drag returns it to, and its group, and it
// turns touches into the player's actions: selecting, reordering the hand by
// dragging, picking, dropping a picked card into the hand, throwing, and
// declaring by a drop on the declare deck. Every action goes to the table
// controller (or to the game layer for what is only drawn); the card never
// sends anything itself.
//
// Main thread only. The node tree owns the card; the controller is borrowed
// (the application owns it) and may be null. Its touch listener lives while
// the card is in the scene.

#include <string>

#include "Classes/app/TableScreenHooks.h"
#include "Classes/ui/table/CardSprite.h"
#include "engine/core/Types.h"

class GamePlayLayer;
class RummyViewController;
namespace engine {
class Event;
class Touch;
}  // namespace engine

class RummyCard : public CardSprite, public TableHandCard {
 public:
  static constexpr int kPickFlightTag = 101;

  // The sprite for the card (copied), autoreleased, or null when the card has
  // no picture. valueBase: the glowing base of a value card on 21-card
  // tables, with the table's timer when tableTimer (else the hand's);
  // noJokerMark: no small joker on a wild card.
  static RummyCard* create(const Card* card, RummyViewController* controller, bool valueBase, bool tableTimer,
                           bool noJokerMark);
  ~RummyCard() override;

  // TableHandCard
  Card getCard() const override;
  int getHolderKey() const override { return holderKey; }

  void setHolderKey(int key) { holderKey = key; }
  // The group key of the held card and the holder key together.
  void setKeys(int key) {
    setCardGroupKey(key);
    holderKey = key;
  }
  void setIndex(int value) { index = value; }
  int getIndex() const { return index; }
  void setReplaceIndex(int value) { replaceIndex = value; }
  int getReplaceIndex() const { return replaceIndex; }
  // A touch on this card is in progress (cleared on every end and cancel).
  bool isMoving() const { return moving; }

  void onEnter() override;
  void onExit() override;

  // The touch handlers (public for the table screen's tests of the state machine).
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  // Whether the card is one of my hand's (tag 1100 .. 1100 + count - 1).
  bool cardFromHand() const;
  // The hand index a card dropped at the point lands on.
  int getAppropriateIndexForEndPosition(const engine::Vec2& point) const;
  // The hand gate: 13, or 21 in the two-lane layout.
  int getNumberOfCardsByGameMode() const;
  void addHighlightedBaseToCard(float seconds) { CardSprite::addHighlightedBaseToCard(seconds); }
  void addGlowTimerIfPickedCardIsValueCard();
  // A picked card flies to that hand index and joins the hand there.
  void processTouchEndForPickCard(int dropIndex);

 private:
  RummyCard() = default;
  GamePlayLayer* layer() const;
  bool groupingOn() const;
  bool twoLane() const;
  float laneLift() const;
  float cardHeight() const;
  bool containsTouchLocation(engine::Touch* touch) const;
  void positionAccordingToTouch(engine::Touch* touch);
  engine::Vec2 touchPoint(engine::Touch* touch) const;
  bool acceptTableCard();
  void arrangePlayerHandCardsToMakeRoomForNewCard(int tag);
  void finishHandDrag();
  void rearrangeAndCheckIfUserThrowCard(const std::string& holderKeyText);
  void checkIfUserThrowCardDirectlyFromTableOrDeck();
  bool isCardThrownOnDeclareDeckToDeclare();
  bool checkIfUserThrowCardOnTable();
  engine::Node* getPickedDeckCardOrTableCard() const;
  void landPickedCard(int dropIndex, float xBefore, int countAtDrop);
  void touchEnded(engine::Touch* touch);

  engine::Vec2 positionAtTouchBegan;
  int index = 0;
  int replaceIndex = 0;
  int holderKey = -1;
  engine::Vec2 touchStartLocation;
  bool hasMoved = false;
  RummyViewController* rummyViewController = nullptr;
  bool moving = false;
  bool liftedThisTouch = false;
  bool glowStarted = false;
};
