#pragma once
// One player's share of a pool's auto-split prize.

#include <string>

namespace Zuver_Ediriz {

struct AutoSplitPlayerStruct {
  std::string playername;
  std::string splitmoney;
  std::string playerid;
  std::string player_image_path;
};

}  // namespace Zuver_Ediriz
