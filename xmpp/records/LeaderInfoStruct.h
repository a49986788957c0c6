#pragma once
// One row of the friends' leaderboard ("leader" element).

#include <string>

namespace Zuver_Ediriz {

struct LeaderInfoStruct {
  std::string rank;  // the "rank" attribute
  std::string user;  // the player's address
  std::string name;
  std::string gender;
  std::string hash;
  std::string money;
};

}  // namespace Zuver_Ediriz
