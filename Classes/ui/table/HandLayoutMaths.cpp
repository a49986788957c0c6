/*
 * Turns card counts, group sizes and widths into slots, positions, spans and button flags, and
 * keeps no state between calls. Two-lane positions and spans take their split from the same
 * helper, so cards and holders agree on where the hand turns into the lower lane. Spans come out
 * in group order, with one extra entry when a group crosses the lanes. The searches therefore
 * return an index into that list, not a group, and the button functions work on holder indices
 * too.
 */
#include "HandLayoutMaths.h"

#include <cmath>
#include <cstddef>

namespace hand_layout {

OneLine oneLineSlots(int cards, float width, int excluded, int gap) {
  OneLine out;
  // Five cards with card 1 excluded and a gap at 3 make 5 slots and the list 0, -1, 1, 3, 4. A gap
  // equal to the card count matches no card but still counts here, which leaves the free slot at
  // the end.
  int slots = cards + (gap != -1 ? 1 : 0) - (excluded != -1 ? 1 : 0);
  out.step = slots > 0 ? static_cast<int>(std::trunc(width / static_cast<float>(slots))) : 0;
  int slot = 0;
  for (int i = 0; i < cards; ++i) {
    if (i == gap) ++slot;
    if (i == excluded) {
      out.slots.push_back(-1);
      continue;
    }
    out.slots.push_back(slot++);
  }
  return out;
}

Lanes laneSplit(int cards, bool placingNewCard) {
  return Lanes{cards / 2, cards / 2 + cards % 2 + (placingNewCard ? 1 : 0)};
}

std::vector<Placed> twoLaneSlots(int cards, float width, float margin, int carried, int gap) {
  // A carried card gives up its own place for the gap, so the lower lane grows just when nothing
  // is carried.
  const bool adding = carried == -1 && gap != -1;
  const Lanes lanes = laneSplit(cards, adding);
  std::vector<Placed> out(static_cast<size_t>(cards > 0 ? cards : 0));
  int m = 0;
  bool firstLower = true;
  for (int i = 0; i < cards; ++i) {
    if (i == gap) ++m;
    if (i == carried) continue;
    Placed& p = out[static_cast<size_t>(i)];
    p.placed = true;
    if (m < lanes.upper) {
      p.upperLane = true;
      p.at = Point{margin + static_cast<float>(m) * (width / static_cast<float>(lanes.upper)), 135};
    } else {
      // The extra lower slot moves the lane's right end by one, so m steps back once, at the first
      // lower card. With 21 cards and a gap at 5, card 9 arrives with m = 10, drops to 9 and takes
      // slot 11.
      if (firstLower && adding) --m;
      firstLower = false;
      p.at = Point{margin + static_cast<float>(cards - 1 - m) * (width / static_cast<float>(lanes.lower)), 0};
    }
    ++m;
  }
  return out;
}

std::vector<Span> oneLineSpans(const std::vector<int>& groupSizes, float width) {
  int cards = 0;
  for (int size : groupSizes) cards += size;
  std::vector<Span> spans;
  if (cards == 0) return spans;
  const float w = width / static_cast<float>(cards);
  float x = 0;
  for (int size : groupSizes) {
    spans.push_back(Span{x, x + w * static_cast<float>(size)});
    x = spans.back().right;
  }
  return spans;
}

TwoLaneSpans twoLaneSpans(const std::vector<int>& groupSizes, float width, float upperStart, float lowerEnd) {
  int cards = 0;
  for (int size : groupSizes) cards += size;
  TwoLaneSpans out;
  const Lanes lanes = laneSplit(cards, false);
  if (cards == 0) return out;
  const float su = lanes.upper > 0 ? width / static_cast<float>(lanes.upper) : 0;
  const float sl = width / static_cast<float>(lanes.lower);
  float left = upperStart;
  float right = lowerEnd;
  int before = 0;
  for (size_t g = 0; g < groupSizes.size(); ++g) {
    const int c = groupSizes[g];
    if (before >= lanes.upper) {
      out.spans.push_back(Span{right - sl * static_cast<float>(c), right});
      right -= sl * static_cast<float>(c);
    } else if (before + c <= lanes.upper) {
      out.spans.push_back(Span{left, left + su * static_cast<float>(c)});
      left += su * static_cast<float>(c);
    } else {
      // Sizes 4, 4, 5, 8 split into lanes of 10 and 11: group 2 starts after 8 cards, so 2 go up
      // and 3 down, as spans 2 and 3; group 3 is then span 4.
      const int up = lanes.upper - before;
      const int down = before + c - lanes.upper;
      out.broken = static_cast<int>(g);
      out.spans.push_back(Span{left, left + su * static_cast<float>(up)});
      out.spans.push_back(Span{right - sl * static_cast<float>(down), right});
      right -= sl * static_cast<float>(down);
    }
    before += c;
  }
  return out;
}

int spanAt(const std::vector<Span>& spans, float x) {
  for (size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].left <= x && x < spans[i].right) return static_cast<int>(i);
  }
  return -1;
}

int spanAtFromEnd(const std::vector<Span>& spans, float x) {
  for (size_t i = spans.size(); i-- > 0;) {
    if (spans[i].left <= x && x < spans[i].right) return static_cast<int>(i);
  }
  return -1;
}

std::vector<MoveButtons> oneRowMoveButtons(const std::vector<int>& holderCards) {
  std::vector<MoveButtons> out(holderCards.size());
  const size_t n = holderCards.size();
  for (size_t e = 0; e < n; ++e) {
    if (n == 1 || holderCards[e] == 1) continue;
    if (e == 0) {
      out[e].right = true;
    } else if (e + 1 == n) {
      out[e].left = true;
    } else {
      out[e] = MoveButtons{true, true};
    }
  }
  return out;
}

std::vector<MoveButtons> twoLaneMoveButtons(const std::vector<int>& holderCards, int brokenHolder) {
  const int n = static_cast<int>(holderCards.size());
  const int last = n - 1;
  const int b = brokenHolder;
  std::vector<MoveButtons> out(holderCards.size());
  // Holders of 4, 4, 5, 5, 8 cards with the broken one at 2 show right, both, left, left, right.
  // The last one points right because the lower lane runs right to left, back towards the group
  // before it.
  bool firstSeen = false;
  bool lastDone = false;
  for (int e = 0; e < n; ++e) {
    MoveButtons& m = out[static_cast<size_t>(e)];
    if (n == 1 || holderCards[static_cast<size_t>(e)] == 1) {
      firstSeen = true;
    } else if (b >= 0 && !firstSeen && e == b) {
      // The broken group is the first holder: its upper part shows none.
    } else if (b >= 0 && !firstSeen && e == b + 1) {
      m.left = true;
      firstSeen = true;
    } else if (!lastDone && b >= 0 && e == last && (e == b || e == b + 1)) {
      if (e == b) {
        m.left = true;
      } else {
        lastDone = true;
      }
    } else if (!firstSeen) {
      m.right = true;
      firstSeen = true;
    } else if (e == last && !lastDone) {
      m.right = true;
      lastDone = true;
    } else if (b >= 0 && (e == b || e == b + 1)) {
      m.left = true;
    } else {
      m = MoveButtons{true, true};
    }
  }
  return out;
}

}  // namespace hand_layout
