// The points-level chooser's decisions: the largest money per point, the
// grid of cells in both orientations and the events and tutorial tables of
// its modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ui/lobby/PointsLevelRules.h"

namespace {

// Each text is reduced to its leading whole number and the numbers are compared, not the texts, so
// "10" beats "5". The search starts from 0, which is why an empty list and a list without a usable
// number both give "0". The result is the number written anew: "100abc" yields "100".
TEST(PointsLevelRulesTest, TheBiggestAmountReadsLeadingDigits) {
  struct Case {
    std::vector<std::string> money;
    std::string biggest;
  } cases[] = {
      {{}, "0"},
      {{"0.25", "5", "10"}, "10"},
      {{"25", "100abc", "7"}, "100"},  // reading stops at the first non-digit
      {{"0.5", "abc"}, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(PointsLevelRules::biggestAmount(c.money), c.biggest) << c.money.size();
}

// Columns are how many cells fit while leaving room for gaps: 700 / 200 gives 3, but 600 / 200
// fits exactly with no gap left and gives 2. There is at least one column. Rows are rounded up, so
// 7 levels in 3 columns need 3 rows.
TEST(PointsLevelRulesTest, TheGridsColumnsRowsAndScrolling) {
  struct Case {
    const char* name;
    float viewWidth, cellWidth;
    int levels;
    bool portrait;
    int columns, rows;
    bool scrolls;
    float popupHeight;
  } cases[] = {
      {"7 in 3 columns", 700, 200, 7, false, 3, 3, true, 0},
      {"4 in 3 columns", 700, 200, 4, false, 3, 2, true, 0},
      {"an exact fill gives one column fewer", 600, 200, 4, false, 2, 2, true, 0},
      {"a cell wider than the view stands alone", 150, 200, 2, false, 1, 2, true, 0},
      {"no levels", 700, 200, 0, false, 3, 0, true, 0},
      {"portrait 5 rows do not scroll", 700, 200, 15, true, 3, 5, false, 5 * 125},
      {"portrait 6 rows scroll in 5 rows' height", 700, 200, 16, true, 3, 6, true, 5 * 125},
  };
  for (const Case& c : cases) {
    PointsLevelRules::GridInput in;
    in.viewWidth = c.viewWidth;
    in.viewHeight = 400;
    in.cellWidth = c.cellWidth;
    // Cell height and row gap make a step of 100 per row. Portrait adds 25, which is the 125 in
    // the expected popup heights.
    in.cellHeight = 60;
    in.rowGap = 40;
    in.levels = c.levels;
    in.portrait = c.portrait;
    const PointsLevelRules::Grid g = PointsLevelRules::grid(in);
    EXPECT_EQ(g.columns, c.columns) << c.name;
    EXPECT_EQ(g.rows, c.rows) << c.name;
    // Landscape scrolls even with no rows at all. Portrait scrolls only past five rows: 15 levels
    // make 5 rows and stay still, 16 make 6 and scroll.
    EXPECT_EQ(g.scrolls, c.scrolls) << c.name;
    EXPECT_FLOAT_EQ(g.popupHeight, c.popupHeight) << c.name;
    // A cell of 200 in a view of 150 would leave (150 - 200) / 2 = -25, so the spacing must be
    // kept from falling below zero.
    EXPECT_GE(g.spacing, 0) << c.name;
  }
}

// The content takes the rows' height when they overflow the view, else the view's;
// cells go row by row from the top left.
TEST(PointsLevelRulesTest, TheContentHeightAndTheCellsPlaces) {
  PointsLevelRules::GridInput in;
  in.viewWidth = 700;
  in.viewHeight = 250;
  in.cellWidth = 200;
  in.cellHeight = 60;
  in.rowGap = 40;
  in.levels = 7;
  const PointsLevelRules::Grid tall = PointsLevelRules::grid(in);
  EXPECT_FLOAT_EQ(tall.spacing, 25);  // (700 - 600) / 4
  // Seven levels take 3 rows of 60 + 40, which is 300 and more than the view's 250.
  EXPECT_FLOAT_EQ(tall.contentHeight, 300);
  EXPECT_FLOAT_EQ(tall.top, 300);
  // Origins are the cells' lower left corners and y grows upwards, so the first row sits one step
  // under the top: 300 - 100 = 200.
  EXPECT_EQ(PointsLevelRules::cellOrigin(in, tall, 0), engine::Vec2(25, 200));
  // Two cells and two gaps further right: 25 + 2 * (200 + 25) = 475.
  EXPECT_EQ(PointsLevelRules::cellOrigin(in, tall, 2), engine::Vec2(475, 200));
  EXPECT_EQ(PointsLevelRules::cellOrigin(in, tall, 3), engine::Vec2(25, 100));
  EXPECT_EQ(PointsLevelRules::cellOrigin(in, tall, 6), engine::Vec2(25, 0));
  in.levels = 2;
  const PointsLevelRules::Grid one = PointsLevelRules::grid(in);
  // Two levels fill one row of 100, so the view's 250 wins and the row hangs from that top: 250 -
  // 100 = 150.
  EXPECT_FLOAT_EQ(one.contentHeight, 250);
  EXPECT_EQ(PointsLevelRules::cellOrigin(in, one, 1), engine::Vec2(250, 150));
  // Portrait: the content's pitch has 25 more per row, the cells' steps do not.
  in.portrait = true;
  in.levels = 18;  // 6 rows
  const PointsLevelRules::Grid upright = PointsLevelRules::grid(in);
  // The visible part is 96 percent of the five-row popup height: 0.96 * 625 = 600.
  EXPECT_FLOAT_EQ(upright.viewHeight, 0.96f * 5 * 125);
  EXPECT_FLOAT_EQ(upright.contentHeight, 6 * 125);
  // Cell 3 opens the second row, two steps of 100 below the top, which gives 550. Steps of 125
  // would give 500.
  EXPECT_EQ(PointsLevelRules::cellOrigin(in, upright, 3), engine::Vec2(25, 750 - 200));
}

// The mode is matched with its case: "twentyonecards" is treated like an ordinary mode. An empty
// mode shares the ordinary event names but has a guided number of its own, 19, where "Public" has
// 0.
TEST(PointsLevelRulesTest, TheModesEventsAndTutorialTables) {
  struct Case {
    std::string mode;
    std::string press, close;
    int guided;
  } cases[] = {
      {"", "Click_5_PP", "Cancel_Play_Now_Points_Rummy", 19},
      {"Public", "Click_5_PP", "Cancel_Play_Now_Points_Rummy", 0},
      {"TwentyOneCards", "21_Per_Point_5", "21_Per_Point_Close", 18},
      {"twentyonecards", "Click_5_PP", "Cancel_Play_Now_Points_Rummy", 0},
  };
  for (const Case& c : cases) {
    // The chosen level is built into the event name, in the middle for the ordinary modes and at
    // the end for TwentyOneCards.
    EXPECT_EQ(PointsLevelRules::pressEvent(c.mode, "5"), c.press) << c.mode;
    EXPECT_EQ(PointsLevelRules::closeEvent(c.mode), c.close) << c.mode;
    EXPECT_EQ(PointsLevelRules::guidedSubLayer(c.mode), c.guided) << c.mode;
  }
}

}  // namespace
