#pragma once
// The player is back at the table that was still running
// ("game:iq:joinactivetable" success), as the application hands it on.

#include <string>

// Main-thread record; whoever receives it owns it.
struct CPPJoinActiveTableInfo {
  std::string table_jid;  // the table's address (bare)
  std::string choice;     // the choice the table confirmed
};
