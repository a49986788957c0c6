// The declare screens' arithmetic: loose-card places, block rows, the
// countdown's ticks, the declared and offered lists and the tutorial sort.

#include <gtest/gtest.h>

#include <limits>

#include "Classes/ui/table/RearrangeCardsRules.h"

namespace {

using namespace declare_screen;

TEST(RearrangeCardsRulesTest, LooseRowSpreadsThirteenAndPacksOthers) {
  const struct {
    int count;
    int card;
    float x;
    float scale;
  } cases[] = {
      {13, 0, 2, 1.0f}, {13, 12, 2 + 12 * 960.0f / 13, 1.0f},  // spread over the screen at full size
      {12, 1, 2 + 64, 0.9f}, {10, 9, 2 + 9 * 64, 0.9f},         // trunc(0.9 x 0.9 x 80) = 64
      {14, 13, 2 + 13 * 64, 0.9f},
  };
  for (const auto& c : cases) {
    const std::vector<CardPlace> places = looseRow(c.count, 960, 80);
    ASSERT_EQ(static_cast<int>(places.size()), c.count);
    EXPECT_FLOAT_EQ(places[c.card].x, c.x) << c.count << " " << c.card;
    EXPECT_FLOAT_EQ(places[c.card].y, 3);
    EXPECT_FLOAT_EQ(places[c.card].scale, c.scale);
  }
  EXPECT_TRUE(looseRow(0, 960, 80).empty());
}

TEST(RearrangeCardsRulesTest, LooseLinesPutTheRestAboveRightAlignedInReverse) {
  const float slot = 1300.0f / 13;
  // 21 cards: 13 below, then the upper line shows cards 20 .. 13 in slots 5 .. 12.
  const std::vector<CardPlace> full = looseLines(21, 1300);
  ASSERT_EQ(full.size(), 21u);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(full[i].card, i);
    EXPECT_FLOAT_EQ(full[i].y, 3);
  }
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(full[13 + n].card, 20 - n);
    EXPECT_FLOAT_EQ(full[13 + n].x, 2 + (5 + n) * slot) << n;
    EXPECT_FLOAT_EQ(full[13 + n].y, 100);
  }
  const std::vector<CardPlace> fourteen = looseLines(14, 1300);
  ASSERT_EQ(fourteen.size(), 14u);
  EXPECT_EQ(fourteen[13].card, 13);
  EXPECT_FLOAT_EQ(fourteen[13].x, 2 + 12 * slot);  // the one upper card in slot 12
  EXPECT_EQ(looseLines(5, 1300).size(), 5u);
}

TEST(RearrangeCardsRulesTest, BlocksFillRowsAndWrapAtTheLimit) {
  // Blocks 200 wide shrink to 150: two fit under a limit of 330 (10 + 150 + 10 + 150 = 320).
  const std::vector<BlockBox> blocks = {{200, 100}, {200, 100}, {200, 100}, {120, 100}};
  const std::vector<BlockCorner> corners = blockRows(blocks, 500, 330, 0.75f);
  ASSERT_EQ(corners.size(), 4u);
  const float xs[] = {10, 170, 10, 170};
  const float tops[] = {500, 500, 500 - 85, 500 - 85};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(corners[i].x, xs[i]) << i;
    EXPECT_FLOAT_EQ(corners[i].top, tops[i]) << i;
  }
  // A block wider than the limit still takes the first place of its row.
  const std::vector<BlockCorner> wide = blockRows({{600, 100}}, 500, 330, 0.75f);
  EXPECT_FLOAT_EQ(wide[0].x, 10);
  EXPECT_FLOAT_EQ(wide[0].top, 500);
}

