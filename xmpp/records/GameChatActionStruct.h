#pragma once
// The outcome of blocking or unblocking a player's chat.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct GameChatActionStruct {
  std::string from;  // the table
  std::string playerid;
  std::string action;  // "block", "unblock" or empty
  std::string error;
};
