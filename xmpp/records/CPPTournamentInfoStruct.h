#pragma once
// A tournament notice of a table.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPTournamentInfoStruct {
  std::string from;
  std::string message;
  std::string timeout;
  std::string spare;  // left empty
  std::string current_cpp;
  double deadline = 0;
};
