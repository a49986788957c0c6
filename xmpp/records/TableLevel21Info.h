#pragma once
// The multiplier of one 21-card table level.

#include <string>

namespace Zuver_Ediriz {

struct TableLevel21Info {
  std::string multiplier;
};

}  // namespace Zuver_Ediriz
