// The decisions of the pool board, the profile popup and the older invalid
// declaration table.

#include <gtest/gtest.h>

#include "Classes/ui/table/InvalidDeclareTableRules.h"
#include "Classes/ui/table/PlayerProfileRules.h"
#include "Classes/ui/table/PoolResultRules.h"
#include "xmpp/records/PlayerResultStruct.h"

namespace {

// The expected titles fit one rule: a space goes in before the type's first digit. "Pool101"
// becomes "Pool 101", "101Pool" gets the space in front, "Best of 3" ends up with two spaces, and
// "Deals" gets none. Without a controller the type and round are ignored.
TEST(PoolResultRulesTest, TitleRankAndHolder) {
  const struct { bool controller; const char* type; int round; const char* title; } titles[] = {
      {false, "Pool101", 3, "Result"},
      {true, "Pool101", 3, "Game Result:Pool 101 / Round-3"},
      {true, "101Pool", 1, "Game Result: 101Pool / Round-1"},
      {true, "Best of 3", 2, "Game Result:Best of  3 / Round-2"},
      {true, "Deals", 0, "Game Result:Deals / Round-0"},
  };
  for (const auto& c : titles) EXPECT_EQ(pool_results::title(c.controller, c.type, c.round), c.title);
  EXPECT_EQ(pool_results::rankText("2"), "#1");  // any rank text marks the winner
  EXPECT_EQ(pool_results::rankText(""), "Lost");
  EXPECT_EQ(pool_results::cardHolderPicture("1"), "pool_winner_card_holder.png");
  EXPECT_EQ(pool_results::cardHolderPicture(""), "pool_looser_card_holder.png");
}

TEST(PoolResultRulesTest, ColumnsAreCutToWholeNumbersOneAfterTheOther) {
  // Each boundary is cut to a whole number before the next width is added, so rounding losses add
  // up: 10.6 gives 10, 10 + 21.2 gives 31, 31 + 42.4 gives 73 and 73 + 10.6 gives 83. Cutting 7 *
  // 10.6 = 74.2 in one go would give 74 instead.
  const pool_results::Columns row = pool_results::columns(10.6f, false);
  // Boundaries 10, 31, 73, 83.
  EXPECT_FLOAT_EQ(row.dividers[0], 10);
  // The second divider stands 20 left of its boundary (31 - 20), the last two stand 20 right of
  // theirs (73 + 20 and 83 + 20).
  EXPECT_FLOAT_EQ(row.dividers[1], 11);
  EXPECT_FLOAT_EQ(row.dividers[2], 93);
  EXPECT_FLOAT_EQ(row.dividers[3], 103);
  EXPECT_FLOAT_EQ(row.rank, 5.3f);
  // The name starts a tenth of the unit after the first boundary: 10 + 1.06.
  EXPECT_FLOAT_EQ(row.name, 11.06f);
  // Half of the hand column's width of 42.4 is 21.2; player rows then move 8 to the left.
  EXPECT_FLOAT_EQ(row.hand, 31 + 21.2f - 8);
  EXPECT_FLOAT_EQ(row.points, 73 + 5.3f + 10);
  EXPECT_FLOAT_EQ(row.total, 83 + 10.6f + 10);
  // The heading row drops the hand's shift of 8 and moves the points by 20 instead of 10, so its
  // labels do not line up exactly with the rows below.
  const pool_results::Columns head = pool_results::columns(10.6f, true);
  EXPECT_FLOAT_EQ(head.hand, 31 + 21.2f);
  EXPECT_FLOAT_EQ(head.points, 73 + 5.3f + 20);
}

// At a table the buttons need both a seat of my own and another player's profile; away from a
// table no seat is needed. The state is compared exactly: "Blocked" and "blocked " count as not
// blocked and offer the block button.
TEST(PlayerProfileRulesTest, ButtonsByTheSeatIHoldAndTheBlockState) {
  const struct {
    bool table, seated, other;
    const char* state;
    bool chat, block, unblock;
  } cases[] = {
      {true, true, true, "blocked", true, false, true},   {true, true, true, "unblocked", true, true, false},
      {true, true, true, "Blocked", true, true, false},   {true, true, true, "blocked ", true, true, false},
      {true, true, true, "", true, true, false},          {true, false, true, "blocked", false, false, false},
      {true, true, false, "", false, false, false},       {false, false, true, "", true, true, false},
  };
  for (const auto& c : cases) {
    const player_profile::Buttons b = player_profile::buttons(c.table, c.seated, c.other, c.state);
    EXPECT_EQ(b.chat, c.chat) << c.state << c.table << c.seated << c.other;
    EXPECT_EQ(b.block, c.block) << c.state << c.table << c.seated << c.other;
    EXPECT_EQ(b.unblock, c.unblock) << c.state << c.table << c.seated << c.other;
  }
}

TEST(PlayerProfileRulesTest, StatisticsAndFriends) {
  // Negative or unreadable counts become 0, as with "-3" wins or "x" games. The amount loses its
  // sign because the word carries it: "-250" reads as lost with 250, while "-0" still counts as
  // won.
  const struct { const char* wins; const char* games; const char* diff; const char* hands; const char* word; long long amount; } cases[] = {
      {"12", "40", "1500", "12/40", "won : ", 1500}, {"-3", "0", "-250", "0/0", "lost : ", 250},
      {"", "x", "0", "0/0", "won : ", 0},            {"7", "9", "-0", "7/9", "won : ", 0},
  };
  for (const auto& c : cases) {
    const player_profile::Statistics s = player_profile::statistics(c.wins, c.games, c.diff);
    EXPECT_EQ(s.hands, c.hands);
    EXPECT_EQ(s.wonWord, c.word);
    EXPECT_EQ(s.amount, c.amount);
  }
  EXPECT_EQ(player_profile::friendsText(""), "Friends : 0");
  EXPECT_EQ(player_profile::friendsText("4"), "Friends : 4");
}

Zuver_Ediriz::RummyHouseStruct group(const char* type, const char* points) {
  Zuver_Ediriz::RummyHouseStruct h;
  h.type = type;
  h.points = points;
  h.cards = {"1", "2", "3"};
  return h;
}

TEST(InvalidDeclareTableRulesTest, StripsAndLabels) {
  Zuver_Ediriz::PlayerResultStruct whole;
  whole.points = "80";
  whole.reason = "No pure sequence";
  whole.houses = {group("pure", "0"), group("set", "0"), group("invalid", "30")};
  // With 80 points the whole hand goes to the invalid strip, the pure and set groups included. The
  // first group alone carries the label, and the reason is joined to it, so the separate reason
  // stays empty.
  auto plan = invalid_declare_table::plan(whole, false);
  EXPECT_TRUE(plan.valid.groups.empty());
  EXPECT_EQ(plan.invalid.groups, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(plan.invalid.labels, (std::vector<std::string>{"Invalid, -80 No pure sequence", "", ""}));
  EXPECT_EQ(plan.reason, "");
  whole.reason.clear();
  // The flag makes the label read -120 although the points still say 80.
  EXPECT_EQ(invalid_declare_table::plan(whole, true).invalid.labels.front(), "Invalid, -120");

  Zuver_Ediriz::PlayerResultStruct some;
  some.points = "40";
  some.winloss = "-40";
  some.reason = "Wrong set";
  some.houses = {group("pure", "0"), group("invalid", "25"), group("INVALID", "5")};
  // The group type is matched with its case, so "INVALID" stays on the valid strip, though its 5
  // points are still labelled. A group with 0 points shows its bare type.
  plan = invalid_declare_table::plan(some, false);
  EXPECT_EQ(plan.valid.groups, (std::vector<int>{0, 2}));
  EXPECT_EQ(plan.valid.labels, (std::vector<std::string>{"pure", "INVALID, -5"}));
  EXPECT_EQ(plan.invalid.labels, (std::vector<std::string>{"invalid, -25"}));
  EXPECT_EQ(plan.reason, "Wrong set");
  // The minus before a group's points follows the sign of the player's winloss: 40 instead of -40
  // turns "invalid, -25" into "invalid, 25".
  some.winloss = "40";
  EXPECT_EQ(invalid_declare_table::plan(some, false).invalid.labels.front(), "invalid, 25");
}

}  // namespace
