#pragma once
// The main-thread copy of an admin message.

#include <string>

#include "LoyaltyBonusStruct.h"

struct CPPAdminMessage {
  std::string heading;
  std::string subheading;
  std::string message;
  std::string positivebtn;
  std::string negativebtn;
  std::string type;
  std::string spare;  // stays empty
  std::string offer;
  std::string time_left;
  std::string action_url;
  bool open_outside = false;
  LoyaltyBonusStruct loyalty_bonus;
};
