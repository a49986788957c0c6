// The 21-card point summary's decisions: completed value-card houses, the
// per-opponent points table and totals, the money text, the rules text and
// the short row name.

#include <gtest/gtest.h>

#include "Classes/ui/table/MultiLineResultRules.h"
#include "xmpp/records/RummyResultStruct.h"

namespace {

using namespace multiline_results;
using Houses = std::vector<Zuver_Ediriz::RummyHouseStruct>;

// Card "99" is a marker: it survives in the output for houses that fillDataInHouses leaves alone,
// and is replaced by the real codes in the value-card houses.
Zuver_Ediriz::RummyHouseStruct house(const std::string& type, const std::string& count) {
  Zuver_Ediriz::RummyHouseStruct h;
  h.type = type;
  h.count = count;
  h.points = "5";
  h.cards = {"99"};
  return h;
}

// Writes each house as type[card,card,]count and a space. Points are left out, so a change to them
// would not be noticed by these comparisons.
std::string describe(const Houses& houses) {
  std::string out;
  for (const auto& h : houses) {
    out += h.type + "[";
    for (const auto& c : h.cards) out += c + ",";
    out += "]" + h.count + " ";
  }
  return out;
}

// With lower 4, cut 17 and upper 30, Marriage takes all three codes and each joker house takes its
// own. A missing house is added with count 0, while one that is present keeps its count, such as
// the 2 of Cut Joker in the first row.
TEST(MultiLineResultRulesTest, ValueCardHousesAreCompletedAndOrdered) {
  const struct {
    Houses in;
    const char* out;
  } cases[] = {
      {{house("Cut Joker", "2")},
       "Marriage[4,17,30,]0 Cut Joker[17,]2 Lower Joker[4,]0 Upper Joker[30,]0 "},
      {{},
       "Marriage[4,17,30,]0 Cut Joker[17,]0 Lower Joker[4,]0 Upper Joker[30,]0 "},
      // Other houses keep their order after the four; a found house moves to its place.
      {{house("invalid", "1"), house("Upper Joker", "1"), house("pure", "0"), house("Marriage", "1")},
       "Marriage[4,17,30,]1 Cut Joker[17,]0 Lower Joker[4,]0 Upper Joker[30,]1 pure[99,]0 invalid[99,]1 "},
      // Types match exactly.
      {{house("cut joker", "3")},
       "Marriage[4,17,30,]0 Cut Joker[17,]0 Lower Joker[4,]0 Upper Joker[30,]0 cut joker[99,]3 "},
  };
  for (const auto& c : cases) {
    // fillDataInHouses edits the list in place and the cases are const, so it works on a copy.
    Houses houses = c.in;
    fillDataInHouses(houses, 4, 17, 30);
    EXPECT_EQ(describe(houses), c.out);
  }
}

// Each entry in values holds the other player's index, the points won from that player and the
// points lost to that player. The money fields start at "0", so the overall total stays 0 unless a
// test sets them.
Zuver_Ediriz::PlayerResultStruct player(const std::string& index, bool declarer, const std::string& cardPoints,
                                        std::vector<Zuver_Ediriz::ValueCardsPointStruct> values = {}) {
  Zuver_Ediriz::PlayerResultStruct p;
  p.multiline.index = index;
  p.multiline.declarer = declarer ? "true" : "false";
  p.multiline.cards_points = cardPoints;
  p.multiline.value_cards = std::move(values);
  p.points = "0";
  p.winloss = "0";
  p.rake_amount = "0";
  return p;
}

// Puts a space after each cell and a bar after each row, so a whole table can be compared as one
// string.
std::string rowsOf(const std::vector<PointsRow>& rows) {
  std::string out;
  for (const auto& row : rows) {
    for (const auto& cell : row) out += cell + " ";
    out += "| ";
  }
  return out;
}

TEST(MultiLineResultRulesTest, PointsTableOfTheDeclarerAndOfAnOpponent) {
  Zuver_Ediriz::RummyResultStruct result;
  result.players = {player("1", true, "0", {{"2", "10", "3"}}), player("2", false, "40", {{"1", "0", "10"}}),
                    player("3", false, "0")};
  Totals totals;
  // The declarer: P2 from its entry, P3 from the map, the sum.
  EXPECT_EQ(rowsOf(pointsTable(result, 0, 10, &totals)), "P2 40 10 -3 | P3 - - - | Sum 40 10 -3 | ");
  // The card points are 40 from P2 plus 0 from P3. The loss is kept as a positive 3 in the totals,
  // and only the printed cell carries the minus sign.
  EXPECT_EQ(totals.cardPoints, 40);
  EXPECT_EQ(totals.valueWon, 10);
  EXPECT_EQ(totals.valueLost, 3);
  // An opponent whose entries include the declarer: -40, no extra row.
  EXPECT_EQ(rowsOf(pointsTable(result, 1, 10, &totals)), "P1 -40 - -10 | Sum -40 0 -10 | ");
  // The same 40 points that the declarer gains are a loss in the opponent's own table. Zero
  // amounts print as a dash in a player's row but as 0 in the Sum row.
  EXPECT_EQ(totals.cardPoints, -40);
  // An opponent without an entry for the declarer gets the declarer's row.
  result.players[2].multiline.cards_points = "25";
  EXPECT_EQ(rowsOf(pointsTable(result, 2, 10, &totals)), "P1 -25 - - | Sum -25 0 0 | ");
  EXPECT_EQ(totals.cardPoints, -25);
  // Outside the players: nothing, and no throw.
  EXPECT_TRUE(pointsTable(result, 3, 10, &totals).empty());
  EXPECT_TRUE(pointsTable(result, -1, 10, &totals).empty());
  // The previous call left -25 here, so 0 proves that the totals are reset even when the index is
  // out of range.
  EXPECT_EQ(totals.cardPoints, 0);
}

// Nonzero points are used directly and take their sign from the win or loss: 57 with "-570" gives
// -57. With zero points the total is worked out from the money, rake added back: (450 + 50) / 10 =
// 50. Text that is no number counts as zero, so "abc" with 25 at 0.5 a point gives 50, and 12.6 is
// rounded to 13.
TEST(MultiLineResultRulesTest, TotalPointsAreSignedByTheWinLoss) {
  const struct {
    const char* points;
    const char* winloss;
    const char* rake;
    double pointValue;
    int total;
  } cases[] = {
      {"57", "-570", "0", 10, -57}, {"57", "570", "0", 10, 57},   {"0", "-500", "0", 10, -50},
      {"0", "450", "50", 10, 50},   {"0", "-455", "0", 10, -46},  // half away from zero
      {"0", "500", "0", 0, 0},      // no point value: nothing to divide by
      {"abc", "25", "0", 0.5, 50},  {"12.6", "", "0", 10, 13},
  };
  for (const auto& c : cases) {
    Zuver_Ediriz::RummyResultStruct result;
    result.players = {player("1", false, "0")};
    result.players[0].points = c.points;
    result.players[0].winloss = c.winloss;
    result.players[0].rake_amount = c.rake;
    Totals totals;
    // The returned rows are ignored because a lone player has no opponents. Only the totals matter
    // here.
    pointsTable(result, 0, c.pointValue, &totals);
    EXPECT_EQ(totals.totalPoints, c.total) << c.points << " " << c.winloss << " " << c.pointValue;
  }
}

// "-0" keeps its sign while "-12345" loses it, so simply cutting off a leading minus would fail
// this table.
TEST(MultiLineResultRulesTest, MoneyTextDropsOnlyTheSign) {
  const struct { const char* in; const char* out; } cases[] = {
      {"-12345", "12345"}, {"12345", "12345"}, {"0", "0"}, {"-0", "-0"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(unsignedWinLoss(c.in), c.out) << c.in;
}

TEST(MultiLineResultRulesTest, RulesTextFromTheConfiguration) {
  using V = std::vector<std::string>;
  const struct { const char* text; V pieces; } splits[] = {
      {"", {}}, {"a#b", {"a", "b"}}, {"a#", {"a"}}, {"#a", {"", "a"}}, {"a##b", {"a", "", "b"}}, {"#", {""}}};
  // A separator at the end adds no empty piece, but one at the start or a doubled one does, just
  // as std::getline splits a line.
  for (const auto& c : splits) EXPECT_EQ(ruleInfo(c.text, '#'), c.pieces) << c.text;

  const std::string bullet = "\xE2\x80\xA2 ";
  // A rule breaks after its first dot and keeps the space that follows. The last rule has no dot,
  // and its break falls between the bullet and the text.
  EXPECT_EQ(rulesText({"Two runs", "First. Pure one", "No dot here"}),
            bullet + "Two runs\n\n" + bullet + "First.\n Pure one\n\n" + bullet + "\nNo dot here\n");
  const std::string builtIn = rulesText({});
  // An empty list selects the built-in text. The size counts bytes, and each bullet with its space
  // takes four of them.
  EXPECT_EQ(builtIn.size(), 379u);
  // rfind with position 0 can match only at the very start, so this is a "starts with" test.
  EXPECT_EQ(builtIn.rfind("\n" + bullet + "Minimum two runs", 0), 0u);
}

TEST(MultiLineResultRulesTest, JokersOfTheRound) {
  // Wild card 20 (seven of diamonds), upper 21, lower 19.
  const struct { int code, upper, lower; bool joker; } cases[] = {
      {20, 21, 19, true},  {7, 21, 19, true},  {46, 21, 19, true},  // every seven
      {21, 21, 19, true},  {19, 21, 19, true}, {22, 21, 19, false},
      {21, -1, -1, false}, {-1, -1, 19, false},
  };
  // Codes 13 apart share a rank: 7 is 20 - 13 and 46 is 20 + 26. In the last row the code and the
  // upper card are both -1, and being equal must not make a joker.
  for (const auto& c : cases) EXPECT_EQ(isJokerInResult(c.code, 20, c.upper, c.lower), c.joker) << c.code;
}

// Up to eight letters stay whole, and longer names keep six letters plus three dots. Letters are
// counted, not bytes, so the accented name of 18 bytes is cut to 12 and no character is split.
TEST(MultiLineResultRulesTest, LongNamesAreShortened) {
  const struct { const char* in; const char* out; } cases[] = {
      {"abcdefgh", "abcdefgh"}, {"abcdefghi", "abcdef..."}, {"", ""},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9..."},  // nine letters of two bytes
  };
  for (const auto& c : cases) EXPECT_EQ(shortName(c.in), c.out) << c.in;
}

}  // namespace
