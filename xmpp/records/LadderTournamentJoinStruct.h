#pragma once
// The reply of a tournament registration or withdrawal
// ("rummy:iq:tournamentregister").

#include <string>

namespace Zuver_Ediriz {

struct LadderTournamentJoinStruct {
  std::string id;
  std::string title;
  std::string infostr1;
  std::string error;
};

}  // namespace Zuver_Ediriz
