#pragma once
// One day of a loyalty bonus.

#include <string>

struct DailyBonusStruct {
  std::string day;
  int amount = 0;
};
