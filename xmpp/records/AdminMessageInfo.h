#pragma once
// An admin message pushed to one player ("velmo:game:adminmessage"): a popup
// with texts, two buttons, an action address and, for daily rewards, bonus
// amounts by day.

#include <cstdint>
#include <map>
#include <string>

struct AdminMessageInfo {
  std::string type;
  std::string heading;
  std::string subheading;
  std::string positivebtn;  // caption of the positive button
  std::string negativebtn;  // caption of the negative button
  std::string message;
  std::string offer;
  std::string action_url;
  bool open_outside = false;  // an "open_outside" element was present
  int32_t today = 0;
  int32_t time_left = 0;
  std::map<int32_t, int32_t> loyalty_bonus;  // day -> amount; the first entry of a day stays
};
