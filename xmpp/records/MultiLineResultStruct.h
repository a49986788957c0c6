#pragma once
// The 21-card breakdown of one player's result.

#include <string>
#include <vector>

#include "RummyHouseStruct.h"
#include "ValueCardsPointStruct.h"

namespace Zuver_Ediriz {

// Held by value inside the player result.
struct MultiLineResultStruct {
  std::vector<RummyHouseStruct> houses;
  std::vector<ValueCardsPointStruct> value_cards;
  std::string point_value = "0";
  std::string index;
  std::string declarer = "false";
  std::string cards_points = "0";
  std::string total_points = "0";
};

}  // namespace Zuver_Ediriz
