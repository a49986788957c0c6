#pragma once
// A refused throw.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPThrowCardError {
  std::string from;
  std::string message;
};
