/*
 * Builds the 21-card declare screen and settles what a finished card move does to its target
 * block. The selection is judged first, then handed over or cleared, and only then are the cards
 * redrawn and the player told the result.
 */
#include "TutorialMultilineRearrangeCardLayer.h"

#include <new>

#include "Classes/ui/tutorial/TutorialArrangeRules.h"

TutorialMultilineRearrangeCardLayer* TutorialMultilineRearrangeCardLayer::createTutorialLayer(
    RummyViewController* controller, const std::vector<Card*>& cards, const Card* wild, const Card* upper,
    const Card* lower) {
  auto* layer = new (std::nothrow) TutorialMultilineRearrangeCardLayer(controller);
  if (!layer) return nullptr;
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  // Switched off before the cards are handed over, so the setting already holds while the screen
  // is set up with them.
  layer->setAutoGroupingEnabled(false);
  layer->initWithViewController(controller, cards, wild, upper, lower);
  layer->glowHandCardSequence();
  layer->showStateInfoWithString(tutorial_arrange::kOpeningInstruction);
  return layer;
}

void TutorialMultilineRearrangeCardLayer::cardsMoveCompleted(NewCardBlockSprite* block) {
  // Kept in a local because dropSelection discards the selection, while the instruction and the
  // block's state still need the answer afterwards.
  const bool matched = matchingSelection() >= 0;
  if (matched) {
    block->addCardArray(selectedCardsArray);
    // Only filling the last block calls for a new one; filling an earlier block leaves the waiting
    // one at the end.
    if (!selectedCardSpritesArray.empty() && !cardBlocks.empty() && block == cardBlocks.back()) addABlock();
  } else {
    selectedCardsArray.clear();
  }
  dropSelection();
  redrawCards();
  enableAddCardsDoneButton();
  showMoveInstruction(matched);
  if (matched) {
    block->setVisible(true);
    block->setIsBlockOpen(false);
  }
}
