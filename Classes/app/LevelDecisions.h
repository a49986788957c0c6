#pragma once
// Plain decisions of the table levels (RummyApplication_Levels.cpp): the
// paise-to-rupees text of every kept amount, the kept copy of a tournament,
// pool and 21-card level, and the allowed player counts of a pool type.
// Plain functions over plain values, main thread.

#include <set>
#include <string>
#include <unordered_map>

#include "xmpp/records/TournamentLevelsListStruct.h"
#include "xmpp/records/TournamentLevelsStruct.h"

// A kept tournament level: the three amounts are rupees text.
struct CPPTournamentLevelsStruct {
  std::string level;
  std::string buyin;
  std::string rake;
  std::string winamount;
  int reserved = 0;  // left 0
};

namespace appcore {

// The player count answered for a pool type the configuration does not list.
constexpr int kDefaultPoolPlayerCount = 100;

// Paise as decimal text to rupees text with exactly two decimals, cut and not
// rounded ("5000" -> "50.00", "25" -> "0.25", "-150" -> "-1.50"). Text that is
// not a finite number, or one too large to count in paise, gives "0.00".
std::string paiseToRupees(const std::string& paise);

// A pushed tournament level as kept: level text and the three amounts in rupees.
CPPTournamentLevelsStruct keptTournamentLevel(const Zuver_Ediriz::TournamentLevelsStruct& pushed);
// A pushed pool level list as kept: the list's text; per level only the level
// text, buy-in, rake and win amount in rupees and the enabled flag.
Zuver_Ediriz::TournamentLevelsListStruct keptPoolLevels(const Zuver_Ediriz::TournamentLevelsListStruct& pushed);
// A pushed 21-card level as kept: level, chips per point and minimum money in
// rupees, button text, default slider value, unlocked flag, most played or
// recommended text and player count.
Zuver_Ediriz::TournamentLevelsStruct kept21CardLevel(const Zuver_Ediriz::TournamentLevelsStruct& pushed);

// The allowed player counts of a pool type from the configuration's table
// (null before any configuration); {100} when the type has no entry.
std::set<int> playerCountsForPool(const std::unordered_map<std::string, std::set<int>>* table,
                                  const std::string& poolType);

}  // namespace appcore
