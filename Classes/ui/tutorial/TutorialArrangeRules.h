#pragma once
// The tutorial declaration's arranging decisions as plain functions: the
// sequences the scripted hand must be arranged into, whether a selection
// is one of them, each card's glow colour and picture, and the instruction
// shown for the cards still loose. The tutorial's arranging screens apply
// them; a selection that matches no sequence never enters a block.

#include <string>
#include <vector>

#include "Classes/ui/tutorial/TutorialTableRules.h"

namespace tutorial_arrange {

// The expected sequences as card codes, in the order they are tried.
const std::vector<std::vector<int>>& expectedSequences(bool twentyOne);

// The index of the first expected sequence that the selection is exactly
// (as many cards as the sequence, each card one of its codes, each card
// counted once, in any order); -1 when none.
int matchingSequence(const std::vector<int>& selectedCodes, bool twentyOne);

// A card's glow colour (0 to 3), or -1 for a card without glow.
int glowColour(int code, bool twentyOne);
// The picture of a glow colour, "" for any other value.
std::string glowPicture(int colour);

// The progress instruction with `looseCards` cards still outside the
// blocks: "" for none, the last-sequence text for 1 to 4, else the
// next-sequence text.
std::string progressInstruction(int looseCards);

// Where a hint arrow stands beside a widget of the arranging screen whose
// position is (x, y) and whose box is w by h: below (0) at (x, y - h / 2),
// above (1) at (x, y + h), right (2) at (x + w / 2, y), left (3) at
// (x - w / 2, y); turned and bobbing as on the tutorial table; not shown
// for any other direction.
tutorial_table::ArrowPlacement arrowBesideWidget(int direction, float x, float y, float w, float h);

inline constexpr const char* kOpeningInstruction = "Choose the correct sequence and tap on block/done.";
inline constexpr const char* kTryAgainInstruction = "Try Again!!! Choose the correct sequence.";
inline constexpr const char* kDeclareInstruction = "Now press declare button to declare cards.";
inline constexpr const char* kResetInstruction = "Press reset button to reset block.";

}  // namespace tutorial_arrange
