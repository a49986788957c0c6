#pragma once
// TutorialMultilineRearrangeCardLayer: the declare screen of the 21-card
// tutorial table (table type 5). As TutorialRearrangeCardLayer, on the
// 21-card declare screen (RearrangeCardsLayerMultiLineCards): a selection
// goes through the fixed target box into the waiting block only when it is
// exactly one of the four expected sequences; a refused one returns to the
// hand and the waiting block stays open for the next try.
//
// Main thread only; ownership as RearrangeCardsLayerMultiLineCards.

#include <vector>

#include "Classes/ui/tutorial/TutorialArrangeScreen.h"

class TutorialMultilineRearrangeCardLayer : public TutorialArrangeScreen<RearrangeCardsLayerMultiLineCards> {
 public:
  // The screen for the hand's cards and the three wild cards (all copied;
  // null for none), glowing and with the opening instruction; null when the
  // screen cannot be built.
  static TutorialMultilineRearrangeCardLayer* createTutorialLayer(RummyViewController* controller,
                                                                  const std::vector<Card*>& cards,
                                                                  const Card* wildCard, const Card* upperWildCard,
                                                                  const Card* lowerWildCard);

  // A matching selection fills the block (a fresh waiting block follows when
  // it was the last one), which then shows closed in the list; a refused one
  // leaves the block as it was.
  void cardsMoveCompleted(NewCardBlockSprite* block) override;

 protected:
  explicit TutorialMultilineRearrangeCardLayer(RummyViewController* controller)
      : TutorialArrangeScreen(controller) {}
};
