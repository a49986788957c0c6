// Where the hand's cards and holders go.

#include <gtest/gtest.h>

#include "Classes/ui/table/HandLayoutMaths.h"

namespace {

using hand_layout::MoveButtons;
using hand_layout::Span;

TEST(HandLayoutMaths, OneLineSlotsSkipTheDraggedCardAndOpenTheGap) {
  // 13 cards, card 4 dragged (tag 1104), gap at 7: 13 slots; cards 0-3 in
  // slots 0-3, 5-6 in 4-5, slot 6 empty, 7-12 in 7-12.
  hand_layout::OneLine line = hand_layout::oneLineSlots(13, 650, 4, 7);
  EXPECT_EQ(line.step, 50);
  EXPECT_EQ(line.slots, (std::vector<int>{0, 1, 2, 3, -1, 4, 5, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(hand_layout::oneLineSlots(3, 100, -1, -1).step, 33);   // a whole number
  EXPECT_EQ(hand_layout::oneLineSlots(3, 100, -1, 0).slots, (std::vector<int>{1, 2, 3}));
}

TEST(HandLayoutMaths, TwoLanesSplitTheHand) {
  struct Case {
    int cards;
    bool adding;
    int upper, lower;
  };
  const Case cases[] = {{21, false, 10, 11}, {22, false, 11, 11}, {21, true, 10, 12}, {1, false, 0, 1}};
  for (const Case& c : cases) {
    hand_layout::Lanes lanes = hand_layout::laneSplit(c.cards, c.adding);
    EXPECT_EQ(lanes.upper, c.upper) << c.cards;
    EXPECT_EQ(lanes.lower, c.lower) << c.cards;
  }
  // 21 cards: card 10 at the right end of the lower lane, card 20 at its left end.
  const float width = 1100, margin = 2;
  std::vector<hand_layout::Placed> at = hand_layout::twoLaneSlots(21, width, margin, -1, -1);
  EXPECT_TRUE(at[9].upperLane);
  EXPECT_FLOAT_EQ(at[9].at.y, 135);
  EXPECT_FALSE(at[10].upperLane);
  EXPECT_FLOAT_EQ(at[10].at.x, margin + 10 * (width / 11));
  EXPECT_FLOAT_EQ(at[20].at.x, margin);
  EXPECT_FLOAT_EQ(at[20].at.y, 0);
  // A gap for a new card before index 3: cards 3-8 in upper slots 4-9, card 9
  // at the right end of a lower lane of 12 slots.
  at = hand_layout::twoLaneSlots(21, width, margin, -1, 3);
  EXPECT_FLOAT_EQ(at[3].at.x, margin + 4 * (width / 10));
  EXPECT_FLOAT_EQ(at[8].at.x, margin + 9 * (width / 10));
  EXPECT_FALSE(at[9].upperLane);
  EXPECT_FLOAT_EQ(at[9].at.x, margin + 11 * (width / 12));
  // A carried card keeps no slot and the lanes keep their sizes.
  at = hand_layout::twoLaneSlots(21, width, margin, 5, 12);
  EXPECT_FALSE(at[5].placed);
  EXPECT_FLOAT_EQ(at[6].at.x, margin + 5 * (width / 10));
}

TEST(HandLayoutMaths, HolderSpansInOneLineAndTwoLanes) {
  std::vector<Span> line = hand_layout::oneLineSpans({3, 4, 6}, 1300);
  ASSERT_EQ(line.size(), 3u);
  EXPECT_FLOAT_EQ(line[1].left, 300);
  EXPECT_FLOAT_EQ(line[2].right, 1300);

  // 21 cards as 6 + 7 + 8: the group of 7 at index 6 runs 4 cards above and
  // 3 at the right end of the lower lane, under holders 1 and 2.
  const float w = 1100, start = 2, end = 1102;
  hand_layout::TwoLaneSpans two = hand_layout::twoLaneSpans({6, 7, 8}, w, start, end);
  ASSERT_EQ(two.spans.size(), 4u);
  EXPECT_EQ(two.broken, 1);
  EXPECT_FLOAT_EQ(two.spans[1].left, start + 6 * (w / 10));
  EXPECT_FLOAT_EQ(two.spans[1].right, start + 10 * (w / 10));
  EXPECT_FLOAT_EQ(two.spans[2].right, end);
  EXPECT_FLOAT_EQ(two.spans[2].left, end - 3 * (w / 11));
  EXPECT_FLOAT_EQ(two.spans[3].right, end - 3 * (w / 11));   // the next group is keyed one higher
  // 3 + 3 + 4 fill the upper lane: nothing is broken.
  EXPECT_EQ(hand_layout::twoLaneSpans({3, 3, 4, 5, 6}, w, start, end).broken, -1);
}

TEST(HandLayoutMaths, DropsOnEdgesBelongToTheNextSpan) {
  const std::vector<Span> spans = {{0, 100}, {100, 250}, {250, 400}};
  const std::pair<float, int> drops[] = {{0, 0}, {99.5f, 0}, {100, 1}, {250, 2}, {399, 2}, {400, -1}, {-1, -1}};
  for (const auto& d : drops) EXPECT_EQ(hand_layout::spanAt(spans, d.first), d.second) << d.first;
  // The lower lane is searched from its last span: overlapping spans give the later one.
  const std::vector<Span> lower = {{0, 200}, {150, 300}};
  EXPECT_EQ(hand_layout::spanAt(lower, 160), 0);
  EXPECT_EQ(hand_layout::spanAtFromEnd(lower, 160), 1);
  EXPECT_FALSE((Span{10, 11.5f}).drawn());
  EXPECT_TRUE((Span{10, 12}).drawn());
}

bool same(const std::vector<MoveButtons>& got, const std::vector<MoveButtons>& want) {
  if (got.size() != want.size()) return false;
  for (size_t i = 0; i < got.size(); ++i) {
    if (got[i].left != want[i].left || got[i].right != want[i].right) return false;
  }
  return true;
}

TEST(HandLayoutMaths, MoveButtonsByHolder) {
  const MoveButtons none{}, left{true, false}, right{false, true}, both{true, true};
  struct Case {
    const char* why;
    std::vector<int> cards;
    int broken;  // -1: one row
    std::vector<MoveButtons> buttons;
  };
  const Case cases[] = {
      {"one row of three", {3, 4, 6}, -1, {right, both, left}},
      {"a lone holder", {13}, -1, {none}},
      {"a group of one card", {3, 1, 9}, -1, {right, none, left}},
      {"7 / 7 / 7: the second group broken", {7, 3, 4, 7}, 1, {right, left, left, right}},
      {"all 21 in one group", {10, 11}, 0, {none, left}},
      {"3 3 4 5 6: no broken group", {3, 3, 4, 5, 6}, -2, {right, both, both, both, right}},
  };
  for (const Case& c : cases) {
    std::vector<MoveButtons> got = c.broken == -1 ? hand_layout::oneRowMoveButtons(c.cards)
                                                  : hand_layout::twoLaneMoveButtons(c.cards, c.broken < -1 ? -1 : c.broken);
    EXPECT_TRUE(same(got, c.buttons)) << c.why;
  }
}

}  // namespace
