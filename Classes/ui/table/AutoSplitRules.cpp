/*
 * Computes the scorecard's row from the player count and two widths, and a glow's time from a
 * digit, without any state.
 */
#include "AutoSplitRules.h"

namespace table_widgets {

AutoSplitRow autoSplitRow(int players, float width, float c) {
  AutoSplitRow row;
  if (players == 2) {
    // Width 1000 and c 200 give a gap of 200 and centres at 300 and 700.
    row.gap = (width - 2 * c) / 3;
    row.firstX = row.gap + c / 2;
    row.playAgainX = row.firstX;
  } else {
    row.gap = (width - 3 * c) / 4;
    row.firstX = row.gap + c / 2;
    // The buttons stand below the gaps: width 1000 and c 200 give 350 and 650, between card
    // centres 200, 500 and 800.
    row.playAgainX = 1.5f * row.gap + c;
  }
  row.step = row.gap + c;
  row.exitX = row.playAgainX + row.step;
  return row;
}

float autoSplitGlowTime(int random) {
  const int r = random < 0 ? 0 : random > 9 ? 9 : random;
  return 0.25f + 0.1f * static_cast<float>(r);
}

}  // namespace table_widgets
