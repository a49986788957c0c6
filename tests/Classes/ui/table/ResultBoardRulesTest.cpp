// The result board's decisions as tables of cases: title, countdown, row
// texts by table kind and the splitting of groups onto the two plates.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/table/ResultBoardRules.h"
#include "xmpp/records/RummyResultStruct.h"

namespace table_results {
namespace {

// The default cards only fill the record; the cases below vary type and points.
Zuver_Ediriz::RummyHouseStruct group(const std::string& type, const std::string& points,
                                     std::vector<std::string> cards = {"1", "2", "3"}) {
  Zuver_Ediriz::RummyHouseStruct g;
  g.type = type;
  g.points = points;
  g.cards = std::move(cards);
  return g;
}

// The first two flags must both be set for the tournament title, as either one alone gives plain
// "Result". The third flag drops the round from that title, and the fourth, together with the
// first, selects the pool title.
TEST(ResultBoardRulesTest, TitleByTableKind) {
  const struct {
    TitleFacts facts;
    const char* text;
    bool small;
  } cases[] = {
      {{false, true, false, false, 3}, "Result", false},
      {{true, false, false, false, 3}, "Result", false},
      {{true, true, false, false, 3}, "TOURNAMENT RESULT (After Round : 3)", true},
      {{true, true, true, false, 3}, "TOURNAMENT RESULT", true},
      {{true, false, false, true, 4}, "POOL RESULT (After Round : 4)", true},
  };
  for (const auto& c : cases) {
    const Title title = resultTitle(c.facts);
    EXPECT_EQ(title.text, c.text);
    EXPECT_EQ(title.small, c.small) << c.text;
  }
}

// The record's text counts only if the whole of it is a positive number that fits an int. "2a", "
// 2" and 9999999999 (above 2147483647) therefore fall back to the table's count instead of being
// read in part.
TEST(ResultBoardRulesTest, TheRoundShownIsTheRecordsRoundJustPlayed) {
  const struct { const char* roundNum; int count; int shown; } cases[] = {
      {"1", 2, 1},  // the table counts the next round already
      {"3", 7, 3},  // a previous hand from the leaderboard
      {"12", 12, 12},
      {"", 2, 2},  // no round in the record: the table's count
      {"0", 2, 2},     {"-1", 2, 2},  {"2a", 5, 5},
      {" 2", 5, 5},    {"9999999999", 4, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(table_results::roundShown(c.roundNum, c.count), c.shown) << c.roundNum;
}

// The board is over only once the cut value is negative. At 0.5 s past the deadline -0.5 cuts to 0
// and it stays open; at 1 s past it is -1 and closes.
TEST(ResultBoardRulesTest, CountdownTruncatesTowardZeroAndClosesOneSecondLate) {
  const struct {
    double deadline, now;
    int left;
    bool over;
  } cases[] = {
      {112, 100, 12, false}, {100.9, 100, 0, false}, {100, 100.5, 0, false},  // 0.5 s past still shows 0
      {100, 101, -1, true},  {100, 250, -150, true},
  };
  for (const auto& c : cases) {
    const int left = secondsLeft(c.deadline, c.now);
    EXPECT_EQ(left, c.left) << c.deadline << " " << c.now;
    EXPECT_EQ(countdownOver(left), c.over) << c.deadline << " " << c.now;
  }
  EXPECT_EQ(countdownText(12, true), "New round will start in 12");
  EXPECT_EQ(countdownText(12, false), "New round will start in 12 seconds(Seats might be shuffled).");
}

// A reason reaches the points text only for some values: "Deal Show" is appended, "Dropped" is
// not.
TEST(ResultBoardRulesTest, RowTextsByTableKind) {
  Zuver_Ediriz::PlayerResultStruct player;
  player.points = "35";
  EXPECT_EQ(pointsText(player, true), "Points lost : 35");
  EXPECT_EQ(pointsText(player, false), "Points : 35");
  player.reason = "Deal Show";
  EXPECT_EQ(pointsText(player, false), "Points : 35 (Deal Show )");
  player.reason = "Dropped";
  EXPECT_EQ(pointsText(player, false), "Points : 35");

  const struct {
    double amount;
    bool chips, declarer;
    const char* prefix;
    const char* amountText;  // chips exactly; money: the rupees in the text
  } cases[] = {
      {-1250, true, false, "Chips Lost: ", "1250"},
      {1250, true, false, "Chips Won : ", "1250"},
      {0, true, true, "Chips Won : ", "0"},
      {0, true, false, "Chips Lost : ", "0"},
      {-1250, false, false, "Money Lost : ", "12.50"},
      {48000, false, false, "Money Won : ", "480"},
      {0, false, true, "Money Won : ", "0"},
  };
  // Money amounts are in hundredths, so -1250 reads 12.50, while chips are shown as they are. An
  // amount of 0 has no sign to go by, so the declarer flag decides between won and lost.
  for (const auto& c : cases) {
    const std::string text = wonLostText(c.amount, c.chips, c.declarer);
    EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << text;
    if (c.chips) {
      EXPECT_EQ(text, std::string(c.prefix) + c.amountText);
    } else {
      // Money is matched by its digits only, leaving the currency mark open. The minus must be
      // gone because the word "Lost" already carries it.
      EXPECT_NE(text.find(c.amountText), std::string::npos) << text;
      EXPECT_EQ(text.find('-'), std::string::npos) << text;
    }
  }
  // The fraction is cut, not rounded: 5400.9 gives 5400, not 5401.
  EXPECT_EQ(leftText("5400.9", true), "Chips Left : 5400");
  EXPECT_EQ(leftText("5400", false).rfind("Money Left : ", 0), 0u);
}

// Zero points leave the number off altogether, and the flag only decides whether other points get
// a minus sign.
TEST(ResultBoardRulesTest, GroupLabels) {
  EXPECT_EQ(groupLabel(group("PURE", "0"), true), "PURE");
  EXPECT_EQ(groupLabel(group("SET", "20"), true), "SET, 20");
  EXPECT_EQ(groupLabel(group("SET", "20"), false), "SET, -20");
  EXPECT_EQ(groupLabel(group("SET", "x"), false), "SET");  // not a number: 0 points
}

// Plates hold indexes into player.houses, not copies, so the order of the houses must not change
// between splitting and drawing. A group goes to the invalid plate by its type "invalid", unless
// the total of 80 or more sends the whole hand there.
TEST(ResultBoardRulesTest, PlatesSplitValidAndInvalidGroups) {
  Zuver_Ediriz::PlayerResultStruct player;
  player.houses = {group("PURE", "0"), group("invalid", "20"), group("SET", "0")};
  player.points = "20";
  struct Case {
    const char* points;
    const char* reason;
    bool multiLine;
    std::vector<int> valid, invalid;
    bool whole;
  };
  const Case cases[] = {
      {"20", "", false, {0, 2}, {1}, false},
      {"80", "", false, {}, {0, 1, 2}, true},        // the 13-card maximum: all on the red plate
      {"80", "", true, {0, 2}, {1}, false},          // not on 21-card tables
      {"80", "Deal Show", true, {}, {0, 1, 2}, true},  // a deal show at 80 or more
      {"79", "Deal Show", false, {0, 2}, {1}, false},
  };
  // The same three houses serve each case; only the total, the reason and the table kind change
  // the split.
  for (const Case& c : cases) {
    player.points = c.points;
    player.reason = c.reason;
    const Plates plates = splitGroups(player, c.multiLine);
    EXPECT_EQ(plates.valid, c.valid) << c.points << c.reason << c.multiLine;
    EXPECT_EQ(plates.invalid, c.invalid) << c.points << c.reason << c.multiLine;
    EXPECT_EQ(plates.wholeHandInvalid, c.whole) << c.points << c.reason << c.multiLine;
  }
  // The points are still "79" from the last case, below the 80 limit, so the result here comes
  // from the missing valid group alone.
  player.houses = {group("invalid", "10")};
  EXPECT_TRUE(splitGroups(player, false).wholeHandInvalid);  // no valid group at all

  const struct {
    const char* points;
    const char* reason;
    bool multiLine;
    const char* label;
  } labels[] = {
      {"80", "", false, "Invalid, -80"},
      {"120", "", true, "Invalid, -120"},
      {"80", "Wrong show", false, "Invalid, -80 Wrong show"},
      {"95", "Deal Show", false, "Invalid, -95 Deal Show"},
  };
  // The number is the player's own total, not the sum of the groups: the one house left holds 10
  // points, yet the labels show 80, 95 and 120. The total is not capped at 80 either.
  for (const auto& l : labels) {
    player.points = l.points;
    player.reason = l.reason;
    EXPECT_EQ(wholeHandInvalidLabel(player, l.multiLine), l.label);
  }
}

// A result of -1 means there is nothing to show for the row, which callers must tell apart from 0,
// a player with the information but no points won. Rows outside the list also give -1 instead of
// being read.
TEST(ResultBoardRulesTest, ValuePointsWonNeedMultiLineInformation) {
  Zuver_Ediriz::RummyResultStruct result;
  EXPECT_EQ(valuePointsWon(result, 0), -1);
  result.players.resize(2);
  EXPECT_EQ(valuePointsWon(result, 0), -1);  // the first player carries no index
  result.players[0].multiline.index = "1";
  Zuver_Ediriz::ValueCardsPointStruct a, b, zero;
  a.won = "15";
  b.won = "5";
  zero.won = "0";
  // The points won are summed over the value cards: 15 + 0 + 5 = 20.
  result.players[0].multiline.value_cards = {a, zero, b};
  EXPECT_EQ(valuePointsWon(result, 0), 20);
  EXPECT_EQ(valuePointsWon(result, 1), -1);  // this row has no index
  result.players[1].multiline.index = "2";
  // The index is set but there are no value cards, so the sum is 0, not -1.
  EXPECT_EQ(valuePointsWon(result, 1), 0);
  EXPECT_EQ(valuePointsWon(result, 2), -1);
  EXPECT_EQ(valuePointsWon(result, -1), -1);
}

}  // namespace
}  // namespace table_results
