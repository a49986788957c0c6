#pragma once
// A friend's answer to the user's table invitation, as the application's
// invitation-reply handler gets it.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPNewGameRequest {
  std::string from;        // the table's bare address
  std::string friend_jid;  // the friend who answered
  bool accepted = false;
};
