#pragma once
// One table level of a level list (tournament, pool or 21-card levels).

#include <string>

namespace Zuver_Ediriz {

// Plain record, held by value. Money values are paise as text.
struct TournamentLevelsStruct {
  std::string level;
  std::string buyin;
  std::string rake;
  std::string minmoney;
  std::string winamount;
  std::string chipsperpoint;
  std::string buttontxt;
  bool unlocked_levels = false;
  std::string defaultslidervalue;
  bool enabled = false;
  std::string most_played_or_recommended;  // "MostPlayed", "Recommended" or empty
  std::string playercount;
};

}  // namespace Zuver_Ediriz
