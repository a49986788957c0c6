#pragma once
// One or more declarations were invalid ("rummy:iq:broadcast:invaliddeclare").

#include <string>
#include <vector>

#include "PlayerResultStruct.h"

namespace Zuver_Ediriz {

// Each entry begins with the player's address (`playerid`).
struct InvalidDeclareResult {
  std::string table_jid;
  std::vector<PlayerResultStruct> players;

  InvalidDeclareResult() = default;
  explicit InvalidDeclareResult(const InvalidDeclareResult* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
