// The tutorial declaration's arranging decisions as tables of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/tutorial/TutorialArrangeRules.h"

namespace {

using namespace tutorial_arrange;

// A match gives the index of the sequence and anything else gives -1: {24, 0, 23} is the fourth
// sequence in another order, so the result is 3.
TEST(TutorialArrangeRules, OnlyAnExactSequenceInAnyOrderMatches) {
  struct Case {
    const char* what;
    bool twentyOne;
    std::vector<int> selected;
    int match;
  };
  // The doubled card has the right count but fills one place only, so comparing sizes and
  // membership alone would wrongly accept {28, 28, 29}.
  const Case cases[] = {
      {"exact set", false, {10, 11, 12, 13}, 0},
      {"any order", false, {13, 10, 12, 11}, 0},
      {"joker sequence", false, {24, 0, 23}, 3},
      {"superset", false, {10, 11, 12, 13, 28}, -1},
      {"subset", false, {28, 29}, -1},
      {"right size, a stranger in it", false, {28, 29, 31}, -1},
      {"a card twice stands for one place", false, {28, 28, 29}, -1},
      {"empty", false, {}, -1},
      {"21 cards exact", true, {25, 24, 23, 22, 21, 20, 19, 18}, 0},
      {"21 cards joker and clubs", true, {13, 12, 11, 10, 8, 0}, 3},
      {"13-card sequence on the 21-card screen", true, {10, 11, 12, 13}, -1},
      {"21-card superset", true, {47, 48, 49, 50, 51}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(matchingSequence(c.selected, c.twentyOne), c.match) << c.what;
}

TEST(TutorialArrangeRules, EveryExpectedSequenceMatchesItself) {
  for (bool twentyOne : {false, true}) {
    const auto& sequences = expectedSequences(twentyOne);
    ASSERT_EQ(sequences.size(), 4u);
    std::size_t cards = 0;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
      // Getting back its own index also shows that no earlier sequence holds the same cards.
      EXPECT_EQ(matchingSequence(sequences[i], twentyOne), static_cast<int>(i));
      cards += sequences[i].size();
    }
    // The sequences are the whole hand at the declaration.
    EXPECT_EQ(cards, twentyOne ? 21u : 13u);
  }
}

TEST(TutorialArrangeRules, GlowColoursAndTheirPictures) {
  struct Case {
    bool twentyOne;
    int code;
    int colour;
  };
  // The same code can glow differently in the two games: 0 gives 2 with 13 cards and 3 with 21.
  // The pairs 13 and 14, 26 and 27, 52 and 53 stand on either side of a change, and -1 means no
  // glow.
  const Case cases[] = {{false, 10, 3}, {false, 13, 3}, {false, 28, 0}, {false, 18, 1}, {false, 0, 2},
                        {false, 24, 2}, {false, 7, -1}, {false, 42, -1}, {true, 0, 3},  {true, 13, 3},
                        {true, 14, 0},  {true, 26, 0},  {true, 27, 1},  {true, 40, 2},  {true, 52, 2},
                        {true, 53, -1}};
  for (const Case& c : cases) EXPECT_EQ(glowColour(c.code, c.twentyOne), c.colour) << c.twentyOne << " " << c.code;
  EXPECT_EQ(glowPicture(0), "player_background_glow.png");
  EXPECT_EQ(glowPicture(1), "tutorial_glow.png");
  EXPECT_EQ(glowPicture(2), "purple_glow.png");
  EXPECT_EQ(glowPicture(3), "green_glow.png");
  // Colours outside 0 to 3 have no picture and give an empty name, so the -1 of glowColour can be
  // passed straight on.
  EXPECT_EQ(glowPicture(4), "");
  EXPECT_EQ(glowPicture(-1), "");
}

TEST(TutorialArrangeRules, ProgressInstructionByLooseCards) {
  EXPECT_EQ(progressInstruction(0), "");
  EXPECT_EQ(progressInstruction(1), "Well Done!! Now make last sequence.");
  // Four loose cards still count as the last sequence, and five mean that more than one is left.
  EXPECT_EQ(progressInstruction(4), "Well Done!! Now make last sequence.");
  EXPECT_EQ(progressInstruction(5), "Well Done!! Make next sequence.");
}

// A widget at (100, 50) whose box is 40 by 20.
TEST(TutorialArrangeRules, ArrowStandsBesideTheWidgetOnTheChosenSide) {
  struct Case {
    int direction;
    bool shown;
    float x, y, rotation;
    bool vertical;
  };
  // The arrow stands half the box away from the centre: direction 2 gives x = 100 + 40 / 2 = 120,
  // and direction 0 gives y = 50 - 20 / 2 = 40. Above and below it bobs vertically; directions
  // outside 0 to 3 show no arrow.
  const Case cases[] = {{0, true, 100, 40, -90, true}, {1, true, 100, 70, 90, true}, {2, true, 120, 50, 180, false},
                        {3, true, 80, 50, 0, false},   {4, false, 0, 0, 0, false},   {-1, false, 0, 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    const tutorial_table::ArrowPlacement place = arrowBesideWidget(c.direction, 100, 50, 40, 20);
    EXPECT_EQ(place.shown, c.shown);
    // The position of an arrow that is not shown means nothing, so it is left unchecked.
    if (!c.shown) continue;
    EXPECT_FLOAT_EQ(place.x, c.x);
    EXPECT_FLOAT_EQ(place.y, c.y);
    EXPECT_FLOAT_EQ(place.rotation, c.rotation);
    EXPECT_EQ(place.bobsVertically, c.vertical);
  }
}

}  // namespace
