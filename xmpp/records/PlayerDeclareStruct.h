#pragma once
// A player has declared ("rummy:iq:broadcast:declare").

#include <memory>
#include <string>

#include "PlayerResultStruct.h"

namespace Zuver_Ediriz {

// Owns its player result, which a default-made record already holds.
struct PlayerDeclareStruct {
  std::string table_jid;
  std::string player;
  std::unique_ptr<PlayerResultStruct> result = std::make_unique<PlayerResultStruct>();

  PlayerDeclareStruct() = default;
  explicit PlayerDeclareStruct(const PlayerDeclareStruct* other) {
    if (!other) return;
    table_jid = other->table_jid;
    player = other->player;
    result = std::make_unique<PlayerResultStruct>(other->result.get());
  }
};

}  // namespace Zuver_Ediriz
