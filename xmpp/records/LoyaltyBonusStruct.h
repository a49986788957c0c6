#pragma once
// The loyalty bonus days of an admin message.

#include <vector>

#include "DailyBonusStruct.h"

struct LoyaltyBonusStruct {
  int today = 0;
  std::vector<DailyBonusStruct> bonuses;
};
