#pragma once
// The hands the player played recently ("rummy:iq:replaytableinfo").

#include <string>
#include <vector>

#include "ReplayTableStruct.h"

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver; copies are deep.
struct ReplayPreviouslyPlayedTablesInfoStruct {
  std::string lasthands;
  std::vector<ReplayTableStruct> tables;

  ReplayPreviouslyPlayedTablesInfoStruct() = default;
  explicit ReplayPreviouslyPlayedTablesInfoStruct(const ReplayPreviouslyPlayedTablesInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
