#pragma once
// The reply to a stand-up request.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPStandupSuccess {
  std::string from;
  bool now = false;  // stood up at once (else after this hand)
  int value = 0;     // the stand-up-next-round value
};
