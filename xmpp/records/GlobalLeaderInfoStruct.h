#pragma once
// One row of the friends' leaderboard reply ("tolvik:iq:leaderboard"): the
// texts of the "leader" element's children of the same names. This record
// lives in the global namespace; Zuver_Ediriz::LeaderInfoStruct (in
// LeaderInfoStruct.h) is a different record of the lobby's leaderboards.

#include <string>

struct LeaderInfoStruct {
  std::string level;
  std::string user;  // the player's address
  std::string name;
  std::string gender;
  std::string hash;
  std::string money;
};
