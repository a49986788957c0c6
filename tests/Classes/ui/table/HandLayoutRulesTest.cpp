// The arithmetic of my hand: re-keying, the slots of both layouts, where a
// dragged card lands, the holder spans, the tap threshold, the group words
// and the 13-card points with their lives.

#include <gtest/gtest.h>

#include "Classes/ui/table/HandLayoutRules.h"

namespace table_hand {
namespace {

TEST(HandLayoutRulesTest, RekeyingKeepsOrderInsideGroupsAndPutsUngroupedLast) {
  struct Case {
    std::vector<int> keys;
    std::vector<int> order;
    std::vector<int> newKeys;
  } cases[] = {
      {{}, {}, {}},
      {{-1, -1}, {0, 1}, {0, 0}},
      {{3, 1, 3, -1, 1}, {1, 4, 0, 2, 3}, {0, 0, 1, 1, 2}},
      {{0, 0, 5, 5, 9}, {0, 1, 2, 3, 4}, {0, 0, 1, 1, 2}},  // gaps closed
      {{-1, 2, 0}, {2, 1, 0}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    const Rekeyed r = rekey(c.keys);
    EXPECT_EQ(r.order, c.order);
    EXPECT_EQ(r.keys, c.newKeys);
  }
}

TEST(HandLayoutRulesTest, OneLineSlotsSkipTheCarriedCardAndKeepTheGap) {
  // 13 cards, card 4 carried, a gap before card 7.
  EXPECT_EQ(oneLineSlots(13, 4, 7), (std::vector<int>{0, 1, 2, 3, -1, 4, 5, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(oneLineSlots(3, -1, -1), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(oneLineSlots(3, -1, 0), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(slotStep(900, 13), 69);  // 2, 71, 140 ... 830
  EXPECT_EQ(slotStep(900, 0), 0);
}

TEST(HandLayoutRulesTest, DropIndexInOneLine) {
  struct Case {
    float x, cardX;
    bool moved;
    int index;
  } cases[] = {
      {500, 500, false, 13},  // no move: after the last card
      {0, 0, true, 0},
      {68, 0, true, 0},
      {70, 0, true, 1},
      {899, 700, true, 12},
      {880, 890, true, 13},  // x + 25 reaches the last slot's right edge
      {2000, 100, true, 12},
  };
  for (const Case& c : cases) EXPECT_EQ(oneLineDropIndex(13, 910, c.x, c.cardX, c.moved), c.index) << c.x;
}

TEST(HandLayoutRulesTest, SpansFollowTheGroupsAndADropOnAnEdgeBelongsToTheNext) {
  const std::vector<Span> spans = oneLineSpans({3, 4, 6}, 1300, 13);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_FLOAT_EQ(spans[0].end, 300);
  EXPECT_FLOAT_EQ(spans[1].start, 300);
  EXPECT_FLOAT_EQ(spans[2].end, 1300);
  EXPECT_EQ(spanAt(spans, 299.9f), 0);
  EXPECT_EQ(spanAt(spans, 300), 1);
  EXPECT_EQ(spanAt(spans, 1300), -1);
  EXPECT_FALSE((Span{5, 6.5f}.drawn()));
}

TEST(HandLayoutRulesTest, TwoLanesSplitTheHandAndTurnAtTheRightEdge) {
  const float w = 1100;
  std::vector<LanePlace> p = twoLanePlaces(21, -1, -1, w, 2);
  EXPECT_FLOAT_EQ(p[0].y, 135);
  EXPECT_FLOAT_EQ(p[9].x, 2 + 9 * 110);
  EXPECT_TRUE(p[10].lower);
  EXPECT_FLOAT_EQ(p[10].x, 2 + 10 * (w / 11));  // right end of the lower lane
  EXPECT_FLOAT_EQ(p[20].x, 2);                  // left end
  EXPECT_LT(p[20].zOrder, p[10].zOrder);  // each card over its left neighbour
  // A gap for a new card before index 3: the lower lane gets 12 slots.
  p = twoLanePlaces(21, -1, 3, w, 2);
  EXPECT_FLOAT_EQ(p[2].x, 2 + 2 * 110);
  EXPECT_FLOAT_EQ(p[3].x, 2 + 4 * 110);
  EXPECT_TRUE(p[9].lower);
  EXPECT_FLOAT_EQ(p[9].x, 2 + 11 * (w / 12));
  // A carried card keeps no slot; a hand of one card lies in the lower lane.
  p = twoLanePlaces(21, 5, 12, w, 2);
  EXPECT_FALSE(p[5].placed);
  EXPECT_TRUE(twoLanePlaces(1, -1, -1, w, 2)[0].lower);
}

TEST(HandLayoutRulesTest, AGroupAcrossTheLanesGetsTwoSpans) {
  // 21 cards: 6, then 7 from index 6 (4 above, 3 below), then 8.
  const std::vector<Span> spans = twoLaneSpans({6, 7, 8}, 21, 1100, 0, 1100);
  ASSERT_EQ(spans.size(), 4u);
  EXPECT_FLOAT_EQ(spans[1].start, 660);
  EXPECT_FLOAT_EQ(spans[1].end, 1100);
  EXPECT_FLOAT_EQ(spans[2].end, 1100);
  EXPECT_FLOAT_EQ(spans[2].start, 800);
  EXPECT_FLOAT_EQ(spans[3].end, 800);
  EXPECT_FLOAT_EQ(spans[3].start, 0);
}

TEST(HandLayoutRulesTest, TwoLaneDropIndex) {
  // 21 cards over 1100: 10 upper slots of 110, 11 lower slots of 100.
  EXPECT_EQ(twoLaneDropIndex(21, 1100, 50, 200, 40, 120, 3), 0);      // upper lane, first slot
  EXPECT_EQ(twoLaneDropIndex(21, 1100, 50, 60, 40, 120, 3), 21);      // lower lane, left end
  EXPECT_EQ(twoLaneDropIndex(21, 1100, 1050, 60, 40, 120, 15), 11);   // lower lane, right end
  EXPECT_EQ(twoLaneDropIndex(21, 1100, 50, 300, 40, 120, 3), 21);     // above both lanes
}

TEST(HandLayoutRulesTest, TapIsTenUnitsOnBothAxes) {
  EXPECT_TRUE(isTap(10, 10));
  EXPECT_TRUE(isTap(-10, 0));
  EXPECT_FALSE(isTap(11, 0));
  EXPECT_FALSE(isTap(0, -11));
}

TEST(HandLayoutRulesTest, GroupWordsPicturesAndLabels) {
  struct Case {
    const char* word;
    const char* type;
    int cards;
    const char* picture;
    const char* label;
  } cases[] = {
      {"pure", "PURE", 3, "green_grouping.png", "pure"},
      {"set", "SET", 3, "blue_grouping.png", "set"},
      {"joker", "JOKER", 2, "green_grouping.png", "joker"},
      {"invalid", "INVALID", 2, "red_grouping.png", ""},
      {"tunnela", "TUNNELA", 2, "red_grouping.png", "tunnel.."},
      {"zivezi", "ZIVEZI", 1, "red_grouping.png", "zive.."},
      {"Pure", "INVALID", 3, "red_grouping.png", "Pure"},
      {"", "INVALID", 3, "red_grouping.png", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(groupType(c.word), c.type) << c.word;
    EXPECT_EQ(holderPicture(c.type), c.picture) << c.word;
    EXPECT_EQ(holderLabel(c.word, c.type, c.cards), c.label) << c.word;
  }
  EXPECT_EQ(holderLabel("pure", "FIRST_LIFE", 4), "1st Life");
  EXPECT_EQ(holderLabel("impure", "SECOND_LIFE", 3), "2nd Life");
  EXPECT_EQ(shownWord("SET"), "set");
}

TEST(HandLayoutRulesTest, LivesPointsAndNotices) {
  struct Case {
    std::vector<RatedGroup> groups;
    int first, second;
    int unmatched, points;
    const char* notice;
  } cases[] = {
      {{{"pure", 3}, {"impure", 3}, {"pure", 4}}, 0, 2, 0, 0, ""},
      {{{"pure", 4}, {"impure", 3}, {"pure", 4}}, 0, 1, 0, 0, ""},
      {{{"impure", 4}, {"pure", 3}}, 1, 0, 25, 25, ""},  // the second life may come first
      {{{"impure", 4}, {"set", 3}}, -1, -1, 10, 80, "1st Life not found. You will still lose 80 points."},
      {{{"pure", 3}, {"impure", 3}}, 0, -1, 0, 80, "2nd Life not found. You will still lose 80 points."},
      {{{"pure", 0}, {"pure", 3}}, 1, -1, 0, 80, "2nd Life not found. You will still lose 80 points."},
  };
  for (const Case& c : cases) {
    const Lives lives = findLives(c.groups);
    EXPECT_EQ(lives.first, c.first);
    EXPECT_EQ(lives.second, c.second);
    EXPECT_EQ(thirteenCardPoints(c.unmatched, lives), c.points);
    EXPECT_EQ(lifeNotice(lives), c.notice);
  }
}

TEST(HandLayoutRulesTest, TwentyOneCardPoints) {
  const TypedGroup pure{"PURE", 0, 3}, tunnela{"TUNNELA", 0, 3}, set{"SET", 0, 3}, bad{"INVALID", 25, 3};
  const TypedGroup zivezi{"ZIVEZI", 4, 2}, bigJoker{"JOKER", 0, 8};
  auto times = [](const TypedGroup& g, int n) { return std::vector<TypedGroup>(n, g); };
  auto join = [](std::vector<TypedGroup> a, const std::vector<TypedGroup>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    std::vector<TypedGroup> groups;
    bool newRule;
    int points;
  } cases[] = {
      {{}, false, 120},
      {times(zivezi, 8), false, 0},
      {times(tunnela, 3), false, 0},
      {{bigJoker, bad}, false, 0},
      {{pure, pure, tunnela, zivezi, bad}, false, 29},  // fewer than 6 zivezis: zivezis and invalid groups count
      {{pure, pure, bad, set}, false, 120},              // fewer than three pure groups and tunnelas
      {join(times(zivezi, 6), {pure}), true, 2},
      {join(times(zivezi, 6), {pure, bad}), false, 25},  // six zivezis: the other groups count
      {join(times(zivezi, 6), {pure, pure, tunnela, bad}), false, 24},  // ... or the zivezis, when fewer
  };
  for (const Case& c : cases) EXPECT_EQ(twentyOneCardPoints(c.groups, c.newRule), c.points);
}

TEST(HandLayoutRulesTest, SpansWhileACardIsCarried) {
  // A card of group 2 carried over group 0 of groups of 3, 4 and 6 cards: 4, 4 and 5 steps.
  std::vector<Span> spans = spansWhileMoving({3, 4, 6}, 2, 0, 10);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_FLOAT_EQ(spans[0].end, 40);
  EXPECT_FLOAT_EQ(spans[1].end, 80);
  EXPECT_FLOAT_EQ(spans[2].end, 130);
  EXPECT_EQ(spansWhileMoving({3, 0, 6}, 0, 2, 10).size(), 2u);  // groups without cards are left out
  spans = spansWithNewCard({3, 4}, 1, 10);
  EXPECT_FLOAT_EQ(spans[1].start, 30);
  EXPECT_FLOAT_EQ(spans[1].end, 80);
  EXPECT_FLOAT_EQ(spansWithNewCard({3, 4}, -1, 10)[1].end, 70);
}

TEST(HandLayoutRulesTest, PictureSetsOfCarriedCards) {
  struct Case {
    const char* type;
    bool twentyOne;
    const char* bright;
    const char* plain;
  } cases[] = {
      {"PURE", false, "TwentyOneEnhancements/green_grouping_new.png", "green_grouping.png"},
      {"TUNNELA", false, "TwentyOneEnhancements/green_grouping_new.png", "green_grouping.png"},
      {"SET", false, "TwentyOneEnhancements/blue_grouping_new.png", "green_grouping.png"},
      {"SET", true, "TwentyOneEnhancements/green_grouping_new.png", "green_grouping.png"},
      {"ZIVEZI", true, "TwentyOneEnhancements/rummy_dual_holder_new.png", "rummy_dual_holder.png"},
      {"INVALID", false, "TwentyOneEnhancements/red_grouping_new.png", "red_grouping.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(highlightPictures(c.type, c.twentyOne).strip, c.bright) << c.type;
    EXPECT_EQ(plainPictures(c.type).strip, c.plain) << c.type;
  }
  EXPECT_EQ(highlightPictures("INVALID", false).left, "TwentyOneEnhancements/move_group_left_red.png");
  EXPECT_EQ(plainPictures("PURE").right, "movegroup_right.png");
}

TEST(HandLayoutRulesTest, PlainSortMakesOneGroupPerSuitHeartsLast) {
  struct Case {
    std::vector<int> codes;
    std::vector<int> order;
    std::vector<int> keys;
  } cases[] = {
      {{29, 0, 13, 15, 40}, {1, 2, 3, 4, 0}, {0, 1, 2, 3, 4}},  // joker, K clubs, 2 diamonds, A spades, 3 hearts
      {{1, 2, 3, 31, 32}, {0, 1, 2, 3, 4}, {0, 0, 0, 1, 1}},
      {{32, 31, 2}, {2, 1, 0}, {0, 1, 1}},
  };
  for (const Case& c : cases) {
    const Rekeyed r = plainSort(c.codes);
    EXPECT_EQ(r.order, c.order);
    EXPECT_EQ(r.keys, c.keys);
  }
}

TEST(HandLayoutRulesTest, GroupedSortOrdersGroupsByTypeAndPoolsInvalidCardsBySuit) {
  // 13 cards: INVALID (4 diamonds, 9 clubs), SET, FIRST_LIFE, INVALID (5 diamonds, K clubs), IMPURE.
  const std::vector<std::string> types = {"INVALID", "SET", "FIRST_LIFE", "INVALID", "IMPURE"};
  const std::vector<std::vector<int>> codes = {{17, 9}, {7, 20, 46}, {3, 1, 2}, {18, 13}, {30, 0, 32}};
  std::vector<int> placed;
  std::vector<int> keys;
  for (const SortedCard& c : groupedSort(types, codes, false)) {
    placed.push_back(codes[c.group][c.member]);
    keys.push_back(c.key);
  }
  EXPECT_EQ(placed, (std::vector<int>{1, 2, 3, 7, 20, 46, 0, 30, 32, 9, 13, 17, 18}));
  EXPECT_EQ(keys, (std::vector<int>{0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4}));
  // 21-card order: tunnelas after pure groups, zivezis after impure ones; a type out of the order keeps its cards.
  const std::vector<std::string> more = {"ZIVEZI", "SET", "TUNNELA", "PURE", "FIRST_LIFE"};
  const std::vector<std::vector<int>> cards = {{5, 5}, {8, 21, 34}, {6, 6, 6}, {1, 2, 3}, {40}};
  std::vector<int> first;
  for (const SortedCard& c : groupedSort(more, cards, true)) first.push_back(cards[c.group][c.member]);
  EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 6, 6, 6, 8, 21, 34, 5, 5, 40}));
}

TEST(HandLayoutRulesTest, MoveButtonsOfAHolder) {
  struct Case {
    int drawn, cards;
    bool first, last, left, right;
  } cases[] = {
      {1, 13, true, true, false, false},  // one group covers the hand
      {3, 1, false, false, false, false}, // a group of one card
      {3, 3, true, false, false, true},
      {3, 3, false, true, true, false},
      {3, 3, false, false, true, true},
  };
  for (const Case& c : cases) {
    const MoveButtons b = moveButtons(c.drawn, c.cards, c.first, c.last);
    EXPECT_EQ(b.left, c.left);
    EXPECT_EQ(b.right, c.right);
  }
}

}  // namespace
}  // namespace table_hand
