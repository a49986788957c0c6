#pragma once
// The analytics layer's parameters pushed by the server
// ("game:iq:analyticsparameters"); the values stay text.

#include <string>

struct AnalyticsParameter {
  std::string level;
  std::string chips;
  std::string is_paid_user;
  std::string is_first_time_login;
  std::string keys_ini_url;
  std::string events_ini_url;
};
