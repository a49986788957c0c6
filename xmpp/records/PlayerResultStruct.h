#pragma once
// One player's line of a round result, a declaration or an invalid declaration.

#include <string>
#include <vector>

#include "MultiLineResultStruct.h"
#include "RummyHouseStruct.h"

namespace Zuver_Ediriz {

// Held by value; copies are deep (groups and breakdown included).
struct PlayerResultStruct {
  std::string playerid;
  std::string playername;
  std::string reason;
  std::string invalid_type;
  std::vector<RummyHouseStruct> houses;
  std::string points;
  std::string winloss;
  std::string rake_amount;
  std::string deposit_money = "0";  // paise
  std::string winning_money = "0";  // paise
  std::string money;                // paise, may be negative
  std::string rank;
  std::string poolpoints;
  std::string win_loss_reason;
  std::string image_path;
  bool drop = false;
  bool show_cards = true;
  MultiLineResultStruct multiline;

  PlayerResultStruct() = default;
  explicit PlayerResultStruct(const PlayerResultStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
