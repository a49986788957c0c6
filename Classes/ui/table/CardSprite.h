#pragma once
// CardSprite: the picture of one card on the table screens. An engine sprite
// showing the card's face (or its back) that keeps its own copy of the card,
// can wear a small joker mark when the card is wild, glow on a highlighted
// base for a while, and flip over a face overlay (child 100).
//
// Main thread only. The held card is the sprite's own copy (a sprite made by
// create always holds one); callers keep what they pass in. The node tree
// owns the sprite.

#include <memory>
#include <string>

#include "Classes/model/Card.h"
#include "engine/core/ActionAnimate.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"

class RummyViewController;

class CardSprite : public engine::Sprite, public engine::ActionTweenDelegate {
 public:
  static constexpr int kFaceOverlayTag = 100;
  static constexpr int kFaceOverlayZOrder = 100;

  CardSprite() = default;
  ~CardSprite() override = default;

  // A sprite showing the card's frame, autoreleased, or null when the frame
  // is missing. With markJoker, the joker mark when the card is wild (see
  // addSmallJokerIfWildCard). The card, controller and wild card stay the caller's.
  static CardSprite* create(const Card* card, bool markJoker, RummyViewController* controller, const Card* wildCard);

  // Holds a copy of the card in place of the held one.
  void initOption(const Card* card);
  // The held card, or null (the sprite keeps it).
  Card* card() const { return card_.get(); }
  int getCardGroupKey() const { return card_ ? card_->getGroupKey() : -1; }
  void setCardGroupKey(int key);
  // "cardbg.png" for a card of value 14, else the card's face; then holds a copy.
  void setDisplayFrameFromCard(const Card* card);
  void showCardFace();
  void hideCardFace();
  // The joker mark when a wild card is given and either the current table
  // (21 cards) rates the card wild or the wild card has the card's value.
  void addSmallJokerIfWildCard(int value, int code, RummyViewController* controller, const Card* wildCard);
  void addJoker();
  // A base that glows for that many seconds (nothing for 0 or less).
  void addHighlightedBaseToCard(float seconds);
  // On a 21-card table, the glowing base of a value card of the
  // controller's table, for the table's glow time when `tableTimer` is set,
  // else the hand's; nothing without a controller or for any other card.
  void addBaseHighlightIfValueCard(int value, int code, int suit, bool tableTimer, RummyViewController* controller);

  // ---- The face overlay and the flip ----
  void setNewCard(const Card* card);
  bool canFlip() const { return getChildByTag(kFaceOverlayTag) != nullptr; }
  void flipToHideValue();
  void flipToShowValue();
  void hideValue();
  void showValue();

  // The flips tween "scaleX".
  void updateTweenAction(float value, const std::string& key) override;

 private:
  std::unique_ptr<Card> card_;
};
