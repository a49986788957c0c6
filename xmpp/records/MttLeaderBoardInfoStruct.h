#pragma once
// The leaderboard of a multi-table tournament ("rummy:iq:mttleaderboard"):
// rows in document order, held by value so a copy is deep.

#include <string>
#include <vector>

#include "MttPlayerInfoStruct.h"

namespace Zuver_Ediriz {

struct MttLeaderBoardInfoStruct {
  std::vector<MttPlayerInfoStruct> players;
  std::string error;
  std::string total_users;

  MttLeaderBoardInfoStruct() = default;
  explicit MttLeaderBoardInfoStruct(const MttLeaderBoardInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
