#pragma once
// A pool prize split among the remaining players ("rummy:iq:broadcast:poolautosplit").

#include <string>
#include <vector>

#include "AutoSplitPlayerStruct.h"

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver; copies are deep.
struct AutoSplitPlayerResultStruct {
  std::vector<AutoSplitPlayerStruct> players;
  std::string poolsplitmsg;

  AutoSplitPlayerResultStruct() = default;
  explicit AutoSplitPlayerResultStruct(const AutoSplitPlayerResultStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
