#pragma once
// A throw broadcast: somebody threw a card onto the face-up pile.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPTableCardReceived {
  std::string from;
  std::string player;
  std::string card;
  std::string cardshash;  // the server's hand hash of the thrower, decimal text
};
