#pragma once
// A refused declaring request.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPDeclaringError {
  std::string from;
};
