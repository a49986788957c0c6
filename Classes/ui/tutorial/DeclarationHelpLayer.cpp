// DeclarationHelpLayer: the mock hand, the group blocks and the scripted grouping.
#include "DeclarationHelpLayer.h"

#include <algorithm>
#include <new>
#include <utility>

#include "Classes/app/TutorialFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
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

constexpr const char* kCrumbKey = "DeclarationHelpLayer";
// The timer is scheduled and unscheduled by this name, so both calls have to use the same key.
constexpr const char* kEndTimer = "DeclarationHelpLayer.end";
constexpr int kTwentyOneCardTable = 5;

// Binds the crumb key of this screen to help::crumbStep, so each chain below passes only its two
// crumb texts and the body to run.
engine::FiniteTimeAction* step(const char* before, const char* after, std::function<void()> body) {
  return help::crumbStep(kCrumbKey, before, after, std::move(body));
}

using help::sequence;

std::string pictureOf(const Card* card) { return CardUtils::getCardName(card->getvalue(), card->getsuit()); }

}  // namespace

DeclarationHelpLayer* DeclarationHelpLayer::createDeclarationHelpLayer() {
  // The nothrow form of new gives null when memory runs out instead of throwing; a null coming
  // back from help::initialised is handed on to the caller.
  auto* layer = help::initialised(new (std::nothrow) DeclarationHelpLayer());
  if (!layer) return nullptr;
  return layer;
}

DeclarationHelpLayer::~DeclarationHelpLayer() {
  if (TutorialFace* current = TutorialFace::current()) current->resetTableOrientationState();
  const HelpHooks& hooks = HelpHooks::get();
  // Either hook may be unset, so both are tested before use, and the orientation is refreshed only
  // while the lobby reports that it is shown.
  if (hooks.lobbyShown && hooks.lobbyShown() && hooks.updateOrientation) hooks.updateOrientation();
}

void DeclarationHelpLayer::onEnter() {
  Layer::onEnter();
  // The size must be set before the stage starts: the hand, the open block, the finger, the
  // buttons and the notes are all placed from getContentSize().
  setContentSize(ScreenContext::visibleSize());
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    // Returning true claims the touch, and because the listener swallows, nothing below the help
    // receives it.
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point);
  };
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  events->addEventListenerWithSceneGraphPriority(touches, this);
  touches->setEnabled(true);
  events->setEnabled(true);
  setAnimationType(DEC_ANIM_GROUPING);
  help::onBackKey(this, [this] { backButtonPressed(); });
}

void DeclarationHelpLayer::onExit() {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  // Drops the nodes and cards here, so every way of leaving the stage ends the running script, not
  // only hide().
  reset();
  Layer::onExit();
}

// Without a tutorial face or a table controller the answer is false, which selects the 13-card
// script. The answer is asked for anew at each step rather than stored, so the hand and the group
// sizes match only while the table type stays the same.
bool DeclarationHelpLayer::onTwentyOneCardTable() const {
  const TutorialFace* current = TutorialFace::current();
  const RummyViewController* table = current ? current->getTableController() : nullptr;
  return table && table->getTableType() == kTwentyOneCardTable;
}

void DeclarationHelpLayer::hide() {
  reset();
  unscheduleAllCallbacks();
  // Removal may release the last reference to this layer; the extra one keeps the object alive
  // until the function returns.
  engine::RefPtr<DeclarationHelpLayer> hold(this);
  removeFromParentAndCleanup(true);
}

// Entry point of each stage. Grouping and the end rebuild the screen through reset(), while the
// wrong-group stage returns before it, because that stage works on the blocks the grouping stage
// left behind.
void DeclarationHelpLayer::setAnimationType(DecAnimType type) {
  decAnimType_ = type;
  if (type == DEC_ANIM_WRONG_GROUP) {
    showNote("In case if you put wrong cards together...", true);
    // The pause leaves time to read the note; it also outlasts the 0.4 s in which the blocks
    // shrink into place, so the finger aims at a block at rest.
    runAction(sequence({engine::DelayTime::create(2.0f), engine::CallFunc::create([this] { startHelpAnimation(); })}));
    return;
  }
  reset();
  if (type == DEC_ANIM_GROUPING) {
    showNote("Showing grouping of cards...", true);
    setStuffForAnimation();
    return;
  }
  showNote("Animation ended. Please go back.", false);
  schedule([this](float dt) { animationEndCalled(dt); }, 0.1f, kEndTimer);
}

