#pragma once
// A list of table levels.

#include <string>
#include <utility>
#include <vector>

#include "TournamentLevelsStruct.h"

namespace Zuver_Ediriz {

// Plain record; copies are deep.
struct TournamentLevelsListStruct {
  std::vector<TournamentLevelsStruct> levels;
  std::string text;  // not filled by the money update

  TournamentLevelsListStruct() = default;
  TournamentLevelsListStruct(std::vector<TournamentLevelsStruct> levels_, std::string text_)
      : levels(std::move(levels_)), text(std::move(text_)) {}
  // A copy of `other` (the error text and every level); null gives an empty list.
  explicit TournamentLevelsListStruct(const TournamentLevelsListStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
