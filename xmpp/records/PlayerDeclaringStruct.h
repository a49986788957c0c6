#pragma once
// A declaration being announced: the declaring reply and push.

#include <string>

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver.
struct PlayerDeclaringStruct {
  std::string table_jid;
  std::string card;
  std::string player;  // push only
  std::string error;
  std::string cardshash;
  double declare_deadline = 0;  // seconds since 1970; 0 without a time-out
};

}  // namespace Zuver_Ediriz
