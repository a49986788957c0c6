#pragma once
// A gift shown at a seat.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPGiftReceived {
  std::string from_id;
  std::string to_id;  // the receiver's address
  std::string index;  // gift number text
};
