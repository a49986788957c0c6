// The holders of a 21-card hand, their move buttons, the group under a
// card carried over the two lanes, and where a group move sends the groups.

#include <gtest/gtest.h>

#include "Classes/ui/table/HandLayoutRules.h"

namespace {

using table_hand::MoveButtons;
using table_hand::PlannedHolder;
using table_hand::Span;

std::string buttonsText(const MoveButtons& b) { return b.left ? (b.right ? "both" : "left") : (b.right ? "right" : "none"); }

// "number@y:buttons" for each drawn holder, '+' marking the join piece.
std::string plan(const std::vector<int>& sizes, bool twoLane, int leaving = -1, int joining = -1) {
  int count = 0;
  for (int size : sizes) count += size;
  // The spans as the drag recomputes them: as if the card had moved.
  std::vector<int> moved = sizes;
  if (leaving >= 0) --moved[static_cast<size_t>(leaving)];
  if (joining >= 0) ++moved[static_cast<size_t>(joining)];
  const std::vector<Span> spans = twoLane ? table_hand::twoLaneSpans(moved, count, 1100, 0, 1100)
                                          : table_hand::oneLineSpans(moved, 1100, count);
  std::vector<bool> drawn;
  for (const Span& span : spans) drawn.push_back(span.drawn());
  std::string out;
  for (const PlannedHolder& h : table_hand::twentyOneHolders(drawn, sizes, count, twoLane, leaving, joining)) {
    if (!h.drawn) continue;
    out += (out.empty() ? "" : " ") + std::to_string(h.number) + "@" + std::to_string(static_cast<int>(h.y)) +
           (h.lowerPart ? "+" : "") + ":" + buttonsText(h.buttons);
  }
  return out;
}

TEST(HandTwoLaneHoldersTest, HoldersNumbersLanesAndMoveButtons) {
  struct Case {
    const char* why;
    std::vector<int> sizes;
    bool twoLane;
    std::string holders;
  };
  const Case cases[] = {
      {"3 3 4 fill the upper lane exactly: nothing broken", {3, 3, 4, 5, 6}, true,
       "1@150:right 2@150:both 3@150:both 4@0:both 5@0:right"},
      {"7 7 7: the second group runs into the lower lane", {7, 7, 7}, true,
       "1@150:right 2@150:left 2@0+:left 3@0:right"},
      {"one group of 21: ten cards above, eleven below", {21}, true, "1@150:none 1@0+:left"},
      {"the first group broken", {12, 9}, true, "1@150:none 1@0+:left 2@0:right"},
      {"a group of one card has no buttons", {3, 1, 6, 11}, true, "1@150:right 2@150:none 3@150:both 4@0:right"},
      {"one row: numbers by holder, buttons as on 13-card tables", {7, 7, 7}, false,
       "1@0:right 2@0:both 3@0:left"},
      {"one row, a lone holder", {21}, false, "1@0:none"},
  };
  for (const Case& c : cases) EXPECT_EQ(plan(c.sizes, c.twoLane), c.holders) << c.why;
}

TEST(HandTwoLaneHoldersTest, ACarriedCardReshapesTheLanes) {
  // 5 5 11 fill the upper lane; a card of group 2 carried over group 1
  // makes it 6 cards, which run into the lower lane.
  EXPECT_EQ(plan({5, 5, 11}, true), "1@150:right 2@150:both 3@0:right");
  EXPECT_EQ(plan({5, 5, 11}, true, 2, 1), "1@150:right 2@150:left 2@0+:left 3@0:right");
  // Carried within its own group nothing changes.
  EXPECT_EQ(plan({7, 7, 7}, true, 1, 1), "1@150:right 2@150:left 2@0+:left 3@0:right");
}

TEST(HandTwoLaneHoldersTest, PicturesByType) {
  struct Case {
    const char* type;
    const char* holder;
    const char* join;
    const char* bright;
  };
  const Case cases[] = {
      {"PURE", "green_grouping.png", "rummy_green_join.png", "TwentyOneEnhancements/green_grouping_new.png"},
      {"SET", "green_grouping.png", "rummy_green_join.png", "TwentyOneEnhancements/green_grouping_new.png"},
      {"TUNNELA", "green_grouping.png", "rummy_green_join.png", "TwentyOneEnhancements/green_grouping_new.png"},
      {"ZIVEZI", "rummy_dual_holder.png", "rummy_purple_join.png",
       "TwentyOneEnhancements/rummy_dual_holder_new.png"},
      {"INVALID", "red_grouping.png", "rummy_brown_join.png", "TwentyOneEnhancements/red_grouping_new.png"},
      {"FIRST_LIFE", "red_grouping.png", "rummy_brown_join.png", "TwentyOneEnhancements/red_grouping_new.png"},
  };
  for (const Case& c : cases) {
    const table_hand::TwentyOneLook look = table_hand::twentyOneLook(c.type);
    EXPECT_EQ(look.holder, c.holder) << c.type;
    EXPECT_EQ(look.join, c.join) << c.type;
    EXPECT_EQ(look.highlight.strip, c.bright) << c.type;
  }
  EXPECT_EQ(table_hand::twentyOneLook("ZIVEZI").highlight.left, "TwentyOneEnhancements/move_group_left_purple.png");
}

TEST(HandTwoLaneHoldersTest, TheGroupUnderACarriedCard) {
  // 7 / 7 / 7: holders 0, 1 (upper part of group 1), 2 (its lower part), 3. Cards 100 high.
  const std::vector<Span> spans = table_hand::twoLaneSpans({7, 7, 7}, 21, 1100, 2, 1102);
  ASSERT_EQ(spans.size(), 4u);
  const float lowerX = spans[2].start + 1, upperX = spans[1].start + 1;
  struct Case {
    float x, y;
    int group;
  };
  const Case cases[] = {
      {lowerX, 100, 1},               // lower lane, on the broken group's lower part
      {spans[3].start + 1, 0, 2},     // lower lane, the next group: holder 3 is group 2
      {upperX, 100.5f, 1},            // upper lane, the upper part
      {5, 150, 0},
      {upperX, 235, 2},               // above both lanes: the last group
      {1500, 50, 2},                  // beside every span
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table_hand::twoLaneDropGroup(spans, true, c.x, c.y, 100, 3), c.group) << c.x << "," << c.y;
  }
  // The lower lane is searched from its last span: overlapping spans give the later one.
  const std::vector<Span> overlapping = {{0, 200}, {150, 300}};
  EXPECT_EQ(table_hand::spanAt(overlapping, 160), 0);
  EXPECT_EQ(table_hand::spanAtFromEnd(overlapping, 160), 1);
}

