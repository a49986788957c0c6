// What the seats decide to show: the pool leaders' mark, my arrangement's
// points, the chat bubble's text and size, the money to sit and gift costs.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Classes/ui/table/SeatEventRules.h"

namespace {

using seat_events::PoolPointsEntry;

// Ties share the lead: with 35, 12, 12 and 80 both players at 12 are marked, so a caller must not
// expect a single leader.
TEST(SeatEventRules, EveryPlayerWithTheFewestPoolPointsLeads) {
  const auto marked = seat_events::markPoolLeaders(
      {{"a@x", "35"}, {"b@x", "12"}, {"c@x", "12"}, {"d@x", "80"}});
  ASSERT_EQ(marked.size(), 4u);
  int leaders = 0;
  for (const auto& entry : marked) {
    const bool twelve = entry.points == "12";
    EXPECT_EQ(entry.leading, twelve) << entry.playerId;
    leaders += entry.leading ? 1 : 0;
  }
  EXPECT_EQ(leaders, 2);
  // The result comes back with the fewest points in front and the most at the back, not in the
  // order given: 35, 12, 12, 80 went in, and 12 and 80 now stand at the ends.
  EXPECT_EQ(marked.front().points, "12");
  EXPECT_EQ(marked.back().points, "80");
  // A text that is no number counts as 0 and so leads.
  const auto odd = seat_events::markPoolLeaders({{"a@x", "15"}, {"b@x", "pts"}});
  EXPECT_EQ(odd.front().playerId, "b@x");
  EXPECT_TRUE(odd.front().leading);
  EXPECT_FALSE(odd.back().leading);
  EXPECT_TRUE(seat_events::markPoolLeaders({}).empty());
}

TEST(SeatEventRules, PointsTextsReadTheirLeadingNumber) {
  // Reading starts at the first character and stops where the number ends, so "12 pts" gives 12
  // but "pts 12" gives 0. A number too long for an int is held at the nearest limit instead of
  // wrapping round.
  const std::vector<std::pair<std::string, int>> cases = {
      {"12", 12}, {"12 pts", 12}, {"-5", -5}, {"", 0}, {"pts 12", 0}, {"99999999999999999999", INT_MAX},
      {"-99999999999999999999", INT_MIN},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(seat_events::leadingNumber(text), value) << text;
}

TEST(SeatEventRules, DeclarationPointsAreCutByTheTable) {
  struct Case {
    int points;
    int tableType;
    bool twoLane;
    const char* text;
  };
  // Points below zero show as 0. Type 0 cuts at 80, so 95 shows 80; type 5 cuts at 120 with two
  // lanes, so 130 shows 120, while without them 130 stays whole.
  const std::vector<Case> cases = {
      {0, 0, false, "Points : 0"},    {-7, 0, false, "Points : 0"},  {1, 0, false, "Points : 1"},
      {95, 0, false, "Points : 80"},  {95, 5, false, "Points : 95"}, {95, 5, true, "Points : 95"},
      {130, 5, true, "Points : 120"}, {130, 5, false, "Points : 130"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(seat_events::declarationPointsText(c.points, seat_events::declarationPointsCap(c.tableType, c.twoLane)),
              c.text)
        << c.points << " type " << c.tableType << (c.twoLane ? " two-lane" : "");
  }
}

TEST(SeatEventRules, ChatBubbleKeepsEightyCharacters) {
  const std::string eighty(80, 'a');
  EXPECT_EQ(seat_events::chatBubbleText(eighty), eighty);
  // One character too many costs four: 77 are kept and three dots added, so the cut text is again
  // 80 long.
  const std::string shown = seat_events::chatBubbleText(eighty + "b");
  EXPECT_EQ(shown, std::string(77, 'a') + "...");
  // Characters, not bytes: 81 two-byte letters keep 77 of them whole.
  std::string wide;
  // Each letter is one UTF-8 character of two bytes, 162 bytes in all. A cut after 77 bytes would
  // keep 38 letters and half of the next.
  for (int i = 0; i < 81; ++i) wide += "\xc3\xa9";
  std::string expected;
  for (int i = 0; i < 77; ++i) expected += "\xc3\xa9";
  EXPECT_EQ(seat_events::chatBubbleText(wide), expected + "...");
  EXPECT_EQ(seat_events::chatBubbleHeight(20), 50);
  // The limit belongs to the taller case: 49.9 still gives the least height of 50, while exactly
  // 50 gives 60.
  EXPECT_EQ(seat_events::chatBubbleHeight(49.9f), 50);
  EXPECT_FLOAT_EQ(seat_events::chatBubbleHeight(50), 60);
}

TEST(SeatEventRules, MoneyToSitDependsOnTheCardCount) {
  struct Case {
    double money;
    double pointValue;
    bool twentyOne;
    bool sits;
  };
  // Without 21 cards the least money is 80 x point value / 100, so a value of 100 needs 80 and a
  // value of 1 needs 0.8. With 21 cards it is twice the point value, 200 here. The exact amount is
  // enough, and a point value of 0 lets even an empty purse sit.
  const std::vector<Case> cases = {
      {80, 100, false, true},    {79.99, 100, false, false}, {200, 100, true, true},
      {199, 100, true, false},   {0.8, 1, false, true},      {0, 0, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(seat_events::hasMoneyToSit(c.money, c.pointValue, c.twentyOne), c.sits)
        << c.money << " at " << c.pointValue << (c.twentyOne ? " (21 cards)" : "");
  }
}

TEST(SeatEventRules, GiftCostRefusesWhatIsNoPriceOrOverflows) {
  int64_t cost = -1;
  ASSERT_TRUE(seat_events::giftCost("25", 4, &cost));
  EXPECT_EQ(cost, 100);
  EXPECT_FALSE(seat_events::giftCost("abc", 1, &cost));
  EXPECT_FALSE(seat_events::giftCost("-5", 1, &cost));
  // This price is the largest int64_t and fits by itself; only the multiplication by 2 overflows.
  // The next price is already too long to be read.
  EXPECT_FALSE(seat_events::giftCost("9223372036854775807", 2, &cost));
  EXPECT_FALSE(seat_events::giftCost("99999999999999999999", 1, &cost));
}

}  // namespace
