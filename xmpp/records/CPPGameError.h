#pragma once
// A failed table request with the server's text.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPGameError {
  std::string from;
  std::string error;
};