// Children go first: removing them with cleanup stops their actions, whose callbacks hold raw
// sprite and block pointers. The cards are freed only after the blocks that borrow them have been
// removed and the other card lists emptied. wrongGroupShown_, groupSize_ and decAnimType_ are left
// as they are.
void DeclarationHelpLayer::reset() {
  removeAllChildrenWithCleanup(true);
  stopAllActions();
  cardBlocks_.clear();
  handCards_.clear();
  handCardSprites_.clear();
  selectedCards_.clear();
  selectedCardSprites_.clear();
  ownedCards_.clear();
  // The finger was a child and is gone by now; the null makes the finger steps return early
  // instead of using the old pointer.
  fingerSprite_ = nullptr;
}

void DeclarationHelpLayer::setStuffForAnimation() {
  setBackground();
  const engine::Size size = getContentSize();
  openBlockPosition_ = engine::Vec2(0.005f * size.width, 0.5f * size.height);
  setCardsOnScreen();
  addABlock();
  // The block added above runs its callback 0.5 s later and reads this zero, so it only registers
  // itself as open and does not start picking cards. The picking starts from startHelpAnimation().
  groupSize_ = 0;
  fingerStartPosition_ = onTwentyOneCardTable() ? engine::Vec2(0.95f * size.width, 0.4f * size.height)
                                                : engine::Vec2(0.9f * size.width, 0.2f * size.height);
  showFingerSprite();
  // The 3 s wait is longer than the 0.5 s slide of the first block, so an open block is registered
  // by the time the finger looks for one.
  runAction(sequence({engine::DelayTime::create(3.0f), engine::CallFunc::create([this] { startHelpAnimation(); })}));
}

void DeclarationHelpLayer::setBackground() {
  const engine::Size visible = ScreenContext::visibleSize();
  engine::Sprite* background = help::picture("GameLayerBackground.jpg");
  const engine::Size size = background->getContentSize();
  // Stretches width and height separately to fill the screen; a picture without a size is left
  // unscaled, which avoids a division by zero.
  if (size.width > 0 && size.height > 0) background->setScale(visible.width / size.width, visible.height / size.height);
  background->setPosition(getContentSize().width / 2, getContentSize().height / 2);
  addChild(background, 0);
  engine::Sprite* back = help::picture("back.png");
  back->setPosition(back->getContentSize().width, visible.height - back->getContentSize().height);
  // Although hidden, this node is needed: resetBlocksPositions() takes the top margin of the
  // closed blocks from its height.
  back->setVisible(false);
  addChild(back, kBackTag, kBackTag);
}

