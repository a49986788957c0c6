// PickAndThrowCardHelpLayer: the mock table and the three scripted demonstrations.
#include "PickAndThrowCardHelpLayer.h"

#include <new>
#include <utility>

#include "Classes/app/TutorialFace.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/ScreenContext.h"
#include "HelpHooks.h"
#include "HelpScreenWidgets.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kCrumbKey = "PickAndThrowCardHelpLayer";
constexpr const char* kEndTimer = "PickAndThrowCardHelpLayer.end";

// Wraps one scripted action so that every step in this file reports under the same crumb key, with
// one text for before the body and one for after it.
engine::FiniteTimeAction* step(const char* before, const char* after, std::function<void()> body) {
  return help::crumbStep(kCrumbKey, before, after, std::move(body));
}

using help::sequence;

// The ended case leaves the switch and shares the last return with any value outside the enum, so
// the result is never null.
const char* noteFor(AnimType type) {
  switch (type) {
    case ANIM_PICK_FROM_DECK:
      return "Picking a card from card deck.";
    case ANIM_PICK_FROM_FLOOR:
      return "Picking a card from table floor.";
    case ANIM_THROW_CARD:
      return "Throwing a card from hand.";
    case ANIM_ENDED:
      break;
  }
  return "Animation Ended. Please go back.";
}

// The same string serves as picture file and as node name, so a card sprite can be identified by
// its name.
std::string cardPicture(const Card& card) { return CardUtils::getCardName(card.getvalue(), card.getsuit()); }

}  // namespace

// Only stores the type: nothing is drawn until onEnter, because the layout needs the visible size
// read there. Returns null when allocation or initialisation fails.
PickAndThrowCardHelpLayer* PickAndThrowCardHelpLayer::CreatePickAndThrowCardHelpLayer(AnimType type) {
  auto* layer = help::initialised(new (std::nothrow) PickAndThrowCardHelpLayer());
  if (!layer) return nullptr;
  layer->animType_ = type;
  return layer;
}

// The orientation hold is cleared before the lobby is asked to update its orientation. Both hooks
// are optional, so each is tested before it is called.
PickAndThrowCardHelpLayer::~PickAndThrowCardHelpLayer() {
  if (TutorialFace* current = TutorialFace::current()) current->resetTableOrientationState();
  const HelpHooks& hooks = HelpHooks::get();
  if (hooks.lobbyShown && hooks.lobbyShown() && hooks.updateOrientation) hooks.updateOrientation();
}

// The sizes must be set before setAnimType, which lays out the whole table from them. Entering the
// stage again restarts from the stored type, which may have moved on since creation: a deck
// demonstration left during its second half resumes as the floor pick.
void PickAndThrowCardHelpLayer::onEnter() {
  Layer::onEnter();
  visibleSize_ = ScreenContext::visibleSize();
  setContentSize(visibleSize_);
  setAnimType(animType_);
  help::onBackKey(this, [this] { backButtonPressed(nullptr); });
}

// The dispatcher owns the touch listener, so once this layer's listeners are removed the pointer
// has to be dropped too. throwCard_ points into handCards_ and is cleared along with it.
void PickAndThrowCardHelpLayer::onExit() {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  touches_ = nullptr;
  handCards_.clear();
  throwCard_ = nullptr;
  deckCard_.reset();
  floorCard_.reset();
  Layer::onExit();
}

std::vector<const Card*> PickAndThrowCardHelpLayer::handCardsForTesting() const {
  std::vector<const Card*> cards;
  for (const auto& card : handCards_) cards.push_back(card.get());
  return cards;
}

// Rebuilds the whole screen for one demonstration and is also how the script advances. The type is
// stored first because the note's height and the script both read it. Started with the deck pick,
// the help runs about 17 seconds: 8 for the deck, 8 for the floor, 1 for the ending.
void PickAndThrowCardHelpLayer::setAnimType(AnimType type) {
  animType_ = type;
  reset();
  engine::Sprite* background = help::picture("GameLayerBackground.jpg");
  const engine::Size size = background->getContentSize();
  // Stretches each axis on its own to fill the screen: a 1024 x 768 picture on a 2048 x 1152
  // screen gets scales 2 and 1.5. The test avoids dividing by zero when the picture has no size.
  if (size.width > 0 && size.height > 0) {
    background->setScale(visibleSize_.width / size.width, visibleSize_.height / size.height);
  }
  background->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  addChild(background, 0);
  if (type != ANIM_ENDED) {
    setStuffForAnimation();
    return;
  }
  showNote(noteFor(ANIM_ENDED), false);
  // Has to come after reset(), which unschedules every callback of this layer.
  schedule([this](float dt) { animationEndCalled(dt); }, 1.0f, kEndTimer);
}

