/*
 * Builds the 13-card declare screen and settles each finished card move: the selection is tested,
 * put into the block or cleared, and the screen redrawn before the player is told the result.
 */
#include "TutorialRearrangeCardLayer.h"

#include <new>

#include "Classes/ui/table/NewCardBlockSprite.h"
#include "Classes/ui/tutorial/TutorialArrangeRules.h"

TutorialRearrangeCardLayer* TutorialRearrangeCardLayer::createTutorialLayer(RummyViewController* controller,
                                                                           const std::vector<Card*>& cards,
                                                                           const Card* wild) {
  auto* layer = new (std::nothrow) TutorialRearrangeCardLayer(controller);
  if (!layer) return nullptr;
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  // Comes before initWithViewController so that automatic grouping is already off when the hand is
  // passed in.
  layer->setAutoGroupingEnabled(false);
  layer->initWithViewController(controller, cards, wild);
  layer->glowHandCardSequence();
  layer->showStateInfoWithString(tutorial_arrange::kOpeningInstruction);
  return layer;
}

void TutorialRearrangeCardLayer::cardsMoveCompleted(NewCardBlockSprite* block) {
  // Must be read before dropSelection; the message at the end still depends on it.
  const bool matched = matchingSelection() >= 0;
  if (matched) {
    block->addCardArray(selectedCardsArray);
  } else {
    selectedCardsArray.clear();
  }
  dropSelection();
  redrawCards();
  // Once no cards are left there is nothing to fill another block with, so the existing ones are
  // only repositioned.
  if (cardArray.empty()) {
    resetBlocksPositions();
  } else {
    addABlock();
  }
  showMoveInstruction(matched);
}
