// The declare screen's blocks: the open block that rises for the next
// selection, arranging the others in rows, re-opening a block, moving the
// selection into a block and the reset of the re-opened blocks.
#include "RearrangeCardsLayer.h"

#include <algorithm>

#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/table/RearrangeCardsRules.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Sprite.h"
#include "velmo/GameHelper.h"
#include "velmo/SpriteBase.h"

namespace {
constexpr const char* kCrashKey = "RearrangeCardsLayer";
// Used both for computing the rows and for shrinking the blocks; with two different values the
// blocks would overlap or drift apart.
constexpr float kArrangedScale = 0.75f;

float cardBackWidth() {
  engine::Sprite* back =
      engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
  return back ? back->getContentSize().width : 0;
}
}  // namespace

// Closes and arranges the present blocks, then lets an empty one rise from the bottom edge. The
// new block joins cardBlocks only on arrival, so taps and searches for the open block don't find
// it before that.
void RearrangeCardsLayer::addABlock() {
  isMoving = true;
  if (!cardBlocks.empty()) resetBlocksPositions();
  if (static_cast<int>(cardBlocks.size()) >= declare_screen::maxAllowedBlocks(false)) {
    // isMoving is still true here; the last arranging move started by the reset above clears it.
    PopUpDialog::createAndShowPopUpDialog("Quandrelo Declaration", "You can't add more blocks.", kNoMoreBlocksTag);
    return;
  }
  NewCardBlockSprite* block = NewCardBlockSprite::createCardBlock("", nullptr);
  if (!block) {
    isMoving = false;
    return;
  }
  block->setAnchorPoint(engine::Vec2(0, 1));
  addChild(block);
  engine::Node* wild = getChildByTag(kWildCardTag);
  // The block stands to the right of the wild card and above it. A wild card 80 wide and 100 high,
  // a left inset of 40 and a block 120 high give x = 96 + 20 = 116 and y = 100 + 156 = 256.
  const float x = wild ? 1.2f * wild->getBoundingBox().size.width + 0.5f * safeLeft() : 10;
  const float y = (wild ? wild->getContentSize().height : 0) + 1.3f * block->getContentSize().height;
  block->setPosition(x, 0);
  block->runAction(engine::Sequence::create(engine::MoveTo::create(0.5f, engine::Vec2(x, y)),
                                            engine::CallFunc::create([this, block] {
                                              GameHelper::logCrash(kCrashKey, "Crash Check 56");
                                              // The block must be marked open and listed before
                                              // checkIfNeedToShiftUpDown, which looks for an open
                                              // block in cardBlocks.
                                              block->setIsBlockOpen(true);
                                              cardBlocks.push_back(block);
                                              isMoving = false;
                                              checkIfNeedToShiftUpDown();
                                              GameHelper::logCrash(kCrashKey, "Crash Check 57");
                                            })));
}

// Drops empty blocks, closes the others and moves them to their rows. If none are left, no move
// runs and isMoving stays true; addABlock then clears it when its new block arrives.
void RearrangeCardsLayer::resetBlocksPositions() {
  checkAndRemoveEmptyBlocks();
  isMoving = true;
  const float back = cardBackWidth();
  std::vector<declare_screen::BlockBox> boxes;
  for (NewCardBlockSprite* block : cardBlocks) {
    // These are unscaled sizes, as blockRows applies the scale itself; bounding boxes would shrink
    // twice.
    boxes.push_back({block->getContentSize().width, block->getContentSize().height});
  }
  const std::vector<declare_screen::BlockCorner> corners = declare_screen::blockRows(
      boxes, screenSize.height - titleBarHeight() - 20, screenSize.width - 1.5f * back - 10, kArrangedScale);
  for (size_t i = 0; i < cardBlocks.size(); ++i) {
    NewCardBlockSprite* block = cardBlocks[i];
    // The corners are top-left ones, which this anchor matches.
    block->setAnchorPoint(engine::Vec2(0, 1));
    block->setIsBlockOpen(false);
    block->runAction(engine::ScaleTo::create(0.3f, kArrangedScale));
    auto* move = engine::MoveTo::create(0.3f, engine::Vec2(corners[i].x, corners[i].top));
    // The moves all take 0.3 seconds, so the last block's callback ends the wait for the whole
    // set.
    if (i + 1 == cardBlocks.size()) {
      block->runAction(engine::Sequence::create(move, engine::CallFunc::create([this] { isMoving = false; })));
    } else {
      block->runAction(move);
    }
  }
}

void RearrangeCardsLayer::checkAndRemoveEmptyBlocks() {
  for (auto it = cardBlocks.begin(); it != cardBlocks.end();) {
    if ((*it)->getCardsCount() == 0) {
      (*it)->removeFromParentAndCleanup(true);
      // erase returns the next element, so the iterator advances only in the other branch.
      it = cardBlocks.erase(it);
    } else {
      ++it;
    }
  }
}

// Lifts the closed blocks when at least one of them overlaps the open block. They rise together,
// which keeps their rows aligned, each by 0.4 of its shown height: 160 high at scale 0.75 is 120,
// so 48 up.
void RearrangeCardsLayer::checkIfNeedToShiftUpDown() {
  NewCardBlockSprite* open = getAnOpenCardBlockSprite();
  if (!open) return;
  const engine::Rect openBox = open->getBoundingBox();
  bool overlaps = false;
  for (NewCardBlockSprite* block : cardBlocks) {
    if (block != open && !block->isBlockOpen() && block->getBoundingBox().intersectsRect(openBox)) overlaps = true;
  }
  if (!overlaps) return;
  for (NewCardBlockSprite* block : cardBlocks) {
    if (block->isBlockOpen()) continue;
    block->runAction(engine::MoveBy::create(0.3f, engine::Vec2(0, 0.4f * block->getBoundingBox().size.height)));
  }
}