void DeclarationHelpLayer::setCardsOnScreen() {
  using Code = std::pair<int, CardSuit>;
  // The order matters, because each round takes the next cards from the front of the hand. Cut as
  // 4, 3, 3, 3 this gives 10 to 13 of clubs, three fours, 4 to 6 of spades, and 8 and 9 of spades
  // with the card without a suit.
  static const std::vector<Code> kThirteen = {
      {10, CARD_SUIT_CLUB}, {11, CARD_SUIT_CLUB},  {12, CARD_SUIT_CLUB}, {13, CARD_SUIT_CLUB}, {4, CARD_SUIT_CLUB},
      {4, CARD_SUIT_DIAMOND}, {4, CARD_SUIT_HEART}, {4, CARD_SUIT_SPADE}, {5, CARD_SUIT_SPADE}, {6, CARD_SUIT_SPADE},
      {8, CARD_SUIT_SPADE}, {9, CARD_SUIT_SPADE},  {0, CARD_SUIT_NONE},
  };
  // Cut as 4, 3, 8, 6: clubs 8 to 11, hearts 3 to 5, diamonds 5 to 12, then spades 8 to 13 with
  // the card without a suit in the place of the nine.
  static const std::vector<Code> kTwentyOne = {
      {8, CARD_SUIT_CLUB},     {9, CARD_SUIT_CLUB},     {10, CARD_SUIT_CLUB},    {11, CARD_SUIT_CLUB},
      {3, CARD_SUIT_HEART},    {4, CARD_SUIT_HEART},    {5, CARD_SUIT_HEART},    {5, CARD_SUIT_DIAMOND},
      {6, CARD_SUIT_DIAMOND},  {7, CARD_SUIT_DIAMOND},  {8, CARD_SUIT_DIAMOND},  {9, CARD_SUIT_DIAMOND},
      {10, CARD_SUIT_DIAMOND}, {11, CARD_SUIT_DIAMOND}, {12, CARD_SUIT_DIAMOND}, {8, CARD_SUIT_SPADE},
      {0, CARD_SUIT_NONE},     {10, CARD_SUIT_SPADE},   {11, CARD_SUIT_SPADE},   {12, CARD_SUIT_SPADE},
      {13, CARD_SUIT_SPADE},
  };
  for (const auto& [value, suit] : onTwentyOneCardTable() ? kTwentyOne : kThirteen) {
    ownedCards_.push_back(std::make_unique<Card>(CardValue(value), suit));
    // The hand holds plain pointers; ownership stays in ownedCards_, so a card can move between
    // hand and block without being copied or freed.
    handCards_.push_back(ownedCards_.back().get());
  }
  redrawCards();
}

// Rebuilds all hand sprites from handCards_, so index i means the same card in both lists. Sprite
// pointers taken before a call are stale after it.
void DeclarationHelpLayer::redrawCards() {
  for (engine::Sprite* sprite : handCardSprites_) sprite->removeFromParentAndCleanup(true);
  handCardSprites_.clear();
  if (handCards_.empty()) {
    // An empty hand means grouping is complete. The declare button must exist before
    // moveFingerToDeclareButtonAndTapThere() looks for it by tag.
    showDeclareHandCardsButton();
    if (getChildByTag(kResetTag)) removeChildByTag(kResetTag, true);
    return;
  }
  if (getChildByTag(kDeclareTag)) removeChildByTag(kDeclareTag, true);
  float stepWidth = 0;
  for (std::size_t i = 0; i < handCards_.size(); ++i) {
    engine::Sprite* sprite = help::picture(pictureOf(handCards_[i]));
    sprite->setName(pictureOf(handCards_[i]));
    sprite->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setScale(0.8f);
    // The step is 60% of the scaled width of the first card, cut to a whole number, so neighbours
    // overlap. A card 92 wide after scaling gives 55, and the cards stand at x = 2, 57, 112 and so
    // on.
    if (i == 0) stepWidth = static_cast<float>(static_cast<int>(0.6f * sprite->getBoundingBox().size.width));
    sprite->setPosition(static_cast<float>(i) * stepWidth + 2, 5);
    // The tag is also the z-order, so each card covers part of the one to its left. 21 cards use
    // tags 60 to 80; a hand of more than 40 would run into the tap circle's tag 100.
    const int tag = kFirstHandTag + static_cast<int>(i);
    addChild(sprite, tag, tag);
    handCardSprites_.push_back(sprite);
  }
}

