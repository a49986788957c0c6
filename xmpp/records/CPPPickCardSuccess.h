#pragma once
// The reply to the user's pick.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPPickCardSuccess {
  std::string from;
  std::string card;
  std::string cardshash;
  bool cardfromtable = false;
  std::string error;
};
