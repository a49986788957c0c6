#pragma once
// The reply to the user's throw.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPThrowCard {
  std::string from;
  std::string card;
  std::string cardshash;  // the server's hand hash, decimal text
};
