#pragma once
// One player's standing on a pool table.

#include <string>

namespace Zuver_Ediriz {

struct PoolRummyPoint {
  std::string playerid;
  std::string poolpoints;
};

}  // namespace Zuver_Ediriz