// Returns the layer to an empty state: children, actions and timers go first, then the cards, and
// the raw sprite pointers are nulled because their nodes were just removed. Only the touch
// listener is replaced; other listeners registered on this layer stay in place.
void PickAndThrowCardHelpLayer::reset() {
  removeAllChildrenWithCleanup(true);
  stopAllActions();
  unscheduleAllCallbacks();
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  if (touches_) events->removeEventListener(touches_);
  touches_ = engine::EventListenerTouchOneByOne::create();
  touches_->setSwallowTouches(true);
  // The point is converted to this layer's own space, so the rectangle starts at 0, 0 wherever the
  // layer sits. Returning true claims the touch, and with swallowing on it goes no further.
  touches_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point);
  };
  events->addEventListenerWithSceneGraphPriority(touches_, this);
  touches_->setEnabled(true);
  events->setEnabled(true);
  handCards_.clear();
  throwCard_ = nullptr;
  deckCard_.reset();
  floorCard_.reset();
  deckCardSprite_ = nullptr;
  floorCardSprite_ = nullptr;
  lastCardSprite_ = nullptr;
  fingerSprite_ = nullptr;
}

// The two script cards must exist before their sprites are built, since the pictures are named
// from them. The finger starts near the lower right: on a 1000 x 500 layer, at 950, 100. The 3
// second wait runs on the layer itself, so reset() cancels a demonstration that has not yet begun.
void PickAndThrowCardHelpLayer::setStuffForAnimation() {
  showTable();
  deckCard_ = std::make_unique<Card>(CARD_VALUE_ACE, CARD_SUIT_SPADE);
  floorCard_ = std::make_unique<Card>(CARD_VALUE_ACE, CARD_SUIT_HEART);
  showDeckCard_WildCard_FloorCard_DeclareSprite();
  showNote(noteFor(animType_), true);
  arrangeCards();
  fingerStartPosition_ = engine::Vec2(0.95f * getContentSize().width, 0.2f * getContentSize().height);
  showFingerSprite();
  runAction(sequence({engine::DelayTime::create(3.0f), engine::CallFunc::create([this] { start_Animation(); })}));
}

// A missing table picture is tolerated: the cards are then shown straight on the background.
// Z-order 2 keeps the table below the cards, which start at 50.
void PickAndThrowCardHelpLayer::showTable() {
  engine::Sprite* table = engine::Sprite::create("Quan-drelo-Game_Table.png");
  if (!table) return;
  table->setPosition(0.5f * visibleSize_.width, 0.55f * visibleSize_.height);
  addChild(table, 2);
}

// Each tag here doubles as the z-order. The wild card at 50 therefore lies under the deck at 51
// and shows only where its tilt carries it past the deck, and the drawn card at 99 passes over the
// hand, which starts at 60.
void PickAndThrowCardHelpLayer::showDeckCard_WildCard_FloorCard_DeclareSprite() {
  const engine::Vec2 centre(0.5f * visibleSize_.width, 0.55f * visibleSize_.height);
  engine::Sprite* deck = help::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
  deck->setPosition(centre);
  addChild(deck, kDeckTag, kDeckTag);
  engine::Sprite* wild = help::picture(CardUtils::getCardName(CARD_VALUE_KING, CARD_SUIT_HEART));
  wild->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  const engine::Rect box = deck->getBoundingBox();
  wild->setPosition(box.getMinX(), box.getMinY());
  wild->setRotation(-35);
  addChild(wild, 50, 50);
  deckCardSprite_ = help::picture(cardPicture(*deckCard_));
  deckCardSprite_->setName(cardPicture(*deckCard_));
  deckCardSprite_->setPosition(centre);
  // The drawn card waits hidden on the deck until the finger arrives and
  // moveFingerToDeckAndSelectCard reveals it.
  deckCardSprite_->setVisible(false);
  addChild(deckCardSprite_, kDrawnTag, kDrawnTag);
  floorCardPosition_ = engine::Vec2(0.75f * visibleSize_.width, 0.55f * visibleSize_.height);
  floorCardSprite_ = help::picture(cardPicture(*floorCard_));
  floorCardSprite_->setName(cardPicture(*floorCard_));
  floorCardSprite_->setPosition(floorCardPosition_);
  addChild(floorCardSprite_, kFloorTag, kFloorTag);
  engine::Sprite* declare = help::picture("tap_to_declare.png");
  declare->setPosition(0.25f * visibleSize_.width, 0.55f * visibleSize_.height);
  addChild(declare, 53, 53);
}

