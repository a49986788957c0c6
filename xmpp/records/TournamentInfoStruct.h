#pragma once
// The tournament information of a table ("rummy:iq:broadcast:tournamentinfo").

#include <string>

namespace Zuver_Ediriz {

struct TournamentInfoStruct {
  std::string table_jid;  // bare sender
  std::string message;
  std::string timeout;  // remaining milliseconds, as sent
  std::string current_cpp;
  double timeout_deadline = 0;  // seconds since 1970 when the time runs out
};

}  // namespace Zuver_Ediriz
