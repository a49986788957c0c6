/*
 * Computes positions, countdown states and card lists from plain values, without keeping anything
 * between calls. The layout functions walk their input once from left to right and return places
 * in drawing order or block order, so a caller can match results by index. The grouping functions
 * turn card codes into decimal text and skip empty blocks, which therefore take up no list or key.
 */
#include "RearrangeCardsRules.h"

#include <algorithm>
#include <cmath>

namespace declare_screen {

namespace {
constexpr int kRowSlots = 13;
constexpr float kUpperLineY = 100;
constexpr float kRowY = 3;
constexpr float kGap = 10;

bool isHeart(int code) { return code >= 27 && code <= 39; }
}  // namespace

// With a screen 1300 wide, 13 cards step by 100, from x 2 to 1202. Five cards whose first is 110
// wide step by trunc(0.9 x 110 x 0.9) = 89, so they start at 2, 91, 180 and so on.
std::vector<CardPlace> looseRow(int count, float screenWidth, float firstCardWidth) {
  std::vector<CardPlace> places;
  if (count <= 0) return places;
  const bool spread = count == kRowSlots;
  const float scale = spread ? 1.0f : 0.9f;
  const float step = spread ? screenWidth / kRowSlots : std::trunc(0.9f * firstCardWidth * scale);
  for (int i = 0; i < count; ++i) places.push_back({i, 2 + static_cast<float>(i) * step, kRowY, scale});
  return places;
}

// For 21 cards the upper line starts at slot 26 - 21 = 5: card 20 lies at slot 5 and card 13 at
// slot 12. Up to 26 cards fit; more would give negative slots. A count of zero or less gives no
// places.
std::vector<CardPlace> looseLines(int count, float screenWidth) {
  std::vector<CardPlace> places;
  const float slot = screenWidth / kRowSlots;
  const int lower = std::min(count, kRowSlots);
  for (int i = 0; i < lower; ++i) places.push_back({i, 2 + static_cast<float>(i) * slot, kRowY, 0.9f});
  for (int n = 0; n < count - kRowSlots; ++n) {
    places.push_back({count - 1 - n, 2 + static_cast<float>(2 * kRowSlots - count + n) * slot, kUpperLineY, 0.9f});
  }
  return places;
}

std::vector<BlockCorner> blockRows(const std::vector<BlockBox>& blocks, float firstTop, float rightLimit,
                                   float scale) {
  std::vector<BlockCorner> corners;
  float x = kGap;
  float top = firstTop;
  for (const BlockBox& block : blocks) {
    const float width = block.width * scale;
    // The second test keeps a block wider than the whole row in place as the first of its row,
    // instead of leaving an empty row above it. At scale 0.75 and a limit of 700, blocks of 400 x
    // 200 stand at x 10 and 320; the third would end at 930, so it goes back to x 10, 160 lower.
    if (x + width > rightLimit && x > kGap) {
      x = kGap;
      top -= block.height * scale + kGap;
    }
    corners.push_back({x, top});
    x += width + kGap;
  }
  return corners;
}

// View height 500, limit 220 and blocks shown at 100 x 100: two share a row with bottom edge 390.
// The third wraps, the content grows to 610, the first row moves up to 500, and the new row's
// bottom is again 390.
BlockList blockList(const std::vector<BlockBox>& blocks, float viewHeight, float rightLimit, float scale) {
  BlockList list;
  list.contentHeight = viewHeight;
  float x = kGap;
  float rowTop = viewHeight - kGap;
  for (const BlockBox& block : blocks) {
    const float width = block.width * scale;
    const float height = block.height * scale;
    if (x + width > rightLimit && x > kGap) {
      const float grow = kGap + height;
      list.contentHeight += grow;
      for (BlockCorner& earlier : list.corners) earlier.top += grow;
      // A wrap needs x beyond the first gap, so a corner exists here. It belongs to the row above
      // and has already been raised.
      rowTop = list.corners.back().top - kGap;
      x = kGap;
    }
    list.corners.push_back({x, rowTop - height});
    x += width + kGap;
  }
  return list;
}

CountdownTick countdownTick(bool deadlineSet, double secondsLeft) {
  CountdownTick tick;
  tick.text = "0:00";
  if (!deadlineSet || std::isnan(secondsLeft)) return tick;
  // Converting NaN or a value too large for long long is undefined, hence the NaN test above and
  // this clamp before the cast.
  const double clamped = std::max(-1e9, std::min(secondsLeft, 1e9));
  const long long left = static_cast<long long>(std::trunc(clamped));
  tick.pulse = left == 15;
  tick.alarm = left < 10;
  // The remainder of a negative odd number is -1, so comparing with 1 would lose the red after
  // time runs out. 9.7 seconds reads "0:09" in red with the alarm; -3 reads "0:00", also red.
  tick.red = tick.alarm && left % 2 != 0;
  if (left < 0) return tick;
  const long long seconds = left % 60;
  tick.text = std::to_string(left / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
  return tick;
}

namespace {
std::vector<std::string> texts(const std::vector<int>& codes) {
  std::vector<std::string> out;
  for (int code : codes) out.push_back(std::to_string(code));
  return out;
}
}  // namespace

std::vector<std::vector<std::string>> declaredGroups(const std::vector<std::vector<int>>& blocks,
                                                     const std::vector<int>& loose) {
  std::vector<std::vector<std::string>> groups;
  for (const auto& block : blocks) {
    if (!block.empty()) groups.push_back(texts(block));
  }
  if (!loose.empty()) groups.push_back(texts(loose));
  return groups;
}

std::map<int, std::vector<std::string>> offeredGrouping(const std::vector<std::vector<int>>& blocks,
                                                        const std::vector<int>& loose) {
  std::map<int, std::vector<std::string>> groups;
  // The key advances only when a group is stored. Loose [5] with blocks [1,2], [], [3] gives
  // 0:[5], 1:[1,2], 2:[3]; without loose cards the first filled block gets 0.
  int key = 0;
  if (!loose.empty()) groups[key++] = texts(loose);
  for (const auto& block : blocks) {
    if (!block.empty()) groups[key++] = texts(block);
  }
  return groups;
}

// Both steps are stable, so equal codes keep their old order and hearts stay sorted among
// themselves. Codes 40, 30, 5, 28 sort to indices 2, 3, 1, 0, and moving the hearts 28 and 30 back
// gives 2, 0, 3, 1.
std::vector<int> tutorialSortOrder(const std::vector<int>& codes) {
  std::vector<int> order(codes.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(),
                   [&codes](int a, int b) { return codes[a] < codes[b]; });
  std::stable_partition(order.begin(), order.end(), [&codes](int i) { return !isHeart(codes[i]); });
  return order;
}

int maxAllowedBlocks(bool twentyOneCards) { return twentyOneCards ? 22 : 13; }

}  // namespace declare_screen
