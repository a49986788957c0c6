#pragma once
// The sliders of the lobby's pickers as plain decisions: the knock-out
// tournament dialog and the pool picker walk levels with buy-ins, the private
// table dialog walks point values. A slider's percent selects an index; the
// first position is the last affordable level; a level asked for by a link
// steps down to the highest affordable level. Also the pool picker's player
// options.
//
// Static members without state; any thread.

#include <set>
#include <string>
#include <vector>

class LevelSliderRules {
 public:
  // The index a percent selects: percent x count / 100 (integer division);
  // at 100 % it is the count itself, beyond the last level.
  static int indexForPercent(int percent, int count);
  // The first position: the first level whose buy-in is above the money gives
  // (index x 100) / count - 1, at least 0; all affordable 99; none 0.
  // Buy-ins 100, 500, 2000 with money 600 give 65 (index 1).
  static int initialPercent(const std::vector<double>& buyIns, double money);
  // A link's level: an unaffordable level in range steps down to the highest
  // affordable one below it (the lowest level when none is); the slider goes
  // to ((level + 1) x 100) / count - 1, or 99 from the last level on.
  static int percentForLevel(int level, const std::vector<double>& buyIns, double money);
  // The level JOIN uses: the slider's index, the last level at 100 %.
  static int joinIndex(int selectedIndex, int count);

  // The private table: a value is affordable when the money is at least 80 x it.
  static bool pointValueAffordable(long long value, double money) { return money >= 80.0 * static_cast<double>(value); }

  // The pool picker's player options, from the allowed counts (ascending):
  // empty or more than 50 counts, or a count 100, give "2", "4", "Any";
  // otherwise each count in order, 0 as "Any" after the others.
  struct PlayerOptions {
    std::vector<std::string> texts;
    int playerCount = -1;  // the first option's count; -1 for "Any"
  };
  static PlayerOptions playerOptions(const std::set<int>& counts);
  // An option's count: -1 for "Any".
  static int countOf(const std::string& option);
};
