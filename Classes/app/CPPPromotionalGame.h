#pragma once
// One promoted game as the application keeps it (copied from the promotions
// reply). Main thread; owned by the application's list.

#include <string>

struct CPPPromotionalGame {
  std::string name;
  std::string imageurl;
  std::string applink;
};
