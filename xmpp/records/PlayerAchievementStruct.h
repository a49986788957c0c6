#pragma once
// One achievement of a player profile.

#include <string>

namespace Zuver_Ediriz {

struct PlayerAchievementStruct {
  std::string name;
  std::string description;
  std::string imageurl;
  bool earned = false;

  PlayerAchievementStruct() = default;
  explicit PlayerAchievementStruct(const PlayerAchievementStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
