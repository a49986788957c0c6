#pragma once
// A change of the player's profile ("rummy:iq:playerinfoupdate").

#include <string>

namespace Zuver_Ediriz {

struct PlayerInfoUpdateStruct {
  std::string name;
  std::string image;
  std::string expiry_token;
  bool imageChanged = false;  // "image" was present

  PlayerInfoUpdateStruct() = default;
  explicit PlayerInfoUpdateStruct(const PlayerInfoUpdateStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
