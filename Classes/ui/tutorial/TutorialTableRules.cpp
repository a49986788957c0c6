/*
 * Answers the tutorial table's questions from the arguments alone, with no nodes and no stored
 * state, so the functions can be called in any order. The step functions work as a set:
 * stepWaitsForMove tells the layer when to hold, sixFollowsFive when the move of step 6 is made,
 * and stepAfterNext turns the resulting flag into the next step.
 */
#include "TutorialTableRules.h"

namespace tutorial_table {

// Example for a box of 80 x 120: direction 1 gives (40, 120), turned 90 and bobbing vertically;
// direction 2 gives (80, 60), turned 180 and bobbing sideways. Other values keep the defaults, so
// shown stays false.
ArrowPlacement arrowPlacement(int direction, float w, float h) {
  ArrowPlacement p;
  switch (direction) {
    case 0: p = {true, w / 2, 0, -90, true}; break;
    case 1: p = {true, w / 2, h, 90, true}; break;
    case 2: p = {true, w, h / 2, 180, false}; break;
    case 3: p = {true, 0, h / 2, 0, false}; break;
    default: break;
  }
  return p;
}

std::string tutorialTitle(bool twentyOne) {
  return twentyOne ? "21 Card Rummy Interactive Tutorial" : "13 Card Rummy Interactive Tutorial";
}

std::string dealNoteText(bool twentyOne) {
  return std::string("Each player will get ") + (twentyOne ? "21" : "13") +
         " cards. Use navigation menu on the right to continue further.";
}

int stepAfterNext(int current, bool evaluate) { return current + (evaluate ? 1 : 0); }

bool stepWaitsForMove(int step) { return step == 4 || step == 6; }

// Examples: {18, 19, 7} gives 1 - 0 = 1, true; {19, 18} gives -1, false. The loop runs to the end,
// so in {18, 19, 7, 19} the six counts at index 3 and the result is false.
bool sixFollowsFive(const std::vector<int>& handCodes) {
  int six = 0;
  int five = 0;
  for (int i = 0; i < static_cast<int>(handCodes.size()); ++i) {
    if (handCodes[i] == 19) six = i;
    if (handCodes[i] == 18) five = i;
  }
  return six - five == 1;
}

// The order of the tests sets the priority. The 13-card form looks only at endOfBasics. In the
// 21-card form a dialog without continue closes with no effect even at the end of the basics, and
// the end of the basics outranks highlightAfter.
DialogPlan dialogPlan(bool twentyOne, bool withContinue, bool highlightAfter, int endOfBasics) {
  if (!twentyOne) return {DialogKind::kTapToContinue, endOfBasics == 1 ? DialogClose::kDonePressed : DialogClose::kNothing};
  if (!withContinue) return {DialogKind::kPlainMessage, DialogClose::kNothing};
  if (endOfBasics == 1) return {DialogKind::kTapToContinue, DialogClose::kBotFirstTurn};
  return {DialogKind::kTapToContinue, highlightAfter ? DialogClose::kSwapToHighlight : DialogClose::kNothing};
}

PickPrompt pickPrompt(bool pickFloorCardPending, bool floorCardShown, bool deckCardShown) {
  // A pending floor pick whose card is not shown falls through to the deck, so the player is still
  // pointed at something if a deck card is there.
  if (pickFloorCardPending && floorCardShown) return PickPrompt::kFloorCard;
  return deckCardShown ? PickPrompt::kDeckCard : PickPrompt::kNone;
}

bool usesSmallerFont(const std::string& text) { return text.size() >= 46; }

std::string buttonExplanation(TableButton button, bool twentyOne) {
  switch (button) {
    case TableButton::kChat: return "This is chat button. You can chat with the players on table.";
    case TableButton::kInfo: return "This is info button which shows game information.";
    case TableButton::kRequest: return "This is request button. You can accept request of your friends and play.";
    case TableButton::kTableSettings:
      return twentyOne ? "This button is for Table settings. During game play, use this to customise the card "
                         "layout, card grouping, or sound settings."
                       : "This button is for Table settings. During game play, use this to customise the sound "
                         "settings.";
    case TableButton::kGetChips:
      return "Sometime you need chips in between of a game. Then you can use this button to purchase chips while "
             "playing the game.";
    case TableButton::kSoundSettings: return "Control sound effects during game using sound settings.";
    case TableButton::kScoreCard: return "This will give you history of your past hands in the table.";
    case TableButton::kReport:
      return "If you think someone is cheating ,You can report those players after clicking on this Button.";
    case TableButton::kMessages: return "Quickly check and reply incoming message of friends.";
  }
  // Reached only by a value outside the enum, as each named button returns above. Having no
  // default case lets compilers warn when a new button is not handled.
  return "";
}

int followUpAfterLeaving(bool playNow, bool twentyOne) {
  if (!playNow) return 0;
  return twentyOne ? 9 : 5;
}

bool leavingClearsLayerState(bool playNow, int layerState) {
  // Code 18 is cleared on both ways out, code 19 only when leaving without Play Now: (true, 19)
  // gives false, (false, 19) gives true.
  return layerState == 18 || (!playNow && layerState == 19);
}

}  // namespace tutorial_table
