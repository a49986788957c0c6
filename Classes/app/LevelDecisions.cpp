/*
 * Converts pushed table levels into the copies the application keeps, with their money fields
 * changed from paise to rupees text by paiseToRupees. The copies are built field by field, so a
 * field not named here stays at its default, and a new one must be added by hand. Converting a
 * kept copy again would divide its amounts by 100 a second time.
 */
#include "LevelDecisions.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace appcore {

std::string paiseToRupees(const std::string& paise) {
  const char* begin = paise.c_str();
  char* end = nullptr;
  // strtod sets errno on a range error but doesn't clear it on success, so a leftover ERANGE would
  // turn a good amount into "0.00".
  errno = 0;
  const double value = std::strtod(begin, &end);
  // Nothing parsed, trailing rubbish, or not a finite amount: no money.
  if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return "0.00";
  // Whole paise, cut toward zero; beyond ~9e15 a double no longer counts them.
  const double whole = std::trunc(value);
  // This bound also keeps the cast to long long below in range.
  if (std::fabs(whole) > 9.0e15) return "0.00";
  const long long count = static_cast<long long>(whole);
  const unsigned long long magnitude = count < 0 ? static_cast<unsigned long long>(-count)
                                                 : static_cast<unsigned long long>(count);
  char text[48];
  // The sign is printed apart from the magnitude: -50 paise gives "-0.50", whereas -50 / 100 alone
  // is 0 and would lose the minus. "12345.9" is cut to 12345 and gives "123.45".
  std::snprintf(text, sizeof text, "%s%llu.%02llu", count < 0 ? "-" : "", magnitude / 100, magnitude % 100);
  return text;
}

CPPTournamentLevelsStruct keptTournamentLevel(const Zuver_Ediriz::TournamentLevelsStruct& pushed) {
  CPPTournamentLevelsStruct kept;
  kept.level = pushed.level;
  kept.buyin = paiseToRupees(pushed.buyin);
  kept.rake = paiseToRupees(pushed.rake);
  kept.winamount = paiseToRupees(pushed.winamount);
  return kept;
}

Zuver_Ediriz::TournamentLevelsListStruct keptPoolLevels(const Zuver_Ediriz::TournamentLevelsListStruct& pushed) {
  Zuver_Ediriz::TournamentLevelsListStruct kept;
  kept.text = pushed.text;
  kept.levels.reserve(pushed.levels.size());
  for (const Zuver_Ediriz::TournamentLevelsStruct& level : pushed.levels) {
    Zuver_Ediriz::TournamentLevelsStruct copy;
    copy.level = level.level;
    copy.buyin = paiseToRupees(level.buyin);
    copy.rake = paiseToRupees(level.rake);
    copy.winamount = paiseToRupees(level.winamount);
    copy.enabled = level.enabled;
    kept.levels.push_back(std::move(copy));
  }
  return kept;
}

Zuver_Ediriz::TournamentLevelsStruct kept21CardLevel(const Zuver_Ediriz::TournamentLevelsStruct& pushed) {
  // Buy-in, rake and win amount are not copied for 21-card levels; of the fields kept, only chips
  // per point and minimum money are converted.
  Zuver_Ediriz::TournamentLevelsStruct kept;
  kept.level = pushed.level;
  kept.chipsperpoint = paiseToRupees(pushed.chipsperpoint);
  kept.buttontxt = pushed.buttontxt;
  kept.minmoney = paiseToRupees(pushed.minmoney);
  kept.defaultslidervalue = pushed.defaultslidervalue;
  kept.unlocked_levels = pushed.unlocked_levels;
  kept.most_played_or_recommended = pushed.most_played_or_recommended;
  kept.playercount = pushed.playercount;
  return kept;
}

std::set<int> playerCountsForPool(const std::unordered_map<std::string, std::set<int>>* table,
                                  const std::string& poolType) {
  if (table != nullptr) {
    auto found = table->find(poolType);
    // A listed type returns its set as it is, even an empty one; the default covers only a null
    // table or a type without an entry.
    if (found != table->end()) return found->second;
  }
  return {kDefaultPoolPlayerCount};
}

}  // namespace appcore
