#pragma once
// One theme of the theme store (all texts as received).

#include <string>

struct VirtualTheme {
  std::string from;   // the replying service, bare (purchase replies only)
  std::string error;  // purchase errors only
  std::string hash;
  std::string name;
  std::string cost;
  std::string index;
  std::string url;
  std::string sshash;
  std::string ssurl;
};