// Closes the blocks already there, slides a new empty one up from the bottom edge and, once it has
// arrived, starts the next round of picking.
void DeclarationHelpLayer::addABlock() {
  if (!cardBlocks_.empty()) resetBlocksPositions();
  NewCardBlockSprite* block = NewCardBlockSprite::createCardBlock("", nullptr);
  if (!block) return;
  block->setName("block");
  block->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
  block->setPosition(openBlockPosition_.x, 0);
  addChild(block, 0);
  block->runAction(sequence({
      engine::MoveTo::create(0.5f, openBlockPosition_),
      step("Check Crash 15", "Check Crash 16",
           [this, block] {
             block->setIsBlockOpen(true);
             // The block joins the list only after its slide, so getAnOpenCardBlockSprite() cannot
             // return one that is still moving.
             cardBlocks_.push_back(block);
             if (groupSize_ == 0) return;
             // Moves groupSize_ from the group just finished to the next one. At a 21-card table 4
             // falls to the last branch and gives 3, then 3 gives 8 and 8 gives 6, 21 in all.
             // Elsewhere 4 gives 3, and 3 matches no branch and stays, so 4 + 3 + 3 + 3 uses up
             // the 13 cards.
             if (onTwentyOneCardTable() && groupSize_ == 3) {
               groupSize_ = 8;
             } else if (onTwentyOneCardTable() && groupSize_ == 8) {
               groupSize_ = 6;
             } else if (groupSize_ == 4) {
               groupSize_ = 3;
             }
             selectCardSpritesAndAddToBlock(groupSize_);
           }),
  }));
}

void DeclarationHelpLayer::checkAndRemoveEmptyBlocks() {
  // Survivors are collected in a new list, so nothing is erased during the loop, and their order
  // is kept: back() is still the latest group.
  std::vector<NewCardBlockSprite*> kept;
  for (NewCardBlockSprite* block : cardBlocks_) {
    if (block->getCardsCount() > 0) {
      kept.push_back(block);
    } else {
      block->removeFromParentAndCleanup(true);
    }
  }
  cardBlocks_ = std::move(kept);
}

// Drops empty blocks and parks the rest, closed and at half size, in two columns below the top
// margin.
void DeclarationHelpLayer::resetBlocksPositions() {
  checkAndRemoveEmptyBlocks();
  // This block is made only to read the size of an empty one and is not added to the screen; 70 by
  // 130 is used if it cannot be made.
  NewCardBlockSprite* probe = NewCardBlockSprite::createCardBlock("", nullptr);
  const engine::Size empty = probe ? probe->getEmptySize() : engine::Size(70, 130);
  engine::Node* back = getChildByTag(kBackTag);
  const float margin = back ? 2 * back->getContentSize().height : 70;
  const float height = getContentSize().height;
  for (std::size_t k = 0; k < cardBlocks_.size(); ++k) {
    const float column = static_cast<float>(1 + k % 2);
    const float row = static_cast<float>(1 + k / 2);
    // With an empty size of 70 by 130, block 0 goes to x = 20 at the top margin, block 1 to x = 40
    // + 35 = 75 in the same row, and block 2 back to x = 20, 65 + 20 = 85 lower.
    const engine::Vec2 place(20 * column + (empty.width / 2) * (column - 1), height - margin - (empty.height / 2 + 20) * (row - 1));
    NewCardBlockSprite* block = cardBlocks_[k];
    block->runAction(engine::MoveTo::create(0.4f, place));
    block->runAction(engine::ScaleTo::create(0.4f, 0.5f));
    block->setIsBlockOpen(false);
  }
}

// At most one block is expected to be open, since addABlock() and processTheBlock() close the
// others before opening one.
NewCardBlockSprite* DeclarationHelpLayer::getAnOpenCardBlockSprite() const {
  for (NewCardBlockSprite* block : cardBlocks_) {
    if (block->isBlockOpen()) return block;
  }
  return nullptr;
}

// Starts the script of the current stage. From here the finger's chain drives itself: it picks
// groupSize_ cards, taps the open block, the cards fly there, and cardsMoveCompleted() either adds
// the next block or goes on to the declare button.
void DeclarationHelpLayer::startHelpAnimation() {
  GameHelper::logCrash(kCrumbKey, "Check Crash 19");
  if (decAnimType_ == DEC_ANIM_GROUPING) {
    groupSize_ = 4;
    selectCardSpritesAndAddToBlock(4);
  } else if (decAnimType_ == DEC_ANIM_WRONG_GROUP) {
    // Stays set for the life of the layer; the second tap on the declare button reads it to end
    // the help instead of showing this stage again.
    wrongGroupShown_ = true;
    groupSize_ = 0;
    showNote("Tap on invalid block...", false);
    // The last block holds the last group. A missing block is passed as null, on which the finger
    // does nothing.
    moveFingerToBlockAndTapThere(cardBlocks_.empty() ? nullptr : cardBlocks_.back());
  }
  GameHelper::logCrash(kCrumbKey, "Check Crash 20");
}

