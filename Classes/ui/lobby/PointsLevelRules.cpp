/*
 * Calculates where level cells go and picks the event names and sub-layer number that depend on
 * the mode text, using nothing but its arguments. The grid comes first: cellOrigin divides by its
 * columns and measures from its spacing and top, so it needs a result of grid for the same input.
 */
#include "PointsLevelRules.h"

#include <algorithm>
#include <cmath>

#include "TableSelectionRules.h"

std::string PointsLevelRules::biggestAmount(const std::vector<std::string>& moneyTexts) {
  int biggest = 0;
  for (const std::string& money : moneyTexts) biggest = std::max(biggest, TableSelectionRules::levelNumber(money));
  return std::to_string(biggest);
}

PointsLevelRules::Grid PointsLevelRules::grid(const GridInput& in) {
  Grid g;
  if (in.cellWidth > 0) {
    g.columns = static_cast<int>(std::floor(in.viewWidth / in.cellWidth));
    // With a 600 wide view and 200 wide cells the floor gives 3, which leaves no gap, so 2 columns
    // remain and the spacing becomes (600 - 400) / 3 = 200 / 3.
    if (g.columns > 0 && g.columns * in.cellWidth == in.viewWidth) --g.columns;
  }
  g.columns = std::max(g.columns, 1);
  // A single cell wider than the view would make this negative; the clamp puts it at x 0.
  g.spacing = std::max(0.0f, (in.viewWidth - g.columns * in.cellWidth) / (g.columns + 1));
  // Rounds up in integers: 7 levels in 3 columns give (7 + 2) / 3 = 3 rows.
  g.rows = (std::max(in.levels, 0) + g.columns - 1) / g.columns;
  float pitch = in.cellHeight + in.rowGap;
  g.viewHeight = in.viewHeight;
  if (in.portrait) {
    g.scrolls = g.rows >= 6;
    pitch += 25;
    g.popupHeight = std::min(g.rows, 5) * pitch;
    g.viewHeight = 0.96f * g.popupHeight;
  }
  const float rowsHeight = g.rows * pitch;
  g.contentHeight = rowsHeight > g.viewHeight ? rowsHeight : g.viewHeight;
  g.top = g.contentHeight;
  return g;
}

engine::Vec2 PointsLevelRules::cellOrigin(const GridInput& in, const Grid& g, int index) {
  const int column = index % g.columns;
  const int row = index / g.columns;
  return engine::Vec2(g.spacing + column * (in.cellWidth + g.spacing),
                      g.top - (row + 1) * (in.rowGap + in.cellHeight));
}

std::string PointsLevelRules::pressEvent(const std::string& mode, const std::string& money) {
  return isTwentyOneCards(mode) ? "21_Per_Point_" + money : "Click_" + money + "_PP";
}

std::string PointsLevelRules::closeEvent(const std::string& mode) {
  return isTwentyOneCards(mode) ? "21_Per_Point_Close" : "Cancel_Play_Now_Points_Rummy";
}

int PointsLevelRules::guidedSubLayer(const std::string& mode) {
  if (isTwentyOneCards(mode)) return 18;
  return mode.empty() ? 19 : 0;
}