NewCardBlockSprite* RearrangeCardsLayer::getAnOpenCardBlockSprite() const {
  for (NewCardBlockSprite* block : cardBlocks) {
    if (block->isBlockOpen()) return block;
  }
  return nullptr;
}

// The first hit in list order wins, whatever is drawn on top.
bool RearrangeCardsLayer::checkTapOnCardBlock(const engine::Vec2& point) {
  for (NewCardBlockSprite* block : cardBlocks) {
    if (block->getBoundingBox().containsPoint(point)) {
      processTheBlock(block);
      return true;
    }
  }
  return false;
}

// A tap on the open block moves the selection into it. With nothing selected it finishes the
// arrangement if no loose cards remain, or starts another block if this one holds cards; an empty
// open block stays as it is. A tap on a closed block re-opens it for editing.
void RearrangeCardsLayer::processTheBlock(NewCardBlockSprite* block) {
  if (!block) return;
  if (block->isBlockOpen()) {
    if (!selectedCardsArray.empty()) {
      addSelectedCardsToBlock(block);
    } else if (cardArray.empty()) {
      resetBlocksPositions();
      showDeclareHandCardsButton();
    } else if (block->getCardsCount() > 0) {
      addABlock();
    }
    hideResetButton();
    return;
  }
  resetBlocksPositions();
  // One above the block count lifts it over its neighbours while it grows back to full size.
  block->setLocalZOrder(static_cast<int>(cardBlocks.size()) + 1);
  // The opening replaces the arranging moves of this block; it ends the wait
  // they would have ended when it is the last block.
  block->stopAllActions();
  block->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), engine::ScaleTo::create(0.3f, 1.0f)));
  block->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                            engine::MoveTo::create(0.2f, openBlockPosition),
                                            engine::CallFunc::create([this, block] {
                                              GameHelper::logCrash(kCrashKey, "Crash Check 53");
                                              block->setIsBlockOpen(true);
                                              isMoving = false;
                                              // A re-opened block can be emptied again, and the
                                              // hand can't be declared while it is open, so the
                                              // two buttons swap.
                                              showResetButton();
                                              hideDeclareHandCardsButton();
                                              checkIfNeedToShiftUpDown();
                                              GameHelper::logCrash(kCrashKey, "Crash Check 54");
                                            })));
}

// Flies the selected pictures to the middle of the block's bottom edge. The card lists change only
// in cardsMoveCompleted, after landing, so the selection must stay untouched until then.
void RearrangeCardsLayer::addSelectedCardsToBlock(NewCardBlockSprite* block) {
  if (!block || selectedCardSpritesArray.empty()) return;
  const engine::Rect box = block->getBoundingBox();
  const engine::Vec2 target(box.getMinX() + 0.5f * box.size.width, box.getMinY());
  isMoving = true;
  // The test compares before it decrements, so the unsigned index ends at 0 without wrapping:
  // three pictures give 2, 1, 0. The first one started carries the callback, and equal durations
  // let it stand for the rest.
  for (size_t i = selectedCardSpritesArray.size(); i-- > 0;) {
    auto* move = engine::MoveTo::create(0.3f, target);
    if (i + 1 == selectedCardSpritesArray.size()) {
      selectedCardSpritesArray[i]->runAction(engine::Sequence::create(move, engine::CallFunc::create([this, block] {
        GameHelper::logCrash(kCrashKey, "Crash Check 51");
        cardsMoveCompleted(block);
      })));
    } else {
      selectedCardSpritesArray[i]->runAction(move);
    }
  }
}

// Turns the landed selection into block contents. The selection lists drive both loops, so they
// are cleared only after them.
void RearrangeCardsLayer::cardsMoveCompleted(NewCardBlockSprite* block) {
  block->addCardArray(selectedCardsArray);
  for (Card* card : selectedCardsArray) removeCardFromCardArray(card);
  for (engine::Sprite* picture : selectedCardSpritesArray) {
    // The picture leaves the list before it leaves its parent, which may release it.
    removeCardSpriteFromCardSpriteArray(picture);
    picture->removeFromParentAndCleanup(true);
  }
  selectedCardsArray.clear();
  selectedCardSpritesArray.clear();
  isMoving = false;
  redrawCards();
  if (!cardArray.empty()) {
    // addABlock arranges the filled block itself; with no loose cards left, arranging is all that
    // remains.
    addABlock();
  } else {
    resetBlocksPositions();
  }
}

// Returns the cards of open blocks to the end of the loose cards. The emptied block stays open and
// listed, ready for a new selection.
void RearrangeCardsLayer::resetButtonTapped() {
  for (NewCardBlockSprite* block : cardBlocks) {
    if (!block->isBlockOpen()) continue;
    // The cards must be read out before clearAllCards empties the block.
    for (Card* card : block->getCardsArray()) cardArray.push_back(card);
    block->clearAllCards();
    block->redraw();
  }
  selectedCardsArray.clear();
  selectedCardSpritesArray.clear();
  hideResetButton();
  redrawCards();
}
