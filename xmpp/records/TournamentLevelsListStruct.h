#pragma once
// A list of table levels.

#include <string>
#include <vector>

#include "TournamentLevelsStruct.h"

namespace Zuver_Ediriz {

// Plain record; copies are deep.
struct TournamentLevelsListStruct {
  std::vector<TournamentLevelsStruct> levels;
  std::string text;  // not filled by the money update
};

}  // namespace Zuver_Ediriz
