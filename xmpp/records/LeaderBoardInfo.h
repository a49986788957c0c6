#pragma once
// The friends' leaderboard reply: the "leader" rows in document order, or
// the error text of a refused request.

#include <string>
#include <vector>

#include "GlobalLeaderInfoStruct.h"

struct LeaderBoardInfo {
  std::vector<::LeaderInfoStruct> leader;
  std::string error;  // of a refused request; empty otherwise
};
