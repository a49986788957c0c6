/*
 * Converts between slider percents and level indexes in integer arithmetic. The percents made here
 * stay one below a level's upper bound, so that indexForPercent, which rounds down, leads back to
 * the intended level.
 */
#include "LevelSliderRules.h"

#include <algorithm>
#include <cstdlib>

int LevelSliderRules::indexForPercent(int percent, int count) { return count > 0 ? percent * count / 100 : 0; }

int LevelSliderRules::initialPercent(const std::vector<double>& buyIns, double money) {
  const int count = static_cast<int>(buyIns.size());
  if (count == 0) return 0;
  for (int i = 0; i < count; ++i) {
    // With four levels and the third too dear, i is 2 and the percent 2 * 100 / 4 - 1 = 49, which
    // maps back to index 1, the last affordable one. When even the first is too dear, the -1 is
    // raised to 0.
    if (buyIns[static_cast<std::size_t>(i)] > money) return std::max(i * 100 / count - 1, 0);
  }
  // 99 rather than 100, because 100 percent maps to the count itself, one past the last level.
  return 99;
}

int LevelSliderRules::percentForLevel(int level, const std::vector<double>& buyIns, double money) {
  const int count = static_cast<int>(buyIns.size());
  if (count == 0) return 0;
  if (level >= 0 && level < count) {
    while (level > 0 && buyIns[static_cast<std::size_t>(level)] > money) --level;
  }
  // A level past the end skips the affordability loop above and lands here too.
  if (level >= count - 1) return 99;
  return std::max((level + 1) * 100 / count - 1, 0);
}

int LevelSliderRules::joinIndex(int selectedIndex, int count) {
  return selectedIndex >= count ? count - 1 : selectedIndex;
}

LevelSliderRules::PlayerOptions LevelSliderRules::playerOptions(const std::set<int>& counts) {
  PlayerOptions options;
  const std::vector<std::string> standard = {"2", "4", "Any"};
  if (counts.empty() || counts.size() > 50 || counts.count(100) > 0) {
    options.texts = standard;
    options.playerCount = 2;
    return options;
  }
  for (int count : counts) {
    if (count != 0) options.texts.push_back(std::to_string(count));
  }
  if (counts.count(0) > 0) options.texts.push_back("Any");
  // The list can't be empty here: a set that isn't empty holds a nonzero count or the 0 that adds
  // "Any". The counts {0, 2, 6} give "2", "6", "Any" and the player count 2; {0} alone gives "Any"
  // and -1.
  options.playerCount = countOf(options.texts.front());
  return options;
}

int LevelSliderRules::countOf(const std::string& option) {
  return option == "Any" ? -1 : std::atoi(option.c_str());
}
