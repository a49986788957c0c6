#pragma once
// PickAndThrowCardHelpLayer: the animated help that shows, on a mock table, a
// finger picking the top card of the closed deck (type 1, followed by the
// face-up pick, type 2) or throwing the last hand card to the face-up place
// (type 3); a blinking note names each demonstration; the ending screen
// (type 0) closes the help 1.0 s later. Nothing reaches the server or a real
// table: every card is made here.
//
// Main thread; timing by the engine's actions and scheduler. The caller adds
// it (the learn menu with tag 583); the demonstration starts when it enters
// the stage. It swallows every touch; every key release is marked handled and
// the back key closes it at once. When destroyed it clears the learn menu's
// hold on the orientation (resetTableOrientationState) and lets the lobby
// restore its orientation.
//
// Owns every card it makes (hand and script cards); they go when the screen
// is rebuilt and when it leaves the stage. Node tags: 50 wild card, 51 deck,
// 52 face-up card, 53 declare place, 60 + i hand card i (named by its card
// picture), 99 drawn card, 100 tap circle, 101 finger, 1383 note.

#include <memory>
#include <string>
#include <vector>

#include "Classes/model/Card.h"
#include "engine/core/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Ref;
class Sprite;
}  // namespace engine

enum AnimType { ANIM_ENDED = 0, ANIM_PICK_FROM_DECK = 1, ANIM_PICK_FROM_FLOOR = 2, ANIM_THROW_CARD = 3 };

class PickAndThrowCardHelpLayer : public engine::Layer {
 public:
  static constexpr int kDeckTag = 51;
  static constexpr int kFloorTag = 52;
  static constexpr int kFirstHandTag = 60;
  static constexpr int kDrawnTag = 99;
  static constexpr int kCircleTag = 100;
  static constexpr int kFingerTag = 101;
  static constexpr int kNoteTag = 1383;

  static PickAndThrowCardHelpLayer* CreatePickAndThrowCardHelpLayer(AnimType type);
  ~PickAndThrowCardHelpLayer() override;
  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "PickAndThrowCardHelpLayer"; }

  void setAnimType(AnimType type);
  AnimType getAnimType() const { return animType_; }
  void showPickFromDeckAnimation() { setAnimType(ANIM_PICK_FROM_DECK); }
  void showThrowCardAnimation() { setAnimType(ANIM_THROW_CARD); }
  void backButtonPressed(engine::Ref* sender);
  void animationEndCalled(float dt);
  // The hand's cards in order (borrowed; valid until the next step).
  std::vector<const Card*> handCardsForTesting() const;

 private:
  PickAndThrowCardHelpLayer() = default;
  void reset();
  void setStuffForAnimation();
  void showTable();
  void showDeckCard_WildCard_FloorCard_DeclareSprite();
  void arrangeCards();
  void redrawCards();
  void showNote(const std::string& text, bool blink);
  void hideNote();
  void removeItemsWithTemporaryItemTag();
  void showFingerSprite();
  void showTapAnimationAtPoint(const engine::Vec2& point);
  void start_Animation();
  void moveFingerToDeckAndSelectCard();
  void moveFingerToFloorCardAndSelect();
  void moveFingerToLastCardAndDragItToTable();
  void dragFingerWithSprite(engine::Sprite* sprite);
  void calback2Handler();

  AnimType animType_ = ANIM_ENDED;
  engine::Size visibleSize_;
  std::vector<std::unique_ptr<Card>> handCards_;
  std::unique_ptr<Card> deckCard_;
  std::unique_ptr<Card> floorCard_;
  Card* throwCard_ = nullptr;  // one of handCards_
  engine::Sprite* lastCardSprite_ = nullptr;
  engine::Sprite* deckCardSprite_ = nullptr;
  engine::Sprite* floorCardSprite_ = nullptr;
  engine::Sprite* fingerSprite_ = nullptr;
  engine::Vec2 floorCardPosition_;
  engine::Vec2 fingerStartPosition_;
  engine::EventListenerTouchOneByOne* touches_ = nullptr;  // owned by the dispatcher
};
