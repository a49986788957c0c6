#pragma once
// The plain decisions of the pool auto-split scorecard (AutoSplitWinnerLayer):
// where the players' cards and the two buttons stand, and how long a card's
// glows take to travel.

namespace table_widgets {

struct AutoSplitRow {
  float gap = 0;         // between cards and at both ends
  float firstX = 0;      // the first card's centre
  float step = 0;        // from one card's centre to the next
  float playAgainX = 0;  // the play-again button's centre
  float exitX = 0;       // the exit button's centre
};
// The landscape row for `players` cards `cardWidth` wide on a screen `width`
// wide: two players share the width in thirds, any other count is laid out
// with room for three (a result without players keeps the buttons there).
AutoSplitRow autoSplitRow(int players, float width, float cardWidth);

// A card's glow travel time for a random whole number 0 to 9: 0.25 s + 0.1 s
// each (numbers outside are brought inside).
float autoSplitGlowTime(int random);

}  // namespace table_widgets
