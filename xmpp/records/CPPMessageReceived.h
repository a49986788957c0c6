#pragma once
// A chat message that reached the user.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPMessageReceived {
  std::string message;
  std::string from;  // full sender address (at a table the resource names the sender)
};
