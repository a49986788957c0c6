#pragma once
// The friends' leaderboard reply ("rummy:iq:leaderboard"), rows in document
// order; `error` set on a failed reply.

#include <string>
#include <vector>

#include "LeaderInfoStruct.h"

namespace Zuver_Ediriz {

struct LeaderInfoStructList {
  std::vector<LeaderInfoStruct> leaders;
  std::string error;
};

}  // namespace Zuver_Ediriz
