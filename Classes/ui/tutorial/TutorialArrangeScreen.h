#pragma once
// TutorialArrangeScreen<Base>: what the tutorial's two arranging screens add
// to a declare screen (Base is RearrangeCardsLayer or
// RearrangeCardsLayerMultiLineCards): the hand's cards glow in the colour of
// the sequence they belong to, the title bar carries one instruction at a
// time, hint arrows point at the declare and reset buttons, a block takes a
// selection only when it is exactly one of the expected sequences, and the
// back key asks before leaving the tutorial. TutorialRearrangeCardLayer and
// TutorialMultilineRearrangeCardLayer finish it with their own block step.
//
// Main thread only; ownership as the declare screens. An arrow is a child of
// the screen and is kept as its widget's user data, so the base's hiding of
// the declare or reset button takes the arrow with it. The decisions are in
// TutorialArrangeRules.h.

#include <string>
#include <type_traits>
#include <vector>

#include "Classes/ui/table/RearrangeCardsLayer.h"
#include "Classes/ui/table/RearrangeCardsLayerMultiLineCards.h"
#include "Classes/ui/tutorial/TutorialTableRules.h"

template <class Base>
class TutorialArrangeScreen : public Base {
 public:
  static constexpr bool kTwentyOne = std::is_base_of<RearrangeCardsLayerMultiLineCards, Base>::value;
  static constexpr int kInstructionTag = 1383;
  static constexpr int kGlowTag = 1009;
  static constexpr int kArrowZ = 1384;

  void backButtonPressed() override;
  void showDeclareHandCardsButton() override;
  void showResetButton() override;
  void redrawCards() override;

  // Every loose card of a known sequence gets its glow.
  void glowHandCardSequence();
  // One instruction in the title bar (tag 1383); an empty text changes nothing.
  void showStateInfoWithString(const std::string& text);
  void hideMessages();
  // A bobbing arrow beside the widget, kept as the widget's user data.
  void startArrowAnimationOn(engine::Node* target, tutorial_table::ArrowDirection direction);
  static std::string getFileNameForColor(int colour);
  // The glow of the colour on the card picture (child 1009, reused), pulsing.
  static void startGlowAnimation(engine::Node* card, int colour);

 protected:
  explicit TutorialArrangeScreen(RummyViewController* controller) : Base(controller) {}

  // The index of the expected sequence the selection is exactly, or -1.
  int matchingSelection() const;
  // The selected cards leave the loose cards and the selected pictures the
  // screen; both lists are emptied. A refused move empties the card list
  // first, so its cards stay loose and come back with the next redraw.
  void dropSelection();
  // After a move: the progress instruction when it matched, else "Try Again".
  void showMoveInstruction(bool matched);
};

extern template class TutorialArrangeScreen<RearrangeCardsLayer>;
extern template class TutorialArrangeScreen<RearrangeCardsLayerMultiLineCards>;
