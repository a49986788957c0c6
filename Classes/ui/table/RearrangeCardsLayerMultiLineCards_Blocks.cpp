// The 21-card declare screen's blocks: the waiting block in the list, the
// list's rows, editing a block through its copy, the reset, declaring, giving
// up, and the grouping offered to the server while the hand is arranged.
#include "RearrangeCardsLayerMultiLineCards.h"

#include <algorithm>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/RearrangeCardsRules.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "xmpp/records/GroupingCardsStruct.h"

namespace {
constexpr float kListScale = 0.75f;
constexpr float kMoveTime = 0.35f;
constexpr const char* kMoveKey = "test";

TableFace* app() { return TableFace::current(); }
float cardBackWidth() {
  engine::Sprite* back =
      engine::Sprite::createWithSpriteFrameName(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
  return back ? back->getContentSize().width : 0;
}
}  // namespace

int RearrangeCardsLayerMultiLineCards::getMaxAllowedBlocks() const {
  return declare_screen::maxAllowedBlocks(twentyOneTable());
}

// Lays out the filled blocks and appends a fresh waiting block. The layout runs before the append,
// while the block just filled is still the last. isMoving must be released on the failing path
// too, or the touch handlers would stay shut.
void RearrangeCardsLayerMultiLineCards::addABlock() {
  isMoving = true;
  if (!cardBlocks.empty()) resetBlocksPositions(true);
  NewCardBlockSprite* block = NewCardBlockSprite::createCardBlock("card_block_noStroke.png", this);
  if (!block) {
    isMoving = false;
    return;
  }
  block->setAnchorPoint(engine::Vec2(0, 1));
  if (blocksScrollView) {
    block->setScale(kListScale);
    blocksScrollView->addChild(block, 1);
    showArrowsWhenNeeded();
  } else {
    addChild(block, 1);
  }
  block->setPosition(openBlockPosition);
  // Hidden, open, empty and last in cardBlocks: the layout knows the waiting block by the last
  // three, and addSelectedCardsToScrollView takes cardBlocks.back() as its target.
  block->setVisible(false);
  block->setIsBlockOpen(true);
  cardBlocks.push_back(block);
  isMoving = false;
  if (blocksScrollView) blocksScrollView->scrollToBottom(0.2f, false);
}

void RearrangeCardsLayerMultiLineCards::resetBlocksPositions(bool animated) {
  if (twentyOneTable() && blocksScrollView) {
    resetBlocksPositions_MultiLineCardsRummy(animated);
    return;
  }
  checkAndRemoveEmptyBlocks();
  RearrangeCardsLayer::resetBlocksPositions();
}

void RearrangeCardsLayerMultiLineCards::resetBlocksPositions_MultiLineCardsRummy(bool) {
  const engine::Size view = blocksScrollView->getContentSize();
  std::vector<NewCardBlockSprite*> placed;
  std::vector<declare_screen::BlockBox> boxes;
  for (size_t i = 0; i < cardBlocks.size(); ++i) {
    NewCardBlockSprite* block = cardBlocks[i];
    // The waiting block takes no place in the rows. A block being edited is hidden and open as
    // well, but it holds cards, so its place stays reserved.
    if (i + 1 == cardBlocks.size() && block->getCardsCount() == 0 && block->isBlockOpen()) continue;
    placed.push_back(block);
    boxes.push_back({block->getContentSize().width, block->getContentSize().height});
  }
  if (placed.empty()) {
    isMoving = true;
    return;
  }
  // Sizes go in unscaled, with the scale beside them. On a screen 1000 wide with card backs 80
  // wide, the width passed is 1000 - 120 - 10 = 870.
  const declare_screen::BlockList list =
      declare_screen::blockList(boxes, view.height, screenSize.width - 1.5f * cardBackWidth() - 10, kListScale);
  blocksScrollView->setInnerContainerSize(engine::Size(view.width, list.contentHeight));
  if (engine::Node* background = blocksScrollView->getChildByTag(kListBackgroundTag)) {
    background->setContentSize(engine::Size(view.width, list.contentHeight));
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    placed[i]->setAnchorPoint(engine::Vec2(0, 0));
    placed[i]->setPosition(list.corners[i].x, list.corners[i].top);
  }
  showArrowsWhenNeeded();
}

// ---- Into a block ----

void RearrangeCardsLayerMultiLineCards::addSelectedCardsToScrollView() {
  if (isMoving || cardBlocks.empty() || selectedCardsArray.empty()) return;
  // The waiting block is in the count. With a limit of 22, 21 filled blocks and the waiting one
  // make 22 and one more is let in; 22 filled make 23 and the selection is refused.
  if (static_cast<int>(cardBlocks.size()) > getMaxAllowedBlocks()) {
    PopUpDialog::createAndShowPopUpDialog("Velmo Rummy Declaration", "You can't add more blocks.", kNoMoreBlocksTag);
    return;
  }
  // Locks the touch handlers and the sort until cardsMoveCompleted enables the button again, so
  // one selection cannot be sent twice.
  disableAddCardsDoneButton();
  addSelectedCardsToBlock(cardBlocks.back());
  hideResetButton();
}

void RearrangeCardsLayerMultiLineCards::addSelectedCardsToBlock(NewCardBlockSprite* block) {
  if (!block) return;
  block->setTag(kFilledBlockTag);
  // The pictures are children of the screen but the block may lie in the scrolled list, so its
  // position goes through world space to become their target.
  const engine::Vec2 target = convertToNodeSpace(block->getParent()->convertToWorldSpace(block->getPosition()));
  for (size_t i = selectedCardSpritesArray.size(); i-- > 0;) {
    selectedCardSpritesArray[i]->runAction(engine::MoveTo::create(kMoveTime, target));
  }
  // Fires when the moves end, since both use kMoveTime. It is a scheduled call, so
  // declareButtonTapped drops it with the others.
  scheduleOnce([this, block](float) { cardsMoveCompleted(block); }, kMoveTime, kMoveKey);
}

// The selection leaves the loose cards and the screen; what remains is redrawn.
void RearrangeCardsLayerMultiLineCards::takeSelectionInto(NewCardBlockSprite* block, bool addToBlock) {
  // cardsMoveCompleted has already given the cards to the block and passes false; adding them here
  // as well would put them in twice.
  if (addToBlock && !selectedCardsArray.empty()) block->addCardArray(selectedCardsArray);
  for (Card* card : selectedCardsArray) removeCardFromCardArray(card);
  for (engine::Sprite* picture : selectedCardSpritesArray) {
    removeCardSpriteFromCardSpriteArray(picture);
    picture->removeFromParentAndCleanup(true);
  }
  selectedCardsArray.clear();
  selectedCardSpritesArray.clear();
  redrawCards();
  if (engine::Node* box = getChildByTag(kFixedBoxTag)) box->setVisible(!cardArray.empty());
  block->setVisible(true);
  block->setIsBlockOpen(false);
}

void RearrangeCardsLayerMultiLineCards::cardsMoveCompleted(NewCardBlockSprite* block) {
  if (!selectedCardsArray.empty()) {
    isMoving = true;
    block->setVisible(false);
    // The cards go in before addABlock: the block is still open and last, so if it were empty the
    // layout there would skip it as the waiting block.
    block->addCardArray(selectedCardsArray);
    if (!cardBlocks.empty() && block == cardBlocks.back()) addABlock();
  }
  takeSelectionInto(block, false);
  isMoving = false;
  enableAddCardsDoneButton();
}

void RearrangeCardsLayerMultiLineCards::addSelectedCardsToResetCardsBlock(NewCardBlockSprite* block) {
  if (!block || selectedCardsArray.empty()) return;
  isMoving = true;
  block->setVisible(true);
  block->setIsBlockOpen(false);
  if (!cardBlocks.empty() && block == cardBlocks.back()) addABlock();
  const engine::Vec2 target = convertToNodeSpace(block->getParent()->convertToWorldSpace(block->getPosition()));
  for (size_t i = selectedCardSpritesArray.size(); i-- > 0;) {
    auto* move = engine::MoveTo::create(kMoveTime, target);
    // All moves last equally long, so one picture carries the completion and the selection joins
    // the block once. The layout comes after that because the block has grown.
    if (i == 0) {
      selectedCardSpritesArray[i]->runAction(engine::Sequence::create(move, engine::CallFunc::create([this, block] {
        takeSelectionInto(block, true);
        isMoving = false;
        resetBlocksPositions(true);
      })));
    } else {
      selectedCardSpritesArray[i]->runAction(move);
    }
  }
}

// ---- Editing a block ----

NewCardBlockSprite* RearrangeCardsLayerMultiLineCards::restoreEditedBlock() {
  if (!getChildByTag(kBlockCopyTag)) return nullptr;
  removeChildByTag(kBlockCopyTag, true);
  for (NewCardBlockSprite* block : cardBlocks) {
    // The waiting block is hidden too, but its lack of cards tells it from the edited one.
    if (block->isVisible() || block->getCardsCount() == 0) continue;
    block->setVisible(true);
    block->setIsBlockOpen(false);
    return block;
  }
  return nullptr;
}

void RearrangeCardsLayerMultiLineCards::processTheBlock(NewCardBlockSprite* block) {
  if (!block || (twentyOneTable() && isMoving)) return;
  if (!block->isBlockOpen()) {
    if (resetItem && !resetItem->isEnabled()) return;
    // An earlier edit is ended first; otherwise two hidden blocks would hold cards and
    // restoreEditedBlock could bring back the wrong one.
    if (restoreEditedBlock()) resetBlocksPositions(true);
    block->setVisible(false);
    block->setIsBlockOpen(true);
    if (engine::Node* box = getChildByTag(kFixedBoxTag)) box->setVisible(false);
    // The block itself stays in cardBlocks with its cards, so the grouping sent to the server
    // still counts them; the copy is there to be seen and tapped and is not in that list.
    if (NewCardBlockSprite* copy = NewCardBlockSprite::createCardBlock("", nullptr)) {
      copy->addCardArray(block->getCardsArray());
      copy->setAnchorPoint(engine::Vec2(0, 0));
      copy->setPosition(0.05f * screenSize.width, 0.25f * screenSize.height);
      copy->setIsBlockOpen(false);
      addChild(copy, 7, kBlockCopyTag);
    }
    showResetButton();
    hideDeclareHandCardsButton();
    return;
  }
  // An open block with a selection pending is left alone. With no loose card left the hand can be
  // declared; otherwise a filled block gets a new waiting block after it.
  if (!selectedCardsArray.empty()) return;
  if (cardArray.empty()) {
    resetBlocksPositions(true);
    showDeclareHandCardsButton();
  } else if (block->getCardsCount() > 0) {
    addABlock();
  }
  hideResetButton();
}

void RearrangeCardsLayerMultiLineCards::showResetButton() {
  RearrangeCardsLayer::showResetButton();
  resetItem = nullptr;
  engine::Node* button = getChildByTag(kResetButtonTag);
  if (!button || button->getChildren().empty()) return;
  resetItem = dynamic_cast<engine::MenuItem*>(button->getChildren().front());
}

void RearrangeCardsLayerMultiLineCards::resetButtonTapped() {
  if (resetItem) resetItem->setEnabled(false);
  NewCardBlockSprite* edited = nullptr;
  for (NewCardBlockSprite* block : cardBlocks) {
    // The waiting block is open as well, but it is the last; an open block before it is the one
    // being edited.
    if (block->isBlockOpen() && block != cardBlocks.back()) {
      edited = block;
      break;
    }
  }
  if (edited) {
    // The cards become loose again at the end of cardArray. They are the screen's kept copies, so
    // just the pointers move.
    for (Card* card : edited->getCardsArray()) cardArray.push_back(card);
    edited->clearAllCards();
    edited->redraw();
    cardBlocks.erase(std::find(cardBlocks.begin(), cardBlocks.end(), edited));
    edited->removeFromParentAndCleanup(true);
  }
  // redrawCards removes the pictures the selection points to, so the selection is emptied first.
  selectedCardsArray.clear();
  selectedCardSpritesArray.clear();
  hideResetButton();
  resetItem = nullptr;
  redrawCards();
  if (getChildByTag(kBlockCopyTag)) removeChildByTag(kBlockCopyTag, true);
  if (engine::Node* box = getChildByTag(kFixedBoxTag)) box->setVisible(true);
  if (twentyOneTable()) {
    resetBlocksPositions(true);
    if (blocksScrollView) blocksScrollView->scrollToBottom(0.2f, false);
  }
  syncCards(2);
}

// ---- Declaring and giving up ----

void RearrangeCardsLayerMultiLineCards::declareButtonTapped() {
  unscheduleAllCallbacks();
  sendDeclaration();
  hideDeclareHandCardsButton();
  // The calls below take the player back to the table, which removes this screen. The controller
  // is held in a local, and retain with autorelease keeps the screen alive until this method has
  // returned. Without a controller the declaration is still sent.
  RummyViewController* controller = viewController;
  retain();
  autorelease();
  if (!controller) return;
  controller->showDeclarationStatusLayer();
  controller->hideDeclarationAndResultLayerAndShowGameLayer();
}

void RearrangeCardsLayerMultiLineCards::backButtonPressed() {
  if (!viewController) return;
  if (viewController->isTutorialTable()) {
    PopUpDialog::createAndShowPopUpDialog("Velmo Rummy", "Exit tutorial now?", "Yes", "No", [](int answer) {
      if (answer == 2 && app()) app()->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
    }, kNoMoreBlocksTag);
    return;
  }
  engine::Node* parent = getParent();
  if (parent && parent->getChildByTag(kGiveUpTag21)) return;
  PopUpDialog::createAndShowPopUpDialog("Velmo Rummy", "Give up Declaring?", "Yes", "No", [this](int answer) {
    if (answer == 2) declareButtonTapped();
  }, kGiveUpTag21);
}

void RearrangeCardsLayerMultiLineCards::sortHandCardsInDeclareLayer(engine::Ref* sender) {
  if (isMoving || !isAddCardsDoneButtonEnabled()) return;
  RearrangeCardsLayer::sortHandCardsInDeclareLayer(sender);
}

// ---- The grouping offered while arranging ----

void RearrangeCardsLayerMultiLineCards::syncCards(float delay) {
  // Each call replaces the pending offer: syncCards(3) at second 0 and again at second 1 give one
  // offer, at second 4.
  stopActionByTag(kSyncAction);
  auto* offer = engine::Sequence::create(engine::DelayTime::create(delay),
                                         engine::CallFunc::create([this] { createCardGroupsAndSendToServer(); }));
  offer->setTag(kSyncAction);
  runAction(offer);
}

void RearrangeCardsLayerMultiLineCards::createCardGroupsAndSendToServer() {
  std::vector<std::vector<int>> blocks;
  for (NewCardBlockSprite* block : cardBlocks) blocks.push_back(codes(block->getCardsArray()));
  sendGroupingCardStructsToServer(declare_screen::offeredGrouping(blocks, codes(cardArray)));
}

void RearrangeCardsLayerMultiLineCards::sendGroupingCardStructsToServer(
    const std::map<int, std::vector<std::string>>& groups) {
  auto record = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
  record->tableId = viewController ? viewController->getTableId() : std::string();
  for (const auto& group : groups) record->group.push_back(group.second);
  if (record->group.empty() || !app()) return;
  // Copied first: the record is moved in the same call, and the order in which arguments are
  // evaluated is not fixed.
  const std::string tableId = record->tableId;
  app()->sendGroupedCardsToServer(std::move(record), tableId);
}
