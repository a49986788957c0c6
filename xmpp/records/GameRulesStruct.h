#pragma once
// One paragraph of a rules page of the game configuration: its heading and
// its lines in document order.

#include <string>
#include <vector>

namespace Zuver_Ediriz {

struct GameRulesStruct {
  std::string head;
  std::vector<std::string> line;

  GameRulesStruct() = default;
  // Deep copy; a null source gives an empty paragraph.
  explicit GameRulesStruct(const GameRulesStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
