#pragma once
// The arithmetic and decisions of the declare screens (RearrangeCardsLayer
// and RearrangeCardsLayerMultiLineCards), as plain functions over plain data:
// where the loose cards lie, how the arranged blocks fill their rows, the
// countdown's tick, the lists a declaration carries, the grouping offered to
// the server while a 21-card hand is arranged, and the tutorial's sort order.
// No engine types; any thread.

#include <map>
#include <string>
#include <vector>

namespace declare_screen {

// ---- Loose cards ----
struct CardPlace {
  int card = 0;  // index into the loose cards
  float x = 0;
  float y = 0;
  float scale = 1;
};
// The 13-card screen's row: exactly 13 cards spread over the screen at scale
// 1 (x = 2 + i x width / 13); any other count packed from the left at scale
// 0.9 with a whole-unit step of 0.9 x the scaled first card's width.
std::vector<CardPlace> looseRow(int count, float screenWidth, float firstCardWidth);
// The 21-card screen's two lines, in picture order: the lower line holds the
// first min(count, 13) cards at slot i; beyond 13 the rest lie on the upper
// line (y 100) right-aligned to slot 12 in reverse order. Slot s lies at
// x = 2 + s x width / 13; scale 0.9 everywhere.
std::vector<CardPlace> looseLines(int count, float screenWidth);

// ---- Arranged blocks ----
struct BlockBox {
  float width = 0;
  float height = 0;
};
// The 13-card screen: top-left corners of blocks shrunk to `scale`, left to
// right from x 10 with gaps of 10, the first row's top at `firstTop`; a block
// whose right edge would pass `rightLimit` starts a new row whose top is
// scale x its height + 10 lower.
struct BlockCorner {
  float x = 0;
  float top = 0;
};
std::vector<BlockCorner> blockRows(const std::vector<BlockBox>& blocks, float firstTop, float rightLimit,
                                   float scale);
// The 21-card list: bottom-left corners inside a scrolling content that
// starts as tall as the view and grows by 10 + the block's scaled height for
// each new row (the rows above move up with it).
struct BlockList {
  std::vector<BlockCorner> corners;  // `top` holds the bottom edge here
  float contentHeight = 0;
};
BlockList blockList(const std::vector<BlockBox>& blocks, float viewHeight, float rightLimit, float scale);

// ---- The countdown ----
struct CountdownTick {
  std::string text;    // what the label reads
  bool pulse = false;  // exactly 15 seconds left
  bool alarm = false;  // the time-over sound, below 10 seconds
  bool red = false;    // with the alarm: red on odd seconds, white on even ones
};
// `deadlineSet` false (a deadline of 0): "0:00" and nothing else. Otherwise
// the seconds left are cut toward zero; below 0 the label reads "0:00" while
// the alarm and colour keep alternating.
CountdownTick countdownTick(bool deadlineSet, double secondsLeft);

// ---- Declaring and grouping ----
// The declared lists: one per block holding cards, in block order, then the
// loose cards when any remain; each card as its decimal code.
std::vector<std::vector<std::string>> declaredGroups(const std::vector<std::vector<int>>& blocks,
                                                     const std::vector<int>& loose);
// The grouping offered while a 21-card hand is arranged: the loose cards as
// group 0 when any remain, then every block holding cards, numbered on.
std::map<int, std::vector<std::string>> offeredGrouping(const std::vector<std::vector<int>>& blocks,
                                                        const std::vector<int>& loose);
// The tutorial's sort: by code (joker, clubs, diamonds, hearts, spades), then
// every heart moved to the end in that order; returns the old indices in the new order.
std::vector<int> tutorialSortOrder(const std::vector<int>& codes);

// The most blocks a screen arranges: 22 on 21-card tables, 13 on others.
int maxAllowedBlocks(bool twentyOneCards);

}  // namespace declare_screen
