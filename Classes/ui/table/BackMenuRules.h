#pragma once
// The decisions of the in-table menu (BackMenuLayer) as plain functions over
// plain facts: the column's gap and item tops, which items are enabled, what
// "Exit Game" does on each kind of table and the texts that follow the
// stand-up-next-round setting. Pure; tested as tables of cases.

#include <string>
#include <vector>

namespace table_menu {

constexpr int kTournamentTable = 2;
constexpr int kPoolTable = 3;

// Tournament, pool and ladder tournament tables keep their seats: no stand-up.
bool standUpLocked(int tableType, bool ladderTournament);

// The column of items: the gap between them ((H - total) / n, kept within
// 10 and 20, so a short screen may overflow) and each item's top, the stack
// centred vertically. Heights are the items' scaled heights, top to bottom.
struct MenuColumn {
  float gap = 0;
  std::vector<float> tops;
};
MenuColumn menuColumn(float layerHeight, const std::vector<float>& heights);

// The enabled states set at each opening.
struct MenuEnablement {
  bool drop = false;     // "Drop" and "Drop and switch"
  bool standUp = false;  // "Stand-up" and "Stand-up next round"
};
MenuEnablement menuEnablement(bool available, bool seated, int cardCount, bool locked);

// What "Exit Game" does.
enum class ExitAction {
  kLeaveNow,           // a watcher of a tournament or pool table: leave with "Processing.."
  kConfirmLeave,       // seated on a tournament or pool table: leaveConfirmationText
  kAskServer,          // fewer than two players: the server decides
  kConfirmExit,        // "Are you sure you want to exit?"
};
ExitAction exitAction(bool available, int tableType, bool seated, int playerCount);

// The leave question of a tournament or pool table; the plain table's otherwise.
std::string leaveConfirmationText(int tableType);

// The face of item 1954, its question, and the next-round value the request sends.
std::string standUpNextRoundText(bool on);
std::string standUpNextRoundQuestion(bool on);
int standUpNextRoundRequest(bool on);

// Where an item of the given (scaled) width stands: off its side, and in the column.
float offScreenX(bool anchoredLeft, float layerWidth, float itemWidth);
float columnX(bool anchoredLeft, float layerWidth, float itemWidth);

}  // namespace table_menu
