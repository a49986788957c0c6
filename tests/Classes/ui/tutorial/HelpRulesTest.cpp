// The plain decisions of the tutorial offers, the 21-card chooser, the rules
// popup's markup and the learn menu's rows, as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/ui/tutorial/AskForInteractiveTutorialRules.h"
#include "Classes/ui/tutorial/GameRulesLayerRules.h"
#include "Classes/ui/tutorial/LearnRummyRules.h"
#include "Classes/ui/tutorial/MultilineCardsRummyTutorialRules.h"

namespace {

using tutorial_offer::CloseAction;

TEST(TutorialOfferRules, ClosingCarriesOnWithTheInterruptedLobbyAction) {
  // The event name must match in full: a capital letter or a trailing blank leads to kNothing, so
  // closing then carries on with no lobby action.
  const std::vector<std::pair<std::string, CloseAction>> cases = {
      {"playpublic", CloseAction::kPlayNow},    {"playprivate", CloseAction::kPrivateTable},
      {"playtourney", CloseAction::kTournament}, {"playpool", CloseAction::kClearSubLayer},
      {"", CloseAction::kNothing},               {"PlayPublic", CloseAction::kNothing},
      {"playpublic ", CloseAction::kNothing},
  };
  for (const auto& [eventType, action] : cases) {
    EXPECT_EQ(tutorial_offer::closeActionFor(eventType), action) << "'" << eventType << "'";
  }
  // Ties the shared constant to the literal used in the table above, so that changing one without
  // the other fails. Both are C strings, hence a comparison of characters and not of pointers.
  EXPECT_STREQ(tutorial_offer::kRebuildEventType, "playpool");
}

TEST(TutorialOfferRules, OnlyTheOfferDialogTypeShowsTheOffer) {
  // The last case starts with the accepted type and goes on, which rules out a mere prefix match.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"interactive_tutorial_not_complete", true},
      {"interactive_tutorial_complete", false},
      {"", false},
      {"interactive_tutorial_not_complete2", false},
  };
  for (const auto& [dialogType, offer] : cases) EXPECT_EQ(tutorial_offer::isOfferVariant(dialogType), offer) << dialogType;
}

TEST(TwentyOneChooserRules, EachChoiceSendsItsEventAndOnlyTheGoingOnesPlayTheSound) {
  using twenty_one_chooser::Choice;
  struct Case {
    Choice choice;
    const char* event;
    bool sound;
  };
  const Case cases[] = {
      {Choice::kInteractive, "21_Tutorial_Interactive", true},
      {Choice::kLearn, "21_Tutorial_detailed", false},
      {Choice::kSkip, "21_Tutorial_skip", true},
      {Choice::kClose, "21_Tutorial_close", false},
  };
  for (const Case& c : cases) {
    const twenty_one_chooser::ChoiceRule& rule = twenty_one_chooser::ruleFor(c.choice);
    EXPECT_STREQ(rule.journeyEvent, c.event);
    EXPECT_EQ(rule.buttonSound, c.sound) << c.event;
  }
}

TEST(GameRulesText, SplitKeepsInnerEmptyPiecesAndDropsATrailingOne) {
  using Pieces = std::vector<std::string>;
  // Only one empty piece at the very end is dropped, as in a loop over std::getline: "a.." still
  // gives "a" and an empty piece, "." gives a single empty piece, and an empty text gives no
  // pieces.
  const std::vector<std::pair<std::string, Pieces>> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a.", {"a"}},
      {"a.b", {"a", "b"}},
      {"a..b", {"a", "", "b"}},
      {".a", {"", "a"}},
      {"a..", {"a", ""}},
      {".", {""}},
  };
  for (const auto& [text, pieces] : cases) EXPECT_EQ(game_rules::split(text, '.'), pieces) << "'" << text << "'";
}

TEST(GameRulesText, PointsFollowTheHeadingWithSubPointsAfterAHash) {
  struct Case {
    const char* text;
    std::string heading;
    std::vector<game_rules::RulePoint> points;
  };
  // The text is cut at full stops, and its first piece is the heading. In the fourth case the next
  // piece is cut at the hash: " Lives are:" stays without a full stop, while the rest splits at
  // the question mark into two sub-points that each gain one. Leading blanks are kept. An empty
  // text yields the "No Data Found" point, but a heading alone yields no points.
  const std::vector<Case> cases = {
      {"", "", {{"No Data Found", {}}}},
      {"Card values", "Card values.", {}},
      {"Card values. Sequences win. Jokers count zero.",
       "Card values.",
       {{" Sequences win.", {}}, {" Jokers count zero.", {}}}},
      {"Values. Lives are:# a pure one? an impure one. Last.",
       "Values.",
       {{" Lives are:", {" a pure one.", " an impure one."}}, {" Last.", {}}}},
      {"Values.#only subs", "Values.", {{"", {"only subs."}}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game_rules::cardRowHeading(c.text), c.heading) << c.text;
    const std::vector<game_rules::RulePoint> points = game_rules::rulePoints(c.text);
    // Stops here on a mismatch, because the loop below indexes the expected points by the actual
    // count and could run past their end.
    ASSERT_EQ(points.size(), c.points.size()) << c.text;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_EQ(points[i].text, c.points[i].text) << c.text;
      EXPECT_EQ(points[i].subPoints, c.points[i].subPoints) << c.text;
    }
  }
}

