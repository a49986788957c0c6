#pragma once
// The plain decisions of the gift store (GiftLayer and its parts): the grid's
// rows, a gift's price, where a category tab stands, and telling a tap from a
// drag on a tab or a gift.

#include <string>

namespace table_widgets {

// One row per three gifts, a last partial row counting as a row.
int giftRowCount(int gifts);
// How many gifts row `row` holds (0 to 3).
int giftsInRow(int row, int gifts);
// The gift's price read as a whole decimal number; text that does not start
// with one reads as 0.
long long giftCostValue(const std::string& cost);
// The bottom of tab b (0 first) of n in the category column: the first tab
// on top, a tab-high strip left empty at the bottom.
float giftTabBottom(int b, int n, float tabHeight);
// How far the n tabs are lifted in a column of that height: the column's
// scroll content is never lower than the column, so tabs (with their empty
// strip) that fill less of it are lifted to hang from its top under the
// header; 0 when they fill it.
float giftTabLift(int n, float tabHeight, float columnHeight);

// Tells a tap from a drag: a drag is a touch whose point moved at least 5 on
// either axis away from where it began; anything less is a tap.
class GiftTouchTracker {
 public:
  void begin(float x, float y);
  void move(float x, float y);
  bool isTap() const { return !dragged_; }

 private:
  float startX_ = 0, startY_ = 0;
  bool dragged_ = false;
};

}  // namespace table_widgets
