// The in-table menu's decisions as tables of cases.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/ui/table/BackMenuRules.h"

namespace table_menu {
namespace {

// The gap is the height left over by the items divided by the number of items, held between 10 and
// 20. The tops are measured from the bottom edge upwards, so they fall from item to item. For the
// first row the stack is 350 + 4 * 20 = 430 high, which leaves 105 below it and puts the first top
// at 535.
TEST(BackMenuRulesTest, ColumnGapStaysWithinTenAndTwentyAndTheStackIsCentred) {
  struct Case {
    float height;
    std::vector<float> items;
    float gap;
  };
  const Case cases[] = {
      {640, {70, 70, 70, 70, 70}, 20},       // tall: (640 - 350) / 5 = 58 capped at 20
      {400, {70, 70, 70, 70, 70, 70}, 10},   // short: the column overflows, the gap stays 10
      {445, {70, 70, 70, 70, 70}, 19},       // in range: (445 - 350) / 5
  };
  for (const Case& c : cases) {
    // The second row is taller than its screen: 420 + 5 * 10 = 470 in 400. Centring still holds
    // there, with equal margins of -35 at both ends, so callers must expect tops beyond the
    // height.
    const MenuColumn column = menuColumn(c.height, c.items);
    EXPECT_FLOAT_EQ(column.gap, c.gap) << c.height;
    // Fatal on a mismatch, because back() and front() below need a filled list and the loop
    // indexes both lists with the same i.
    ASSERT_EQ(column.tops.size(), c.items.size());
    const float bottom = column.tops.back() - c.items.back();
    // The same room above the first item's top as below the last item's bottom.
    EXPECT_FLOAT_EQ(c.height - column.tops.front(), bottom) << c.height;
    for (std::size_t i = 1; i < column.tops.size(); ++i) {
      EXPECT_FLOAT_EQ(column.tops[i - 1] - column.tops[i], c.items[i - 1] + c.gap);
    }
  }
  // The item count is the divisor of the gap, so a menu without items is an edge case of its own.
  EXPECT_TRUE(menuColumn(640, {}).tops.empty());
}

TEST(BackMenuRulesTest, EnablementFollowsTheSeatTheCardsAndTheTableKind) {
  struct Case {
    bool available, seated;
    int cards;
    bool locked;
    bool drop, standUp;
  };
  // In these rows dropping needs a seat, cards in hand, an open table and an available screen.
  // Standing up needs the same except for the cards, which is why the second row differs in its
  // two results.
  const Case cases[] = {
      {true, true, 13, false, true, true},    // public table, seated with a hand
      {true, true, 0, false, false, true},    // seated between rounds
      {true, true, 13, true, true, false},    // tournament, pool or ladder table
      {true, false, 0, false, false, false},  // watcher
      {false, true, 13, false, false, false}, // no table screen
  };
  for (const Case& c : cases) {
    const MenuEnablement on = menuEnablement(c.available, c.seated, c.cards, c.locked);
    EXPECT_EQ(on.drop, c.drop) << c.available << c.seated << c.cards << c.locked;
    EXPECT_EQ(on.standUp, c.standUp) << c.available << c.seated << c.cards << c.locked;
  }
}

TEST(BackMenuRulesTest, StandUpIsLockedOnTournamentPoolAndLadderTables) {
  // Types 2 and 3 lock by themselves. The last row shows that the ladder flag is enough alone,
  // since type 0 without it is open; type 4 is covered only together with the flag.
  const struct {
    int type;
    bool ladder;
    bool locked;
  } cases[] = {{0, false, false}, {1, false, false}, {5, false, false}, {2, false, true},
               {3, false, true},  {4, true, true},   {0, true, true}};
  for (const auto& c : cases) EXPECT_EQ(standUpLocked(c.type, c.ladder), c.locked) << c.type << c.ladder;
}

TEST(BackMenuRulesTest, ExitGameByTableKind) {
  struct Case {
    bool available;
    int type;
    bool seated;
    int players;
    ExitAction action;
  };
  // The kind of table is decided before the player count: a lone player on type 2 still gets
  // kConfirmLeave, while one on type 0 gets kAskServer. Availability comes before both, as the
  // last row would otherwise leave at once like the unseated row above it.
  const Case cases[] = {
      {true, 0, true, 3, ExitAction::kConfirmExit},
      {true, 0, true, 1, ExitAction::kAskServer},
      {true, 5, false, 1, ExitAction::kAskServer},
      {true, 4, true, 2, ExitAction::kConfirmExit},  // MTT: as public tables
      {true, 2, true, 1, ExitAction::kConfirmLeave},
      {true, 3, true, 6, ExitAction::kConfirmLeave},
      {true, 3, false, 6, ExitAction::kLeaveNow},
      {false, 3, false, 1, ExitAction::kConfirmExit},  // the confirmation itself then shows nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(exitAction(c.available, c.type, c.seated, c.players), c.action) << c.type << c.seated << c.players;
  }
  EXPECT_EQ(leaveConfirmationText(2), "Are you sure you want to leave this tournament table ?");
  EXPECT_EQ(leaveConfirmationText(3), "Are you sure you want to leave this pool table ?");
  EXPECT_EQ(leaveConfirmationText(0), "Are you sure you want to leave this table ?");
}

TEST(BackMenuRulesTest, StandUpNextRoundTextsAndRequestFollowTheSetting) {
  EXPECT_EQ(standUpNextRoundText(false), "Stand-up next round");
  EXPECT_EQ(standUpNextRoundText(true), "\u221a Stand-up next round");
  EXPECT_EQ(standUpNextRoundQuestion(false), "Confirm to standup for next round?");
  EXPECT_EQ(standUpNextRoundQuestion(true), "Confirm to continue playing?");
  // The request carries the new value of the setting, the opposite of the one passed in: 1 turns
  // it on, 0 turns it off.
  EXPECT_EQ(standUpNextRoundRequest(false), 1);
  EXPECT_EQ(standUpNextRoundRequest(true), 0);
}

TEST(BackMenuRulesTest, ItemsStartOffTheirSideAndMeetCentred) {
  // A left-anchored item's left edge and a right-anchored item's right edge.
  EXPECT_FLOAT_EQ(offScreenX(true, 960, 300), -300);
  // Both start just out of sight: the left item spans -300 to 0, the right one 960 to 1260.
  EXPECT_FLOAT_EQ(offScreenX(false, 960, 300), 1260);
  // The two results name one place by opposite edges: (960 - 300) / 2 = 330 on the left and 330 +
  // 300 = 630 on the right.
  EXPECT_FLOAT_EQ(columnX(true, 960, 300), 330);
  EXPECT_FLOAT_EQ(columnX(false, 960, 300), 630);
}

}  // namespace
}  // namespace table_menu
