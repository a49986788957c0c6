#pragma once
// A gift purchase at a table.

#include <string>
#include <vector>

struct GiftInfo {
  std::string table_id;
  std::vector<std::string> friend_id;  // the receivers' addresses
  std::string index;                   // gift number text
  std::string cost;                    // price text
  std::string error{};                 // a refused purchase: the server's text for the player
};