void PickAndThrowCardHelpLayer::arrangeCards() {
  static const std::pair<int, CardSuit> kHand[] = {
      {10, CARD_SUIT_CLUB}, {11, CARD_SUIT_CLUB},  {12, CARD_SUIT_CLUB},    {13, CARD_SUIT_CLUB}, {4, CARD_SUIT_CLUB},
      {4, CARD_SUIT_DIAMOND}, {4, CARD_SUIT_HEART}, {4, CARD_SUIT_SPADE},  {5, CARD_SUIT_SPADE},  {6, CARD_SUIT_SPADE},
      {0, CARD_SUIT_NONE},  {8, CARD_SUIT_SPADE},  {9, CARD_SUIT_SPADE},
  };
  handCards_.clear();
  for (const auto& [value, suit] : kHand) handCards_.push_back(std::make_unique<Card>(CardValue(value), suit));
  // Borrows the last of the 13 cards, the 9 of spades. Each card has its own heap allocation, so
  // the pointer survives growth of the vector but not removal of that card.
  throwCard_ = handCards_.back().get();
  redrawCards();
}

// Rebuilds the hand's sprites from handCards_, so it has to be called after every change to the
// hand. It clears tags 60 to 98; the hand holds at most 14 cards, which use 60 to 73. With an
// empty hand lastCardSprite_ stays null.
void PickAndThrowCardHelpLayer::redrawCards() {
  for (int tag = kFirstHandTag; tag < kDrawnTag; ++tag) {
    if (getChildByTag(tag)) removeChildByTag(tag, true);
  }
  lastCardSprite_ = nullptr;
  float stepWidth = 0;
  for (std::size_t i = 0; i < handCards_.size(); ++i) {
    engine::Sprite* sprite = help::picture(cardPicture(*handCards_[i]));
    sprite->setName(cardPicture(*handCards_[i]));
    sprite->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setScale(0.9f);
    // The first card sets the spacing for all, at 60 percent of its scaled width cut to a whole
    // number. A picture 100 wide is 90 at scale 0.9, giving a step of 54 and cards at x 2, 56, 110
    // and so on.
    if (i == 0) stepWidth = static_cast<float>(static_cast<int>(0.6f * sprite->getBoundingBox().size.width));
    sprite->setPosition(static_cast<float>(i) * stepWidth + 2, 1);
    const int tag = kFirstHandTag + static_cast<int>(i);
    addChild(sprite, tag, tag);
    lastCardSprite_ = sprite;
  }
}

// Replaces the current note, except that an empty text leaves it standing. Texts over 45 bytes get
// the smaller font; the notes from noteFor have at most 32 and use 25.
void PickAndThrowCardHelpLayer::showNote(const std::string& text, bool blinking) {
  if (text.empty()) return;
  removeItemsWithTemporaryItemTag();
  engine::Sprite* note = help::picture("table_notification.png");
  engine::Label* label = help::label(text, help::kFont, text.size() <= 45 ? 25.0f : 20.0f, engine::Color4B(255, 255, 255, 255));
  label->setName(text);
  label->setPosition(note->getContentSize().width / 2, note->getContentSize().height / 2);
  note->addChild(label);
  note->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
  const float y = animType_ == ANIM_ENDED ? 0.45f : 0.87f;
  note->setPosition(0.5f * visibleSize_.width, y * visibleSize_.height);
  addChild(note, kNoteTag, kNoteTag);
  if (blinking) note->runAction(help::blink());
}

void PickAndThrowCardHelpLayer::hideNote() { removeItemsWithTemporaryItemTag(); }

