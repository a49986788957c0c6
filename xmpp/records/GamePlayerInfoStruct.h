#pragma once
// A player's profile at a table (the "rummy:iq:playerinfo" reply).

#include <string>
#include <vector>

#include "PlayerAchievementStruct.h"

namespace Zuver_Ediriz {

// Achievements are held by value, so copies are deep.
struct GamePlayerInfoStruct {
  std::string from;
  std::string player;
  std::string money;
  std::string wins;
  std::string totalgames;
  std::string moneydiff;
  std::string blockStatus;  // "blocked", "unblocked" or empty
  std::vector<PlayerAchievementStruct> achievement;
  std::string tournamentplayermoney;
  std::string achievements1Title;
  std::string achievements1Info;
  std::vector<PlayerAchievementStruct> achievements1;
  std::string achievements2Title;
  std::string achievements2Info;
  std::vector<PlayerAchievementStruct> achievements2;
  std::string location;
  std::string friendsongame;
  std::string error;
  std::string poolpoints;
  std::string bonus_vested;

  GamePlayerInfoStruct() = default;
  explicit GamePlayerInfoStruct(const GamePlayerInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
