#pragma once
// The crown moved to a player.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPLeaderReceived {
  std::string from;
  std::string player;
};
