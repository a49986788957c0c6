#pragma once
// Reply of a pool-table join ("rummy:iq:joinpool") and of a tournament join.

#include <string>

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver.
struct JoinTournamentStruct {
  std::string table_jid;  // bare sender of a successful reply: the table
  std::string level;
  std::string error;
  bool buy_chip = false;
};

}  // namespace Zuver_Ediriz
