#pragma once
// A player's return to the table ("rummy:iq:broadcast:back", and the
// "rummy:iq:iamback" reply).

#include <string>

namespace Zuver_Ediriz {

struct BackOnTableStruct {
  std::string table_jid;
  std::string player;
  std::string error;

  BackOnTableStruct() = default;
  explicit BackOnTableStruct(const BackOnTableStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
