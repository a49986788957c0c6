#pragma once

// Where the hand's cards and group holders go, as plain arithmetic: the
// one-line slots, the two-lane split of a 21-card hand and its slots, the
// holder spans of both layouts, the span under a dropped card and which move
// buttons a holder shows. Positions are in the table layer's units; no
// engine types, any thread.

#include <vector>

namespace hand_layout {

struct Point {
  float x = 0;
  float y = 0;
};

// A holder's left and right edge along the hand; narrower than 2 units means
// no holder.
struct Span {
  float left = 0;
  float right = 0;
  bool drawn() const { return right - left >= 2 || left - right >= 2; }
};

// One-line layout of n cards with an excluded card (being dragged, keeps no
// slot; -1 none) and a gap before index `gap` (-1 none): each card's slot, -1
// for the excluded card. The step is trunc(width / slots), slots = n + (gap)
// - (excluded); a slot s lies at x = s x step + 2.
struct OneLine {
  int step = 0;
  std::vector<int> slots;
};
OneLine oneLineSlots(int cards, float width, int excluded, int gap);

// The two lanes of a hand of n cards: the upper lane holds n / 2 (rounded
// down), the lower lane the rest (one more slot while a new card is being
// placed). 21 cards: 10 and 11; 22 cards: 11 and 11.
struct Lanes {
  int upper = 0;
  int lower = 0;
};
Lanes laneSplit(int cards, bool placingNewCard);

// The two-lane positions of a hand of n cards (the lower lane runs right to
// left), with a carried card (-1 none; its entry is not placed) and a gap
// before index `gap` (-1 none), the lane margin and hand width W. Upper lane
// y 135, lower lane y 0.
struct Placed {
  bool placed = false;
  Point at;
  bool upperLane = false;
};
std::vector<Placed> twoLaneSlots(int cards, float width, float margin, int carried, int gap);

// Holder spans of the one-line layout for groups of the given sizes (key
// order) over n hand cards: each group w x size wide, w = width / n, side by
// side from 0.
std::vector<Span> oneLineSpans(const std::vector<int>& groupSizes, float width);

// Holder spans of the two-lane layout, by holder index: upper-lane groups
// from `upperStart` rightwards (step W / U), lower-lane groups from
// `lowerEnd` leftwards (step W / lower lane size); a group that runs from the
// upper into the lower lane (the broken group) has two holders, its upper
// part and then its lower part. `broken` is that group's key, or -1.
struct TwoLaneSpans {
  std::vector<Span> spans;
  int broken = -1;
};
TwoLaneSpans twoLaneSpans(const std::vector<int>& groupSizes, float width, float upperStart, float lowerEnd);

// The index of the first span with left <= x < right, or -1 (a drop beyond
// every span joins the last group; the caller knows that group). A drop on
// a span's right edge belongs to the next span.
int spanAt(const std::vector<Span>& spans, float x);
// The same searched from the last span backwards (the lower lane).
int spanAtFromEnd(const std::vector<Span>& spans, float x);

// Which move buttons a holder shows.
struct MoveButtons {
  bool left = false;
  bool right = false;
};
// One row of holders (13-card tables and the single-tier 21-card layout),
// drawn holders' card counts in order: none for a lone holder or a group of
// one card, right only on the first, left only on the last, both between.
std::vector<MoveButtons> oneRowMoveButtons(const std::vector<int>& holderCards);
// The two-lane layout: holders' card counts by holder index, the broken
// group's upper holder index (-1 none).
std::vector<MoveButtons> twoLaneMoveButtons(const std::vector<int>& holderCards, int brokenHolder);

}  // namespace hand_layout
