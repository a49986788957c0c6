/*
 * Works only on its arguments, without engine calls; the one state kept is a touch's start point
 * and drag flag in GiftTouchTracker.
 */
#include "GiftStoreRules.h"

#include <cctype>
#include <cmath>

namespace table_widgets {

// Adding 2 rounds the division up: 6 gifts give 2 rows, 7 give 3.
int giftRowCount(int gifts) { return gifts <= 0 ? 0 : (gifts + 2) / 3; }

int giftsInRow(int row, int gifts) {
  if (row < 0 || gifts <= 0) return 0;
  const int left = gifts - 3 * row;
  return left <= 0 ? 0 : left >= 3 ? 3 : left;
}

float giftSlotBottom(float cellHeight, float slotHeight) {
  return cellHeight > slotHeight ? (cellHeight - slotHeight) / 2 : 0.0f;
}

float giftTabPictureScale(float pictureHeight, float tabHeight) {
  return pictureHeight > tabHeight && tabHeight > 0 ? tabHeight / pictureHeight : 1.0f;
}

long long giftCostValue(const std::string& cost) {
  std::size_t i = 0;
  while (i < cost.size() && std::isspace(static_cast<unsigned char>(cost[i]))) ++i;
  bool negative = false;
  if (i < cost.size() && (cost[i] == '-' || cost[i] == '+')) negative = cost[i++] == '-';
  long long value = 0;
  for (; i < cost.size() && std::isdigit(static_cast<unsigned char>(cost[i])); ++i) {
    // From this bound on, further digits are passed over, so the multiplication cannot overflow.
    if (value < 100000000000000000LL) value = value * 10 + (cost[i] - '0');
  }
  return negative ? -value : value;
}

// For n = 3 and height 120 the bottoms are 360, 240 and 120.
float giftTabBottom(int b, int n, float tabHeight) { return static_cast<float>(n - b) * tabHeight; }

float giftTabLift(int n, float tabHeight, float columnHeight) {
  const float filled = static_cast<float>(n + 1) * tabHeight;
  return filled < columnHeight ? columnHeight - filled : 0.0f;
}

void GiftTouchTracker::begin(float x, float y) {
  startX_ = x;
  startY_ = y;
  dragged_ = false;
}

void GiftTouchTracker::move(float x, float y) {
  // The flag stays set until the next begin, so a finger that returns to its start still counts as
  // a drag.
  if (std::fabs(x - startX_) >= 5 || std::fabs(y - startY_) >= 5) dragged_ = true;
}

}  // namespace table_widgets