void DeclarationHelpLayer::selectCardSpritesAndAddToBlock(int count) {
  showNote("Select cards and tap on block", false);
  // With fewer sprites than asked for, no finger action starts and the script stops at the note,
  // so the group sizes must add up to the hand.
  if (static_cast<int>(handCardSprites_.size()) >= count) moveFingerToCardSpriteAtIndex(0);
}

// Taps one card and calls itself for the next through the last action of the chain. With a group
// of 4, indexes 0 to 3 pick cards and index 4 sends the finger to the open block.
void DeclarationHelpLayer::moveFingerToCardSpriteAtIndex(int index) {
  if (!fingerSprite_) return;
  if (index >= groupSize_) {
    moveFingerToBlockAndTapThere(getAnOpenCardBlockSprite());
    return;
  }
  if (index >= static_cast<int>(handCardSprites_.size())) return;
  engine::Sprite* sprite = handCardSprites_[static_cast<std::size_t>(index)];
  const engine::Rect box = sprite->getBoundingBox();
  // Aims 5 units inside the left edge, the part of a card that its right neighbour does not cover.
  const engine::Vec2 target(box.getMinX() + 5, box.getMinY() + box.size.height / 2);
  // Larger groups go faster: with the 0.5 s move, each card of a group of 8 takes about 1 s, and
  // each card of a group of 4 about 1.5 s.
  const float wait = groupSize_ >= 5 ? 0.5f : 1.0f;
  fingerSprite_->runAction(sequence({
      engine::MoveTo::create(0.5f, target),
      engine::CallFunc::create([this, sprite, target, index] {
        showTapAnimationAtPoint(target);
        sprite->setPositionY(sprite->getPositionY() + 15);
        // The index is valid for both lists because the hand is not redrawn until the whole group
        // has moved to its block.
        selectedCards_.push_back(handCards_[static_cast<std::size_t>(index)]);
        selectedCardSprites_.push_back(sprite);
      }),
      engine::DelayTime::create(wait),
      step("Check Crash 7", "Check Crash 8", [this, index] { moveFingerToCardSpriteAtIndex(index + 1); }),
  }));
}

void DeclarationHelpLayer::moveFingerToBlockAndTapThere(NewCardBlockSprite* block) {
  if (!block || !fingerSprite_) return;
  const engine::Rect box = block->getBoundingBox();
  const engine::Vec2 centre(box.getMidX(), box.getMidY());
  fingerSprite_->runAction(sequence({
      engine::MoveTo::create(0.5f, centre),
      engine::CallFunc::create([this, centre] { showTapAnimationAtPoint(centre); }),
      engine::DelayTime::create(1.0f),
      step("Check Crash 5", "Check Crash 6",
           [this, block] {
             // The stage decides what the tap means, and it is read when the step runs, not when
             // the chain is built.
             if (decAnimType_ == DEC_ANIM_GROUPING) {
               addSelectedCardsToBlock(block);
             } else {
               processTheBlock(block);
             }
           }),
  }));
}

void DeclarationHelpLayer::addSelectedCardsToBlock(NewCardBlockSprite* block) {
  if (selectedCardSprites_.empty()) return;
  const engine::Rect box = block->getBoundingBox();
  const engine::Vec2 target(box.getMidX(), box.getMinY());
  for (std::size_t i = 0; i < selectedCardSprites_.size(); ++i) {
    engine::Sprite* sprite = selectedCardSprites_[i];
    const bool last = i + 1 == selectedCardSprites_.size();
    // Every card flies for the same 0.5 s, so only the last one reports the group as arrived; a
    // report from each card would add the group several times.
    sprite->runAction(sequence({
        engine::MoveTo::create(0.5f, target),
        engine::CallFunc::create([this, block, last] {
          if (!last) return;
          GameHelper::logCrash(kCrumbKey, "Check Crash 11");
          cardsMoveCompleted(block);
          GameHelper::logCrash(kCrumbKey, "Check Crash 12");
        }),
    }));
  }
}

