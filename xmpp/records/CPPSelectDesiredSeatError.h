#pragma once
// A refused seat request.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPSelectDesiredSeatError {
  std::string from;
  std::string message;  // the server's text, shown unchanged
};
