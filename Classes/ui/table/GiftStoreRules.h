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
// The bottom of a gift slot of that height in a grid cell of that height:
// the slot stands in the middle of its cell, so the whole slot, picture on
// top, stays inside its row (the first row inside the grid's top edge,
// under the title bar); a slot higher than its cell stands on its bottom.
float giftSlotBottom(float cellHeight, float slotHeight);
// The scale of a category's picture in its tab: a picture higher than the
// tab is shrunk to the tab's height, so it does not reach into the tabs
// beside it; 1 for one that fits (or has no height).
float giftTabPictureScale(float pictureHeight, float tabHeight);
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
