#pragma once
// A declaration under way: the declaring broadcast, or the reply to the user's declaring.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPDeclaringSuccess {
  std::string from;
  std::string card;
  std::string player;
  std::string cardshash;
  double deadline = 0;  // end of the declaration time, seconds since 1970
};