// Loops because a lookup by tag yields one child at a time, and several could carry the note's
// tag.
void PickAndThrowCardHelpLayer::removeItemsWithTemporaryItemTag() {
  while (getChildByTag(kNoteTag)) removeChildByTag(kNoteTag, true);
}

void PickAndThrowCardHelpLayer::showFingerSprite() {
  fingerSprite_ = help::picture("finger.png");
  // Anchored at the middle of its top edge, so that point of the picture, not its centre, lands on
  // each target.
  fingerSprite_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  fingerSprite_->setPosition(fingerStartPosition_);
  addChild(fingerSprite_, kFingerTag, kFingerTag);
}

void PickAndThrowCardHelpLayer::showTapAnimationAtPoint(const engine::Vec2& point) {
  help::tapCircle(this, point, 0.5f, kCrumbKey, "Crash Check 1", "Crash Check 2");
}

void PickAndThrowCardHelpLayer::start_Animation() {
  switch (animType_) {
    case ANIM_PICK_FROM_DECK:
      moveFingerToDeckAndSelectCard();
      break;
    case ANIM_PICK_FROM_FLOOR:
      moveFingerToFloorCardAndSelect();
      break;
    case ANIM_THROW_CARD:
      moveFingerToLastCardAndDragItToTable();
      break;
    case ANIM_ENDED:
      break;
  }
}

// First half of the deck script: one second to reach the deck, then the drawn card appears raised
// by 20, and a second later the drag begins. The steps run on the finger, so removing the finger
// ends the script.
void PickAndThrowCardHelpLayer::moveFingerToDeckAndSelectCard() {
  engine::Node* deck = getChildByTag(kDeckTag);
  if (!deck || !fingerSprite_ || !deckCardSprite_) return;
  const engine::Vec2 centre = deck->getPosition();
  fingerSprite_->runAction(sequence({
      engine::MoveTo::create(1.0f, centre),
      step("Check Crash 9", "Check Crash 10",
           [this, centre] {
             deckCardSprite_->setVisible(true);
             showTapAnimationAtPoint(centre);
             deckCardSprite_->setPosition(centre.x, centre.y + 20);
           }),
      engine::DelayTime::create(1.0f),
      step("Check Crash 11", "Check Crash 12", [this] { dragFingerWithSprite(deckCardSprite_); }),
  }));
}

void PickAndThrowCardHelpLayer::moveFingerToFloorCardAndSelect() {
  if (!floorCardSprite_ || !fingerSprite_) return;
  const engine::Vec2 centre = floorCardSprite_->getPosition();
  fingerSprite_->runAction(sequence({
      engine::MoveTo::create(1.0f, centre),
      step("Check Crash 13", "Check Crash 14",
           [this, centre] {
             showTapAnimationAtPoint(centre);
             floorCardSprite_->setPosition(centre.x, centre.y + 20);
           }),
      engine::DelayTime::create(1.0f),
      step("Check Crash 15", "Check Crash 16", [this] { dragFingerWithSprite(floorCardSprite_); }),
  }));
}

// Hand cards are anchored at their lower left corner, so the target is that corner raised by 20:
// moving the card there lifts it without a sideways shift.
void PickAndThrowCardHelpLayer::moveFingerToLastCardAndDragItToTable() {
  if (!lastCardSprite_ || !fingerSprite_) return;
  const engine::Rect box = lastCardSprite_->getBoundingBox();
  const engine::Vec2 target(box.getMinX(), box.getMinY() + 20);
  fingerSprite_->runAction(sequence({
      engine::MoveTo::create(1.0f, target),
      step("Check Crash 5", "Check Crash 6",
           [this, target] {
             showTapAnimationAtPoint(target);
             lastCardSprite_->setPosition(target);
           }),
      engine::DelayTime::create(1.0f),
      step("Check Crash 7", "Check Crash 8",
           [this] {
             // The anchor moves to the centre without moving the picture.
             const engine::Rect shown = lastCardSprite_->getBoundingBox();
             // The drag moves a sprite by its anchor, and the floor place is a centre point, so
             // the card needs a centred anchor to land squarely. A box of 90 x 120 at 650, 21
             // gives the new position 695, 81.
             lastCardSprite_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
             lastCardSprite_->setPosition(shown.getMidX(), shown.getMidY());
             dragFingerWithSprite(lastCardSprite_);
           }),
  }));
}