// The block takes the cards before they leave the hand list, and the selection is emptied before
// redrawCards() removes the sprites it points to.
void DeclarationHelpLayer::cardsMoveCompleted(NewCardBlockSprite* block) {
  block->addCardArray(selectedCards_);
  for (Card* card : selectedCards_) removeCardFromCardArray(card);
  selectedCards_.clear();
  selectedCardSprites_.clear();
  redrawCards();
  if (handCards_.empty()) {
    resetBlocksPositions();
    moveFingerToDeclareButtonAndTapThere();
  } else {
    addABlock();
  }
}

void DeclarationHelpLayer::removeCardFromCardArray(Card* card) {
  // Compares pointers, so only this very card leaves the hand; the object itself lives on in
  // ownedCards_.
  handCards_.erase(std::remove(handCards_.begin(), handCards_.end(), card), handCards_.end());
}

void DeclarationHelpLayer::processTheBlock(NewCardBlockSprite* block) {
  if (!block->isBlockOpen()) {
    resetBlocksPositions();
    block->runAction(sequence({
        engine::DelayTime::create(0.5f),
        engine::Spawn::create(std::vector<engine::FiniteTimeAction*>{engine::ScaleTo::create(0.7f, 1.0f),
                                                                      engine::MoveTo::create(0.7f, openBlockPosition_)}),
        step("Check Crash 13", "Check Crash 14",
             [this, block] {
               block->setIsBlockOpen(true);
               // The button has to be on screen before the finger is sent to it, as the finger
               // finds it by tag and does nothing without it.
               showResetButton();
               if (getChildByTag(kDeclareTag)) removeChildByTag(kDeclareTag, true);
               if (decAnimType_ == DEC_ANIM_WRONG_GROUP) {
                 showNote("Tap on reset button.", true);
                 moveFingerToResetButtonAndTapThere();
               }
             }),
    }));
    return;
  }
  if (!selectedCards_.empty()) {
    addSelectedCardsToBlock(block);
  } else if (handCards_.empty()) {
    resetBlocksPositions();
    showDeclareHandCardsButton();
  } else if (block->getCardsCount() > 0) {
    addABlock();
  }
  if (getChildByTag(kResetTag)) removeChildByTag(kResetTag, true);
}

void DeclarationHelpLayer::showDeclareHandCardsButton() {
  if (getChildByTag(kDeclareTag)) removeChildByTag(kDeclareTag, true);
  engine::Sprite* button = help::picture("declare_button.png");
  button->setPosition(0.5f * getContentSize().width, 0.15f * getContentSize().height);
  addChild(button, kDeclareTag, kDeclareTag);
}

void DeclarationHelpLayer::showResetButton() {
  if (getChildByTag(kResetTag)) removeChildByTag(kResetTag, true);
  engine::Sprite* button = help::picture("reset_button.png");
  button->setScale(0.9f);
  button->setPosition(0.905f * getContentSize().width, 0.4f * getContentSize().height);
  addChild(button, kResetTag, kResetTag);
}

void DeclarationHelpLayer::moveFingerToDeclareButtonAndTapThere() {
  engine::Node* button = getChildByTag(kDeclareTag);
  if (!button || !fingerSprite_) return;
  showNote("Tap declare button after grouping.", false);
  const engine::Vec2 target = button->getPosition();
  fingerSprite_->runAction(sequence({
      engine::DelayTime::create(1.0f),
      engine::MoveTo::create(0.5f, target),
      engine::CallFunc::create([this, target] {
        showTapAnimationAtPoint(target);
        removeItemsWithTemporaryItemTag();
      }),
      engine::DelayTime::create(1.0f),
      step("Check Crash 3", "Check Crash 4",
           [this] {
             // The first tap comes with wrongGroupShown_ still false and leads to the wrong-group
             // stage; the second, after regrouping, finds it true and ends the help.
             const bool again = decAnimType_ == DEC_ANIM_GROUPING && !wrongGroupShown_;
             setAnimationType(again ? DEC_ANIM_WRONG_GROUP : DEC_ANIM_ENDED);
           }),
  }));
}