TEST(GameRulesText, AModeThatOnlyBeginsWithTwentyOneCardsTakesItsPointsButTheThirteenCardTable) {
  // The two short texts show by themselves which argument a rule handed back.
  const std::string thirteen = "13", twentyOne = "21";
  struct Case {
    const char* mode;
    const char* points;
    const char* table;
    bool example;
    bool knowMore;
  };
  // Two kinds of match meet here. The points text goes by how the mode begins, while the table
  // text, the example hand and the know-more button want the exact name. So
  // "TwentyOneCardsPractice" gets the 21-card points with the 13-card table, and a name that
  // merely contains the word further in gets neither.
  const Case cases[] = {
      {"TwentyOneCards", "21", "21", false, true},
      {"TwentyOneCardsPractice", "21", "13", true, false},
      {"Points", "13", "13", true, false},
      {"", "13", "13", true, false},
      {"xTwentyOneCards", "13", "13", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game_rules::rulesTextFor(c.mode, thirteen, twentyOne), c.points) << c.mode;
    EXPECT_EQ(game_rules::tableTextFor(c.mode, thirteen, twentyOne), c.table) << c.mode;
    EXPECT_EQ(game_rules::showsExampleHand(c.mode), c.example) << c.mode;
    EXPECT_EQ(game_rules::showsKnowMore(c.mode), c.knowMore) << c.mode;
  }
}

TEST(GameRulesText, TableColumnsNeedBothAHeadAndAValue) {
  using Columns = std::vector<std::pair<std::string, std::string>>;
  // Heads stand before the hash and values after it, paired by position until the shorter side
  // ends: three heads with one value make one column. A fourth pair is dropped even when complete,
  // and a text without a hash makes no columns.
  const std::vector<std::pair<std::string, Columns>> cases = {
      {"", {}},
      {"No Data Found", {}},
      {"Entry.Players.Prize#10.6.50", {{"Entry", "10"}, {"Players", "6"}, {"Prize", "50"}}},
      {"Entry.Players#10.6.50", {{"Entry", "10"}, {"Players", "6"}}},
      {"Entry.Players.Prize#10", {{"Entry", "10"}}},
      {"A.B.C.D#1.2.3.4", {{"A", "1"}, {"B", "2"}, {"C", "3"}}},
      {"A.B.C#", {}},
  };
  for (const auto& [text, columns] : cases) EXPECT_EQ(game_rules::tableColumns(text), columns) << text;
}

TEST(LearnRows, HeadersWebPagesAndLessonsInDisplayOrder) {
  const std::vector<learn::Row>& rows = learn::rows();
  // The count has to hold before the header places below are used as indices. Adding or moving a
  // row means changing both the count and those places.
  ASSERT_EQ(rows.size(), 13u);
  const int headers[] = {0, 5, 8};
  for (int i : headers) {
    EXPECT_EQ(rows[i].kind, learn::RowKind::kHeader) << i;
    EXPECT_TRUE(learn::isSectionTitle(rows[i].title)) << i;
  }
  // Lessons are found by the title's exact wording, so a reworded menu title must be changed in
  // the lookup as well. Titles without a lesson, the empty one included, give kNone.
  const std::vector<std::pair<std::string, learn::Lesson>> lessons = {
      {"Learn Quandrelo interactively", learn::Lesson::kInteractive},
      {"How to pick a card?", learn::Lesson::kPickCard},
      {"How to throw a card?", learn::Lesson::kThrowCard},
      {"How to declare cards?", learn::Lesson::kDeclareCards},
      {"Learn Rummy", learn::Lesson::kNone},
      {"User Interface Options", learn::Lesson::kNone},
      {"", learn::Lesson::kNone},
  };
  for (const auto& [title, lesson] : lessons) EXPECT_EQ(learn::lessonForTitle(title), lesson) << title;
  // This title is neither a lesson nor a section, so the two lookups do not cover every title
  // between them.
  EXPECT_FALSE(learn::isSectionTitle("Learn Rummy"));
  EXPECT_EQ(learn::rowSize(640, true).height, 130);
  EXPECT_EQ(learn::sectionSize(640, true).height, 100);
  EXPECT_EQ(learn::rowSize(960, false).height, 80);
  EXPECT_EQ(learn::sectionSize(960, false).height, 50);
  // The base address is passed without a closing slash; the function adds the slash, the page and
  // the system's name.
  EXPECT_EQ(learn::faqAddress("https://login.example", "android"), "https://login.example/faqs.php?os=android");
}

}  // namespace
