#pragma once
// Whose turn it is and until when ("rummy:iq:broadcast:turn").

#include <string>

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver. Times are seconds since 1970.
struct TurnReceivedStruct {
  std::string table_jid;
  std::string player;
  std::string card;  // never filled by the push
  std::string playerindex;
  double turn_start_time = 0;
  double turn_deadline = 0;
  std::string movecount;
  std::string jokerpickable;  // "true" or empty
  double extra_time_deadline = 0;
  double extra_time = 0;  // seconds
};

}  // namespace Zuver_Ediriz
