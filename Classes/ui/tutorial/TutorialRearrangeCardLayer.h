#pragma once
// TutorialRearrangeCardLayer: the declare screen of the 13-card tutorial
// table. The player builds the scripted hand's four sequences one block at a
// time; a block takes a selection only when it is exactly one of them (in
// any order), otherwise the cards return to the hand with "Try Again". The
// tutorial table scene shows it as its child 2401. Everything else is the
// 13-card declare screen's (RearrangeCardsLayer).
//
// Main thread only; ownership as RearrangeCardsLayer.

#include <vector>

#include "Classes/ui/tutorial/TutorialArrangeScreen.h"

class TutorialRearrangeCardLayer : public TutorialArrangeScreen<RearrangeCardsLayer> {
 public:
  // The screen for the hand's cards (copied) and the wild card (copied; null
  // for none), glowing and with the opening instruction; null when the
  // screen cannot be built.
  static TutorialRearrangeCardLayer* createTutorialLayer(RummyViewController* controller,
                                                         const std::vector<Card*>& cards, const Card* wildCard);

  // A matching selection enters the block; then the usual block handling
  // (a refused move leaves its block empty, so it is dropped and a fresh
  // one opened) and the instruction for the move.
  void cardsMoveCompleted(NewCardBlockSprite* block) override;

 protected:
  explicit TutorialRearrangeCardLayer(RummyViewController* controller) : TutorialArrangeScreen(controller) {}
};