void DeclarationHelpLayer::moveFingerToResetButtonAndTapThere() {
  engine::Node* button = getChildByTag(kResetTag);
  if (!button || !fingerSprite_) return;
  const engine::Vec2 target = button->getPosition();
  fingerSprite_->runAction(sequence({
      engine::DelayTime::create(1.0f),
      engine::MoveTo::create(0.5f, target),
      engine::CallFunc::create([this, target] { showTapAnimationAtPoint(target); }),
      engine::DelayTime::create(1.0f),
      step("Check Crash 1", "Check Crash 2",
           [this] {
             resetButtonTapped();
             if (getChildByTag(kResetTag)) removeChildByTag(kResetTag, true);
           }),
  }));
}

void DeclarationHelpLayer::resetButtonTapped() {
  for (NewCardBlockSprite* block : cardBlocks_) {
    // Only the open block gives its cards back. It stays open, so the finger later puts the same
    // cards into the same block.
    if (!block->isBlockOpen() || block->getCardsCount() == 0) continue;
    for (Card* card : block->getCardsArray()) handCards_.push_back(card);
    block->clearAllCards();
    block->redraw();
  }
  selectedCards_.clear();
  selectedCardSprites_.clear();
  redrawCards();
  // Set directly and not through setAnimationType(), which would clear the screen and deal the
  // whole hand again.
  decAnimType_ = DEC_ANIM_GROUPING;
  // The size of the last group, which is what has just returned to the empty hand: 6 of 21 cards
  // or 3 of 13.
  groupSize_ = onTwentyOneCardTable() ? 6 : 3;
  selectCardSpritesAndAddToBlock(groupSize_);
}

void DeclarationHelpLayer::showNote(const std::string& text, bool blinking) {
  if (text.empty()) return;
  // Only one note is shown at a time; an empty text returns above and leaves the old note
  // standing.
  removeItemsWithTemporaryItemTag();
  engine::Sprite* note = help::picture("table_notification.png");
  engine::Label* label = help::label(text, help::kFont, help::smallest(), engine::Color4B(255, 255, 255, 255));
  label->setName(text);
  label->setPosition(note->getContentSize().width / 2, note->getContentSize().height / 2);
  note->addChild(label);
  note->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  note->setPosition(0.5f * getContentSize().width, getContentSize().height);
  addChild(note, kNoteTag, kNoteTag);
  if (blinking) note->runAction(help::blink());
}

void DeclarationHelpLayer::removeItemsWithTemporaryItemTag() {
  while (getChildByTag(kNoteTag)) removeChildByTag(kNoteTag, true);
}

void DeclarationHelpLayer::showFingerSprite() {
  fingerSprite_ = help::picture("finger.png");
  fingerSprite_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  fingerSprite_->setPosition(fingerStartPosition_);
  addChild(fingerSprite_, kFingerTag, kFingerTag);
}

void DeclarationHelpLayer::showTapAnimationAtPoint(const engine::Vec2& point) {
  // Uses the same limit of 5 as the pause between cards, so groups of 8 and 6 get the smaller
  // value and groups of 4 and 3 the larger.
  help::tapCircle(this, point, groupSize_ >= 5 ? 0.25f : 0.5f, kCrumbKey, "Check Crash 9", "Check Crash 10");
}

void DeclarationHelpLayer::animationEndCalled(float) {
  // The timer repeats every 0.1 s, so it is stopped first and the help closes once.
  unschedule(kEndTimer);
  backButtonPressed();
}

void DeclarationHelpLayer::backButtonPressed() {
  // Keeps the layer alive through its own removal; the cleanup itself is done by onExit().
  engine::RefPtr<DeclarationHelpLayer> hold(this);
  removeFromParentAndCleanup(true);
}
