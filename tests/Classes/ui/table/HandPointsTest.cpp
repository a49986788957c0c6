// The hand's points from the rules script's answers: lives, the 13-card
// count with its cap and notice, the 21-card count.

#include <gtest/gtest.h>

#include "Classes/ui/table/HandPoints.h"

namespace {

using hand_points::Group;
using hand_points::TypedGroup;

TEST(HandPoints, ScriptWordsBecomeTypeWordsAndBack) {
  const std::pair<const char*, const char*> words[] = {
      {"pure", "PURE"},   {"impure", "IMPURE"},   {"1st Life", "FIRST_LIFE"}, {"2nd Life", "SECOND_LIFE"},
      {"set", "SET"},     {"joker", "JOKER"},     {"invalid", "INVALID"},     {"tunnela", "TUNNELA"},
      {"zivezi", "ZIVEZI"},
  };
  // The nine pairs are one-to-one, so each row is checked in both directions: a word added for one
  // direction only would fail here.
  for (const auto& w : words) {
    EXPECT_EQ(hand_points::groupTypeFromWord(w.first), w.second);
    EXPECT_EQ(hand_points::shownWordForType(w.second), w.first);
  }
  // Matching is exact and case-sensitive. Even "PURE", a type word, isn't accepted as a script
  // word, so passing a type through a second time gives INVALID.
  for (const char* other : {"Pure", "", "sequence", "PURE"}) {
    EXPECT_EQ(hand_points::groupTypeFromWord(other), "INVALID") << other;
  }
  EXPECT_EQ(hand_points::shownWordForType("SOMETHING"), "invalid");
}

TEST(HandPoints, PointsTextIsAPlainDecimal) {
  // Leading blanks and a sign are read, and parsing stops at the first character that isn't a
  // digit. Text without a number counts 0, and so does a number too large for an int, which is not
  // clamped. The empty text matters because groupPoints returns it when no script is loaded.
  const std::pair<const char*, int> texts[] = {
      {"25", 25}, {"0", 0}, {"", 0}, {"x", 0}, {"12abc", 12}, {"-3", -3}, {" 7", 7}, {"99999999999", 0}};
  for (const auto& t : texts) EXPECT_EQ(hand_points::pointsFromText(t.first), t.second) << t.first;
}

TEST(HandPoints, LivesNeedAFourCardSecondLifeUnlessTheFirstHasFour) {
  struct Case {
    const char* why;
    std::vector<Group> groups;
    // Both are positions in groups, with -1 for a life that wasn't found.
    int first, second;
  };
  // A pure group must supply the first life, and without one the second stays -1 too, however long
  // the impure groups are. In the first row the first life has 3 cards, so the 3-card impure at 1
  // is passed over and the 4-card pure at 2 is taken.
  const Case cases[] = {
      {"pure 3, impure 3, pure 4: the 3-card impure is too short",
       {{"pure", 3}, {"impure", 3}, {"pure", 4}}, 0, 2},
      {"a 4-card first life takes the 3-card impure", {{"pure", 4}, {"impure", 3}, {"pure", 4}}, 0, 1},
      {"the second life may come first", {{"impure", 4}, {"set", 3}, {"pure", 3}}, 2, 0},
      {"only impure groups: no lives", {{"impure", 4}, {"impure", 4}}, -1, -1},
      {"empty groups are skipped but keep their position", {{"pure", 0}, {"pure", 3}, {"impure", 5}}, 1, 2},
      {"no second sequence", {{"pure", 5}, {"set", 4}}, 0, -1},
  };
  for (const Case& c : cases) {
    hand_points::Lives lives = hand_points::findLives(c.groups);
    EXPECT_EQ(lives.first, c.first) << c.why;
    EXPECT_EQ(lives.second, c.second) << c.why;
  }
}

TEST(HandPoints, ThirteenCardPointsCapAndNotice) {
  struct Case {
    const char* why;
    std::vector<Group> groups;
    int points;
    const char* notice;
  };
  const char* kNoFirst = "1st Life not found. You will still lose 80 points.";
  const char* kNoSecond = "2nd Life not found. You will still lose 80 points.";
  // A missing life costs 80 whatever the groups hold, and the notice appears only when no group is
  // unmatched. A tunnela is unmatched in this count, so its row gives 80 with an empty notice.
  // Rows that leave out the third value have no points of their own.
  const Case cases[] = {
      {"both lives and an invalid group of 25",
       {{"pure", 4}, {"impure", 3}, {"set", 3}, {"invalid", 3, 25}}, 25, ""},
      {"everything melded", {{"pure", 3}, {"impure", 4}, {"set", 3}, {"joker", 3}}, 0, ""},
      {"no pure group: 80 and the first-life notice", {{"impure", 4}, {"set", 3}, {"impure", 3}, {"set", 3}}, 80,
       kNoFirst},
      {"a 3-card second life: the second-life notice", {{"pure", 3}, {"impure", 3}, {"set", 3}, {"set", 4}}, 80,
       kNoSecond},
      {"a life missing and an unmatched group: 80, no notice",
       {{"pure", 3}, {"impure", 3}, {"tunnela", 3, 9}, {"set", 4}}, 80, ""},
      {"unmatched points above 80 are capped", {{"pure", 4}, {"impure", 4}, {"invalid", 5, 97}}, 80, ""},
      {"a word the table does not know is unmatched", {{"pure", 4}, {"impure", 4}, {"odd", 5, 12}}, 12, ""},
  };
  for (const Case& c : cases) {
    hand_points::ThirteenCardCount count = hand_points::countThirteenCardHand(c.groups);
    EXPECT_EQ(count.points, c.points) << c.why;
    EXPECT_EQ(count.notice, c.notice) << c.why;
  }
  // The types keep one entry per group in input order, so an empty group still holds its place
  // with an empty type. The 4-card impure at 0 becomes the second life although it precedes the
  // first, and the spare pure group stays PURE.
  hand_points::ThirteenCardCount named =
      hand_points::countThirteenCardHand({{"impure", 4}, {"pure", 3}, {"pure", 3}, {"", 0}});
  EXPECT_EQ(named.types, (std::vector<std::string>{"SECOND_LIFE", "FIRST_LIFE", "PURE", ""}));
}

TEST(HandPoints, TwentyOneCardPoints) {
  // Points come before cards here, the reverse of TypedGroup's order, so that cards can default to
  // the 2 of a zivezi.
  auto many = [](const char* type, int count, int points, int cards = 2) {
    return std::vector<TypedGroup>(static_cast<size_t>(count), TypedGroup{type, cards, points});
  };
  auto join = [](std::vector<TypedGroup> a, const std::vector<TypedGroup>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* why;
    std::vector<TypedGroup> groups;
    int rule;
    int points;
  };
  // With under six zivezis, pure groups and tunnelas together must reach three; then 2 * 8 + 7 =
  // 23 and the set's 21 is left out. From six zivezis on, the other groups count, pure ones
  // included: 2 * 20 + 15 = 55. A third pure group allows the smaller sum, 6 * 4 = 24 against 60.
  const Case cases[] = {
      {"no groups", {}, 0, 120},
      {"eight zivezis", join(many("ZIVEZI", 8, 10), many("INVALID", 1, 30, 5)), 0, 0},
      {"three tunnelas", join(many("TUNNELA", 3, 9, 3), many("INVALID", 1, 30, 12)), 0, 0},
      {"eight jokers in one group", join(many("JOKER", 1, 0, 8), many("INVALID", 1, 50, 13)), 0, 0},
      {"two pure and a tunnela: zivezi and invalid groups count",
       join(join(many("PURE", 2, 20, 3), many("TUNNELA", 1, 6, 3)),
            join(many("ZIVEZI", 2, 8), join(many("INVALID", 1, 7, 2), many("SET", 1, 21, 3)))),
       0, 23},
      {"two pure groups, no tunnela: a flat 120", join(many("PURE", 2, 20, 3), many("INVALID", 1, 4, 1)), 0, 120},
      {"six zivezis, the new rule on: 2", join(many("ZIVEZI", 6, 10), many("INVALID", 1, 40, 9)), 1, 2},
      {"six zivezis and three pure groups: the zivezis when fewer",
       join(many("ZIVEZI", 6, 4), many("PURE", 3, 20, 3)), 0, 24},
      {"six zivezis, two pure groups: the rest",
       join(many("ZIVEZI", 6, 4), join(many("PURE", 2, 20, 3), many("IMPURE", 1, 15, 3))), 0, 55},
      {"seven zivezis: the rest", join(many("ZIVEZI", 7, 2), many("SET", 1, 21, 3)), 0, 21},
      {"points above 120 stay for the cap", join(many("PURE", 3, 9, 3), many("INVALID", 1, 150, 12)), 0, 150},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hand_points::countTwentyOneCardHand(c.groups, c.rule), c.points) << c.why;
  }
  // The count itself may exceed 120, so the limit is applied only to the shown value; smaller
  // counts pass through unchanged.
  EXPECT_EQ(hand_points::shownTwentyOneCardPoints(150), 120);
  EXPECT_EQ(hand_points::shownTwentyOneCardPoints(37), 37);
}

}  // namespace
