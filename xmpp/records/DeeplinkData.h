#pragma once
// A deep link pushed by the game server ("velmo:game:deeplink").

#include <string>

struct DeeplinkData {
  std::string deeplink;  // the link's text; empty when the push carried none
};