TEST(HandTwoLaneHoldersTest, TheGroupAcrossTheLanes) {
  struct Case {
    std::vector<int> sizes;
    bool broken;
    int group, bigger;
  };
  const Case cases[] = {
      {{7, 7, 7}, true, 1, 1},   // 3 above, 4 below: the lower part is larger
      {{6, 7, 8}, true, 1, 2},   // 4 above, 3 below
      {{9, 12}, true, 1, 1},     // 1 above, 11 below
      {{3, 3, 4, 5, 6}, false, 2, -1},
      {{}, false, -1, -1},
  };
  for (const Case& c : cases) {
    int count = 0;
    for (int size : c.sizes) count += size;
    const table_hand::LaneBreak got = table_hand::laneBreak(c.sizes, count);
    EXPECT_EQ(got.broken, c.broken) << count;
    EXPECT_EQ(got.group, c.group) << count;
    EXPECT_EQ(got.bigger, c.bigger) << count;
  }
}

TEST(HandTwoLaneHoldersTest, GroupMovesByPlaceOnTheScreen) {
  struct Case {
    const char* why;
    bool left, twoLane;
    int holder, brokenGroup;
    bool broken;
    int lastKey;
    table_hand::GroupMove move;
  };
  const Case cases[] = {
      {"left in one line", true, false, 2, -1, false, 3, {2, 1, 2, 1}},
      {"left of the first group stays", true, false, 0, -1, false, 3, {0, 0, 0, -1}},
      {"right of the last group wraps", false, false, 3, -1, false, 3, {3, 0, 3, 4}},
      {"upper lane left", true, true, 1, 2, false, 4, {1, 0, 1, 0}},
      {"lower lane left goes towards the end", true, true, 3, 2, false, 4, {3, 4, 3, 4}},
      {"lower lane right goes towards the start", false, true, 4, 2, false, 4, {4, 3, 4, 3}},
      {"lower lane after a broken group, left", true, true, 3, 1, true, 2, {2, 3, 3, 4}},
      {"lower lane after a broken group, right", false, true, 3, 1, true, 2, {2, 1, 3, 2}},
      {"upper lane right", false, true, 0, 1, true, 2, {0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    const table_hand::GroupMove m =
        table_hand::groupMove(c.left, c.twoLane, c.holder, c.brokenGroup, c.broken, c.lastKey);
    EXPECT_EQ(m.from, c.move.from) << c.why;
    EXPECT_EQ(m.to, c.move.to) << c.why;
    EXPECT_EQ(m.fromHolder, c.move.fromHolder) << c.why;
    EXPECT_EQ(m.toHolder, c.move.toHolder) << c.why;
  }
}

TEST(HandTwoLaneHoldersTest, SwappedHoldersTradePlaces) {
  // One line: from holder at x 300 (200 wide), to holder at x 100 (200 wide): equal widths swap.
  table_hand::SwapPlaces p = table_hand::swapPlaces(false, 1, 0, 300, 0, 200, 100, 0, 200);
  EXPECT_FLOAT_EQ(p.fromX, 100);
  EXPECT_FLOAT_EQ(p.toX, 300);
  // Moving left (to < from) with other widths: from takes the to holder's place, to follows it.
  p = table_hand::swapPlaces(false, 1, 0, 300, 0, 150, 100, 0, 200);
  EXPECT_FLOAT_EQ(p.fromX, 100);
  EXPECT_FLOAT_EQ(p.toX, 250);
  // Moving right: the to holder takes the from holder's place, from follows it.
  p = table_hand::swapPlaces(false, 0, 1, 100, 0, 200, 300, 0, 150);
  EXPECT_FLOAT_EQ(p.toX, 100);
  EXPECT_FLOAT_EQ(p.fromX, 250);
  // Two lanes pick the other way round and never swap plainly.
  p = table_hand::swapPlaces(true, 0, 1, 100, 150, 200, 300, 150, 200);
  EXPECT_FLOAT_EQ(p.fromX, 300);
  EXPECT_FLOAT_EQ(p.toX, 500);
}

}  // namespace
