/*
 * Turns table facts into answers and keeps no state, so call order is free. Layout takes two
 * steps: heights give the vertical stack, then each item's width gives the start and end x of its
 * slide. The exit choice tests the table type itself rather than using the seat lock.
 */
#include "BackMenuRules.h"

#include <algorithm>

namespace table_menu {

bool standUpLocked(int tableType, bool ladderTournament) {
  return tableType == kTournamentTable || tableType == kPoolTable || ladderTournament;
}

MenuColumn menuColumn(float layerHeight, const std::vector<float>& heights) {
  MenuColumn column;
  if (heights.empty()) return column;
  float total = 0;
  for (float h : heights) total += h;
  const float n = static_cast<float>(heights.size());
  // Five items of 80 in a layer of 640 give 240 / 5 = 48, cut to 20. The first top is then (640 +
  // 400 + 80) / 2 = 560 and the last 160, leaving 80 free at both ends.
  column.gap = std::clamp((layerHeight - total) / n, 10.0f, 20.0f);
  float top = (layerHeight + total + (n - 1) * column.gap) / 2;
  for (float h : heights) {
    column.tops.push_back(top);
    top -= h + column.gap;
  }
  return column;
}

MenuEnablement menuEnablement(bool available, bool seated, int cardCount, bool locked) {
  MenuEnablement on;
  if (!available || !seated) return on;
  on.drop = cardCount >= 1;
  on.standUp = !locked;
  return on;
}

ExitAction exitAction(bool available, int tableType, bool seated, int playerCount) {
  // The table type goes before the player count, so a lone seated tournament player still gets the
  // leave question.
  if (available && (tableType == kTournamentTable || tableType == kPoolTable)) {
    return seated ? ExitAction::kConfirmLeave : ExitAction::kLeaveNow;
  }
  if (available && playerCount < 2) return ExitAction::kAskServer;
  return ExitAction::kConfirmExit;
}

std::string leaveConfirmationText(int tableType) {
  if (tableType == kTournamentTable) return "Are you sure you want to leave this tournament table ?";
  if (tableType == kPoolTable) return "Are you sure you want to leave this pool table ?";
  return "Are you sure you want to leave this table ?";
}

std::string standUpNextRoundText(bool on) { return on ? "\u221a Stand-up next round" : "Stand-up next round"; }

std::string standUpNextRoundQuestion(bool on) {
  return on ? "Confirm to continue playing?" : "Confirm to standup for next round?";
}

int standUpNextRoundRequest(bool on) { return on ? 0 : 1; }

float offScreenX(bool anchoredLeft, float layerWidth, float itemWidth) {
  return anchoredLeft ? -itemWidth : layerWidth + itemWidth;
}

// The x is the item's left edge when anchoredLeft, else its right edge. With layer 800 and item
// 300, one side slides from -300 to 250 and the other from 1100 to 550, both covering 250 to 550.
float columnX(bool anchoredLeft, float layerWidth, float itemWidth) {
  return anchoredLeft ? (layerWidth - itemWidth) / 2 : (layerWidth + itemWidth) / 2;
}

}  // namespace table_menu