TEST(RearrangeCardsRulesTest, BlockListGrowsUpwardForEachNewRow) {
  const std::vector<BlockBox> blocks = {{200, 100}, {200, 100}, {200, 100}};
  const BlockList one = blockList({blocks[0]}, 200, 330, 0.75f);
  EXPECT_FLOAT_EQ(one.contentHeight, 200);
  EXPECT_FLOAT_EQ(one.corners[0].top, 200 - 10 - 75);  // bottom edge of the first row
  const BlockList three = blockList(blocks, 200, 330, 0.75f);
  EXPECT_FLOAT_EQ(three.contentHeight, 200 + 85);
  EXPECT_FLOAT_EQ(three.corners[0].top, 200);  // moved up with the new row: still 10 below the top
  EXPECT_FLOAT_EQ(three.corners[1].top, 200);
  EXPECT_FLOAT_EQ(three.corners[2].top, 200 - 10 - 75);
  EXPECT_FLOAT_EQ(three.corners[2].x, 10);
}

TEST(RearrangeCardsRulesTest, CountdownTicks) {
  const struct {
    bool set;
    double left;
    const char* text;
    bool pulse, alarm, red;
  } cases[] = {
      {false, 0, "0:00", false, false, false},    // no deadline: nothing but "0:00"
      {false, 5, "0:00", false, false, false},
      {true, 65, "1:05", false, false, false},
      {true, 15.7, "0:15", true, false, false},   // cut toward zero: pulses at 15
      {true, 14, "0:14", false, false, false},
      {true, 10, "0:10", false, false, false},
      {true, 9, "0:09", false, true, true},       // odd: red
      {true, 8, "0:08", false, true, false},      // even: white
      {true, 0, "0:00", false, true, false},
      {true, -0.5, "0:00", false, true, false},   // still 0 after cutting
      {true, -1, "0:00", false, true, true},      // past the deadline the alarm keeps alternating
      {true, -2, "0:00", false, true, false},
      {true, 600, "10:00", false, false, false},
      {true, std::numeric_limits<double>::quiet_NaN(), "0:00", false, false, false},
      {true, 1e300, "16666666:40", false, false, false},  // a broken deadline stays in range
  };
  for (const auto& c : cases) {
    const CountdownTick tick = countdownTick(c.set, c.left);
    EXPECT_EQ(tick.text, c.text) << c.left;
    EXPECT_EQ(tick.pulse, c.pulse) << c.left;
    EXPECT_EQ(tick.alarm, c.alarm) << c.left;
    EXPECT_EQ(tick.red, c.red) << c.left;
  }
}

TEST(RearrangeCardsRulesTest, DeclaredAndOfferedLists) {
  using Lists = std::vector<std::vector<std::string>>;
  // Blocks in order (empty ones give nothing), then the loose cards.
  EXPECT_EQ(declaredGroups({{1, 2, 3}, {}, {14, 15, 16}}, {40, 41, 0}),
            (Lists{{"1", "2", "3"}, {"14", "15", "16"}, {"40", "41", "0"}}));
  EXPECT_EQ(declaredGroups({{1, 2, 3}}, {}), (Lists{{"1", "2", "3"}}));
  EXPECT_TRUE(declaredGroups({}, {}).empty());
  // The grouping offered while arranging puts the loose cards first.
  const auto offered = offeredGrouping({{1, 2, 3}, {}, {14, 15, 16}}, {40});
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered.at(0), (std::vector<std::string>{"40"}));
  EXPECT_EQ(offered.at(1), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(offered.at(2), (std::vector<std::string>{"14", "15", "16"}));
  EXPECT_EQ(offeredGrouping({{5}}, {}).at(0), (std::vector<std::string>{"5"}));
}

TEST(RearrangeCardsRulesTest, TutorialSortPutsHeartsLast) {
  const std::vector<int> codes = {30, 41, 2, 0, 15, 27, 1};
  std::vector<int> sorted;
  for (int index : tutorialSortOrder(codes)) sorted.push_back(codes[index]);
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 15, 41, 27, 30}));
  EXPECT_EQ(maxAllowedBlocks(true), 22);
  EXPECT_EQ(maxAllowedBlocks(false), 13);
}

}  // namespace
