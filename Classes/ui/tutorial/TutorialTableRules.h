#pragma once
// The tutorial table's decisions as plain functions over plain data: the
// hint arrow's placement around a card, the guided steps' sequencing, the
// six-of-diamonds test, what closing a tutorial dialog does, which pick the
// player is pointed at, the notification's font, the table buttons'
// explanations and where leaving the tutorial goes. TutorialGamePlayLayer
// applies them to its nodes.

#include <string>
#include <vector>

namespace tutorial_table {

// The side of a widget at which a bobbing hint arrow stands.
enum class ArrowDirection : int { kBelow = 0, kAbove = 1, kRight = 2, kLeft = 3, kGlowOnly = 4 };

// Where the arrow picture (anchored at the middle of its right edge) goes
// around a box of width w and height h whose origin is its lower-left
// corner, how it is turned and on which axis it bobs; `shown` is false for
// kGlowOnly and for values outside the table.
struct ArrowPlacement {
  bool shown = false;
  float x = 0;
  float y = 0;
  float rotation = 0;
  bool bobsVertically = false;
};
ArrowPlacement arrowPlacement(int direction, float w, float h);

// "13 Card Rummy Interactive Tutorial" or "21 Card Rummy Interactive Tutorial".
std::string tutorialTitle(bool twentyOne);
// The deal note's text for the table's form.
std::string dealNoteText(bool twentyOne);

// The guided steps: a press of Next adds `evaluate` (0 or 1) to the step.
int stepAfterNext(int current, bool evaluate);
// Steps that wait for the player's own move (the sort at 4, the manual move
// at 6): entering them stops Next from advancing until the move is made.
bool stepWaitsForMove(int step);

// True when the six of diamonds (code 19) lies directly after the five of
// diamonds (code 18) in the hand, codes in hand order; indexes start at 0
// and the last card of each code counts.
bool sixFollowsFive(const std::vector<int>& handCodes);

// The tutorial dialog: which kind shows and what its closing does.
enum class DialogKind { kTapToContinue, kPlainMessage };
enum class DialogClose {
  kNothing,
  kDonePressed,      // the 13-card end of the basics: the rope rises and play starts
  kBotFirstTurn,     // the 21-card end of the basics: Next and Skip hide, the bot plays
  kSwapToHighlight,  // the 21-card white overlay gives way to the dark highlight
};
struct DialogPlan {
  DialogKind kind = DialogKind::kTapToContinue;
  DialogClose close = DialogClose::kNothing;
};
DialogPlan dialogPlan(bool twentyOne, bool withContinue, bool highlightAfter, int endOfBasics);

// Which pick the player is pointed at on the player's turn.
enum class PickPrompt { kNone, kFloorCard, kDeckCard };
PickPrompt pickPrompt(bool pickFloorCardPending, bool floorCardShown, bool deckCardShown);

// A notification text of 46 bytes or more uses the smaller font.
bool usesSmallerFont(const std::string& text);

// The table buttons that explain themselves on the tutorial table.
enum class TableButton { kChat, kInfo, kRequest, kTableSettings, kGetChips, kSoundSettings, kScoreCard,
                         kReport, kMessages };
std::string buttonExplanation(TableButton button, bool twentyOne);

// The follow-up the lobby performs after leaving: Exit 0 (promotions),
// Play Now 5 (13-card play-now) or 9 (21-card chooser).
int followUpAfterLeaving(bool playNow, bool twentyOne);
// Whether leaving resets the recorded sub-layer code to 0.
bool leavingClearsLayerState(bool playNow, int layerState);

}  // namespace tutorial_table
