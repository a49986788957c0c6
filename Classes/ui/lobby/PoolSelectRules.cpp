/*
 * Computes the order and horizontal places of a button row from plain numbers, where firstX and
 * nextX must be given the same count and view width to agree.
 */
#include "PoolSelectRules.h"

#include <algorithm>

namespace pool_select {

std::vector<Zuver_Ediriz::ButtonOrderStruct> sortedByIndex(std::vector<Zuver_Ediriz::ButtonOrderStruct> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const Zuver_Ediriz::ButtonOrderStruct& a, const Zuver_Ediriz::ButtonOrderStruct& b) {
              return a.index < b.index;
            });
  return entries;
}

float containerWidth(std::size_t count, float buttonWidth, float viewWidth) {
  const double margin = 0.05 * viewWidth;
  const double n = static_cast<double>(count);
  return static_cast<float>(margin + n * buttonWidth + 0.33 * margin * n);
}

float firstX(std::size_t count, float buttonWidth, float viewWidth) {
  // For two 300 wide buttons in a 1000 wide view the gap is 400 / 3 = 133.3. nextX then gives 2 x
  // 133.3 + 300 = 566.7, and the second button ends at 866.7, one gap from the edge.
  return count == 2 ? (viewWidth - 2 * buttonWidth) / 3 : 0.05f * viewWidth;
}

float nextX(std::size_t count, float x, float buttonWidth, float viewWidth) {
  return count == 2 ? 2 * x + buttonWidth : x + buttonWidth + 0.025f * viewWidth;
}

bool isPoolKind(const std::string& kind) { return kind.find("Pool") != std::string::npos; }

}  // namespace pool_select