// Second half of every script. Finger and card start from the same point and take one second to
// the same target, so they appear to move together. The hand is updated after another second, and
// the result stays visible for one more before the next screen.
void PickAndThrowCardHelpLayer::dragFingerWithSprite(engine::Sprite* sprite) {
  if (!sprite || !fingerSprite_) return;
  fingerSprite_->setPosition(sprite->getPosition());
  engine::Vec2 target = floorCardPosition_;
  if (animType_ != ANIM_THROW_CARD && lastCardSprite_) {
    const engine::Rect last = lastCardSprite_->getBoundingBox();
    // A picked card goes just right of the hand: with the last card at 650, 1 and measuring 90 x
    // 120, the target is 740, 61.
    target = engine::Vec2(lastCardSprite_->getPositionX() + last.size.width, lastCardSprite_->getPositionY() + last.size.height / 2);
  }
  sprite->runAction(engine::MoveTo::create(1.0f, target));
  // The deck pick leads on to the floor pick; the floor pick and the throw both lead to the
  // ending. setAnimType is the last step because it removes the finger that runs this sequence.
  const AnimType next = animType_ == ANIM_PICK_FROM_DECK ? ANIM_PICK_FROM_FLOOR : ANIM_ENDED;
  fingerSprite_->runAction(sequence({
      engine::MoveTo::create(1.0f, target),
      step("Check Crash 1", "Check Crash 2", [this, target] { showTapAnimationAtPoint(target); }),
      engine::DelayTime::create(1.0f),
      engine::CallFunc::create([this] { calback2Handler(); }),
      engine::DelayTime::create(1.0f),
      step("Check Crash 3", "Check Crash 4", [this, next] { setAnimType(next); }),
  }));
}

// Applies the finished move to the hand and redraws it: a pick makes 14 cards, a throw 12. The
// change lasts only until the next setAnimType, which deals the 13 cards afresh.
void PickAndThrowCardHelpLayer::calback2Handler() {
  switch (animType_) {
    case ANIM_PICK_FROM_DECK:
      // Moving the card out leaves deckCard_ null, so it cannot be added twice.
      if (deckCard_) handCards_.push_back(std::move(deckCard_));
      if (deckCardSprite_) deckCardSprite_->removeFromParentAndCleanup(true);
      deckCardSprite_ = nullptr;
      break;
    case ANIM_PICK_FROM_FLOOR:
      if (floorCard_) handCards_.push_back(std::move(floorCard_));
      if (floorCardSprite_) floorCardSprite_->removeFromParentAndCleanup(true);
      floorCardSprite_ = nullptr;
      break;
    case ANIM_THROW_CARD: {
      if (!throwCard_) break;
      if (floorCardSprite_) floorCardSprite_->removeFromParentAndCleanup(true);
      // The new face-up picture is made before the card is erased below, since erasing destroys
      // the card throwCard_ points to.
      floorCardSprite_ = help::picture(cardPicture(*throwCard_));
      floorCardSprite_->setName(cardPicture(*throwCard_));
      floorCardSprite_->setPosition(floorCardPosition_);
      addChild(floorCardSprite_, kFloorTag, kFloorTag);
      if (lastCardSprite_) lastCardSprite_->removeFromParentAndCleanup(true);
      lastCardSprite_ = nullptr;
      for (auto it = handCards_.begin(); it != handCards_.end(); ++it) {
        // Compares addresses, not values, so exactly the chosen card goes even if the hand held an
        // equal one.
        if (it->get() == throwCard_) {
          handCards_.erase(it);
          break;
        }
      }
      throwCard_ = nullptr;
      break;
    }
    case ANIM_ENDED:
      break;
  }
  redrawCards();
  if (fingerSprite_) fingerSprite_->setPosition(fingerStartPosition_);
}

void PickAndThrowCardHelpLayer::animationEndCalled(float) {
  // Stops the timer so that the close runs once.
  unschedule(kEndTimer);
  backButtonPressed(nullptr);
}

void PickAndThrowCardHelpLayer::backButtonPressed(engine::Ref*) {
  // Leaving the parent may drop the last reference; this one keeps the layer alive until the
  // method returns.
  engine::RefPtr<PickAndThrowCardHelpLayer> hold(this);
  removeFromParentAndCleanup(true);
}
