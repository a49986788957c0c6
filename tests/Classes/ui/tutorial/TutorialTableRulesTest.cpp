// The tutorial table's decisions as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/tutorial/TutorialTableRules.h"

namespace {

using namespace tutorial_table;

// The direction picks the edge: 0 bottom, 1 top, 2 right, 3 left. The rotation turns with it, and
// the arrow bobs along the vertical axis only for bottom and top. A number outside 0 to 3, such as
// -1 or 4, gives a placement that is not shown.
TEST(TutorialTableRules, ArrowStandsAtTheMiddleOfTheChosenEdge) {
  struct Case {
    int direction;
    bool shown;
    float x, y, rotation;
    bool vertical;
  };
  const Case cases[] = {
      {0, true, 50, 0, -90, true},   {1, true, 50, 80, 90, true},  {2, true, 100, 40, 180, false},
      {3, true, 0, 40, 0, false},    {4, false, 0, 0, 0, false},   {-1, false, 0, 0, 0, false},
      {5, false, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    // The area is 100 wide and 80 high, so direction 1 must give x = 100 / 2 = 50 and y = 80, and
    // direction 2 must give x = 100 and y = 80 / 2 = 40.
    const ArrowPlacement p = arrowPlacement(c.direction, 100, 80);
    EXPECT_EQ(p.shown, c.shown) << c.direction;
    // For a hidden arrow only the flag matters; the zeros in those rows are fillers and are not
    // compared.
    if (!c.shown) continue;
    EXPECT_FLOAT_EQ(p.x, c.x) << c.direction;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.direction;
    EXPECT_FLOAT_EQ(p.rotation, c.rotation) << c.direction;
    EXPECT_EQ(p.bobsVertically, c.vertical) << c.direction;
  }
}

// Next adds 0 or 1; the sort and manual-move steps hold Next until the move.
TEST(TutorialTableRules, NextAdvancesOnlyWhileNoMoveIsAwaited) {
  struct Case {
    int current;
    bool evaluate;
    int after;
  };
  // Step 6 appears with both flags: false keeps it at 6, true moves it on to 7.
  const Case cases[] = {{0, true, 1}, {3, true, 4}, {4, false, 4}, {6, false, 6}, {6, true, 7}, {7, true, 8}};
  for (const Case& c : cases) EXPECT_EQ(stepAfterNext(c.current, c.evaluate), c.after) << c.current;
  // Steps 4 and 6 are the sort button and the manual move, which the screen tests end by a tap and
  // a drag instead of Next.
  for (int step = 0; step <= 8; ++step) EXPECT_EQ(stepWaitsForMove(step), step == 4 || step == 6) << step;
}

// Card 18 is the five of diamonds and 19 the six. The rule compares their positions: in 17, 18,
// 19, 30 they are 1 and 2, so the hand passes. A missing card counts as position 0 and cannot be
// told from one lying first.
TEST(TutorialTableRules, SixMustLieDirectlyAfterFive) {
  struct Case {
    std::vector<int> hand;
    bool passes;
  };
  const Case cases[] = {
      {{17, 18, 19, 30}, true},      // in place
      {{19, 18, 17}, false},         // the six before the five
      {{18, 17, 19}, false},         // two places after
      {{18, 19, 5, 18}, false},      // the last five counts: the six lies before it
      {{1, 2, 3}, false},            // neither: both indexes stay 0
      {{19}, false},                 // no five: the five's index stays 0, the six is at 0 too
      {{5, 19}, true},               // no five: index 0, the six at 1 passes as the rule reads
  };
  for (const Case& c : cases) EXPECT_EQ(sixFollowsFive(c.hand), c.passes) << testing::PrintToString(c.hand);
}

// On 21 cards the continue flag decides first: without it the message stays plain and closing does
// nothing, even at the end of the basics. With it, the end of the basics wins over the highlight.
TEST(TutorialTableRules, ClosingADialogActsByTableFormAndArguments) {
  struct Case {
    bool twentyOne, withContinue, highlightAfter;
    int endOfBasics;
    DialogKind kind;
    DialogClose close;
  };
  const Case cases[] = {
      // 13 cards: always "Tap to Continue"; only the end of the basics acts.
      {false, true, true, 0, DialogKind::kTapToContinue, DialogClose::kNothing},
      {false, false, false, 0, DialogKind::kTapToContinue, DialogClose::kNothing},
      {false, true, false, 1, DialogKind::kTapToContinue, DialogClose::kDonePressed},
      // 21 cards.
      {true, false, false, 0, DialogKind::kPlainMessage, DialogClose::kNothing},
      {true, false, true, 1, DialogKind::kPlainMessage, DialogClose::kNothing},
      {true, true, true, 0, DialogKind::kTapToContinue, DialogClose::kSwapToHighlight},
      {true, true, false, 0, DialogKind::kTapToContinue, DialogClose::kNothing},
      {true, true, true, 1, DialogKind::kTapToContinue, DialogClose::kBotFirstTurn},
  };
  for (const Case& c : cases) {
    const DialogPlan plan = dialogPlan(c.twentyOne, c.withContinue, c.highlightAfter, c.endOfBasics);
    EXPECT_EQ(plan.kind, c.kind);
    EXPECT_EQ(plan.close, c.close) << c.twentyOne << c.withContinue << c.highlightAfter << c.endOfBasics;
  }
}

// The floor card is prompted only with all three flags set; clearing either of the first two while
// the third holds falls back to the deck.
TEST(TutorialTableRules, TheFirstPickPointsAtTheFloorThenAtTheDeck) {
  EXPECT_EQ(pickPrompt(true, true, true), PickPrompt::kFloorCard);
  EXPECT_EQ(pickPrompt(true, false, true), PickPrompt::kDeckCard);  // no floor card: the deck
  EXPECT_EQ(pickPrompt(false, true, true), PickPrompt::kDeckCard);
  EXPECT_EQ(pickPrompt(false, true, false), PickPrompt::kNone);
}

// The limit lies between 45 and 46 bytes. The declare prompt has 48 and shrinks; the throw prompt
// has 28 and does not.
TEST(TutorialTableRules, FortySixBytesTakeTheSmallerFont) {
  EXPECT_FALSE(usesSmallerFont(std::string(45, 'a')));
  EXPECT_TRUE(usesSmallerFont(std::string(46, 'a')));
  EXPECT_TRUE(usesSmallerFont("Great! Now declare your cards..Using 3 of spade."));
  EXPECT_FALSE(usesSmallerFont("Great! Now throw 7 of clubs."));
}

TEST(TutorialTableRules, LeavingGoesToTheLobbyWithItsFollowUp) {
  struct Case {
    bool playNow, twentyOne;
    int followUp;
  };
  // Exit gives 0 on both table forms, while Play Now gives 5 for 13 cards and 9 for 21.
  for (const Case& c : {Case{false, false, 0}, Case{false, true, 0}, Case{true, false, 5}, Case{true, true, 9}}) {
    EXPECT_EQ(followUpAfterLeaving(c.playNow, c.twentyOne), c.followUp) << c.playNow << c.twentyOne;
  }
  struct Clear {
    bool playNow;
    int state;
    bool clears;
  };
  // State 19 separates the two ways out: Exit clears the layer state there, Play Now does not.
  // Both clear it at 18.
  for (const Clear& c : {Clear{false, 18, true}, Clear{false, 19, true}, Clear{false, 20, false},
                         Clear{true, 18, true}, Clear{true, 19, false}, Clear{true, 0, false}}) {
    EXPECT_EQ(leavingClearsLayerState(c.playNow, c.state), c.clears) << c.playNow << " " << c.state;
  }
}

TEST(TutorialTableRules, TitlesAndSettingsTextsFollowTheTableForm) {
  EXPECT_EQ(tutorialTitle(false), "13 Card Rummy Interactive Tutorial");
  EXPECT_EQ(tutorialTitle(true), "21 Card Rummy Interactive Tutorial");
  EXPECT_EQ(dealNoteText(true), "Each player will get 21 cards. Use navigation menu on the right to continue further.");
  // Only the difference between the forms is checked here, so rewording either text keeps this
  // passing unless the two become equal.
  EXPECT_NE(buttonExplanation(TableButton::kTableSettings, true),
            buttonExplanation(TableButton::kTableSettings, false));
  EXPECT_EQ(buttonExplanation(TableButton::kChat, true), buttonExplanation(TableButton::kChat, false));
}

}  // namespace
