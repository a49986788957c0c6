#pragma once
// The reply to a seat request: the seat the user got.

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPSelectDesiredSeatSuccess {
  std::string from;  // table id
  std::string seat;  // seat index as decimal text
  std::string player_image_path;
};
