#pragma once
// The start notice of a game ("rummy:iq:broadcast:gamestart").

#include <string>

namespace Zuver_Ediriz {

struct GameStartStruct {
  std::string info;
  std::string message;  // not filled by the push
  std::string table_jid;
  double start_deadline = 0;  // seconds since 1970
};

}  // namespace Zuver_Ediriz
