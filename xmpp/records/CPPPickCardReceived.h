#pragma once
// A pick broadcast: somebody picked a card.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPPickCardReceived {
  std::string from;
  std::string card;
  std::string cardshash;
  bool cardfromtable = false;  // picked the face-up card (else the closed deck)
  std::string player;
};
