// The card sprite: frames from the card, the joker mark, the glowing base
// and the flip over the face overlay.
#include "CardSprite.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "engine/core/Actions.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "velmo/AutoHideSprite.h"

namespace {

constexpr const char* kBackFrame = "Card_background.png";
constexpr const char* kHiddenValueFrame = "cardbg.png";
constexpr const char* kJokerMark = "jocker.png";
constexpr const char* kJokerMarkOneLine = "Joker_New.png";
constexpr const char* kHighlightBase = "card_base_highlight.png";
constexpr int kMultiLineTableType = 5;

// Guards the picture changes below: an empty name or a frame absent from the cache leaves the
// current picture in place.
bool hasFrame(const std::string& name) {
  return !name.empty() && engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

// Null without an application object or a table controller, so callers test the result before
// using it.
RummyViewController* currentController() {
  TableFace* app = TableFace::current();
  return app ? app->getTableController() : nullptr;
}

}  // namespace

CardSprite* CardSprite::create(const Card* card, bool markJoker, RummyViewController* controller,
                               const Card* wildCard) {
  if (!card) return nullptr;
  auto* sprite = new CardSprite();
  // Until autorelease is called the sprite belongs to this function, which is why a failed init
  // deletes it directly. Afterwards the caller must add it to a parent or retain it to keep it.
  if (!sprite->initWithSpriteFrameName(CardUtils::getCardName(card->getvalue(), card->getsuit()))) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  sprite->initOption(card);
  if (markJoker) sprite->addSmallJokerIfWildCard(card->getvalue(), card->getbaseVal(), controller, wildCard);
  return sprite;
}

// The sprite owns a copy, so later changes to the caller's card do not reach it, and the setters
// here do not touch the caller's card. Null clears the copy.
void CardSprite::initOption(const Card* card) { card_ = card ? std::make_unique<Card>(*card) : nullptr; }

void CardSprite::setCardGroupKey(int key) {
  if (card_) card_->setGroupKey(key);
}

void CardSprite::setDisplayFrameFromCard(const Card* card) {
  if (!card) return;
  const std::string frame = card->getvalue() == CARD_VALUE_BACK ? std::string(kHiddenValueFrame)
                                                               : CardUtils::getCardName(card->getvalue(), card->getsuit());
  if (hasFrame(frame)) setSpriteFrame(frame);
  // The stored card is replaced even when no frame was found and the old picture stayed.
  initOption(card);
}

void CardSprite::showCardFace() {
  if (!card_) return;
  // The turned-back flag is cleared before the frame lookup, so it reads face up even when the
  // back picture has to stand in for a missing face.
  card_->setisTurnedBack(false);
  const std::string face = CardUtils::getCardName(card_->getvalue(), card_->getsuit());
  if (hasFrame(face)) {
    setSpriteFrame(face);
  } else if (hasFrame(kBackFrame)) {
    setSpriteFrame(kBackFrame);
  }
}

void CardSprite::hideCardFace() {
  if (card_) card_->setisTurnedBack(true);
  if (hasFrame(kBackFrame)) setSpriteFrame(kBackFrame);
}

void CardSprite::addSmallJokerIfWildCard(int value, int code, RummyViewController* controller, const Card* wildCard) {
  // Without a wild card neither test below runs. With one, an equal value is enough on any table,
  // while the controller's own wild test counts only on tables of type 5.
  if (!wildCard) return;
  RummyViewController* current = currentController();
  const bool wildOnMultiLineTable =
      current && current->getTableType() == kMultiLineTableType && current->isWildCard(value, code);
  if (wildOnMultiLineTable || wildCard->getvalue() == value) addJoker();
}

void CardSprite::addJoker() {
  RummyViewController* current = currentController();
  const bool oneLine = current && !current->isItMultiLineCardsRummy() && current->getTableType() == kMultiLineTableType;
  engine::Sprite* mark = engine::Sprite::create(oneLine ? kJokerMarkOneLine : kJokerMark);
  // Only the one-line picture has a fallback; if no picture loads, the card simply stays unmarked.
  if (!mark && oneLine) mark = engine::Sprite::create(kJokerMark);
  if (!mark) return;
  mark->setScale(0.9f);
  // Anchored by its top right corner just inside the card's: on a card of 100 by 140 that corner
  // lands at (96, 138.6).
  mark->setAnchorPoint(engine::Vec2(1, 1));
  const engine::Rect box = getBoundingBox();
  mark->setPosition(0.96f * box.size.width, 0.99f * box.size.height);
  addChild(mark);
}

void CardSprite::addBaseHighlightIfValueCard(int value, int code, int suit, bool tableTimer,
                                             RummyViewController* controller) {
  TableFace* app = TableFace::current();
  if (!controller || !app || controller->getTableType() != kMultiLineTableType) return;
  if (!controller->isValueCard(value, code, suit)) return;
  // The glow time is read from the application at each call, with separate settings for cards on
  // the table and in the hand. Zero or less adds no glow.
  addHighlightedBaseToCard(
      static_cast<float>(tableTimer ? app->getTableValueCardsGlowTimer() : app->getHandValueCardsGlowTimer()));
}

void CardSprite::addHighlightedBaseToCard(float seconds) {
  if (seconds <= 0) return;
  AutoHideSprite* base = AutoHideSprite::create(kHighlightBase);
  if (!base) return;
  base->setDelayTime(seconds);
  base->setVisible(true);
  base->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Rect box = getBoundingBox();
  base->setPosition(box.size.width / 2, box.size.height / 2);
  addChild(base);
}

// ---- The face overlay and the flip ----

void CardSprite::setNewCard(const Card* card) {
  // An equal card returns early, so setting the same card again adds no second overlay.
  if (!card || (card_ && card_->isEqualTo(card))) return;
  initOption(card);
  if (CardUtils::getCardName(card_->getvalue(), card_->getsuit()).empty()) return;
  const float rotation = getRotation();
  const float scaleX = getScaleX();
  const float scaleY = getScaleY();
  const engine::Vec2 anchor = getAnchorPoint();
  // Rotation, scale and anchor are neutralised while the overlay is placed, because the bounding
  // box includes them but child positions do not. A card of 100 by 140 at scale 0.8 would measure
  // 80 by 112 and centre the overlay at (40, 56) instead of (50, 70). The saved values must be put
  // back afterwards.
  setRotation(0);
  setScale(1.0f);
  setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  const engine::Rect box = getBoundingBox();
  if (CardSprite* overlay = CardSprite::create(card_.get(), false, nullptr, nullptr)) {
    addChild(overlay, kFaceOverlayZOrder, kFaceOverlayTag);
    // The overlay starts hidden over the unchanged base picture; showValue reveals it during the
    // flip.
    overlay->setVisible(false);
    overlay->setScale(1.0f);
    overlay->setRotation(0);
    overlay->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    overlay->setPosition(box.size.width / 2, box.size.height / 2);
  }
  setRotation(rotation);
  setScale(scaleX, scaleY);
  setAnchorPoint(anchor);
}

// Takes two seconds: the sprite narrows to zero width, the overlay is hidden while the card is
// edge-on and the change cannot be seen, then it widens to -1, which leaves it mirrored. The
// scales are absolute values, not multiples of the current scale.
void CardSprite::flipToHideValue() {
  runAction(engine::Sequence::create(engine::EaseIn::create(engine::ActionTween::create(1.0f, "scaleX", 1, 0), 2.0f),
                                     engine::CallFunc::create([this] { hideValue(); }),
                                     engine::EaseExponentialOut::create(engine::ActionTween::create(1.0f, "scaleX", 0, -1))));
}

void CardSprite::flipToShowValue() {
  // The first second runs straight through zero to -1, so the overlay appears while the sprite is
  // mirrored; the second half brings it back to 1, where the face reads the right way round.
  runAction(engine::Sequence::create(engine::EaseIn::create(engine::ActionTween::create(1.0f, "scaleX", 1, -1), 2.0f),
                                     engine::CallFunc::create([this] { showValue(); }),
                                     engine::EaseExponentialOut::create(engine::ActionTween::create(1.0f, "scaleX", -1, 1))));
}

void CardSprite::hideValue() {
  // Without an overlay, that is before setNewCard has added one, this does nothing and the flip
  // just turns the base picture.
  if (engine::Node* overlay = getChildByTag(kFaceOverlayTag)) overlay->setVisible(false);
}

void CardSprite::showValue() {
  if (engine::Node* overlay = getChildByTag(kFaceOverlayTag)) overlay->setVisible(true);
}

// ActionTween changes nothing itself; it hands each step's value to this method. The key must
// match the string used in the two flips, or they would run without any visible turn.
void CardSprite::updateTweenAction(float value, const std::string& key) {
  if (key == "scaleX") setScaleX(value);
}
