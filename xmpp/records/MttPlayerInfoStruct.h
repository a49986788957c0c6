#pragma once
// One row of a multi-table tournament's leaderboard.

#include <string>

namespace Zuver_Ediriz {

struct MttPlayerInfoStruct {
  std::string rank;
  std::string id;
  std::string name;
  std::string chips;

  MttPlayerInfoStruct() = default;
  explicit MttPlayerInfoStruct(const MttPlayerInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
