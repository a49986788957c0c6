#pragma once
// The player who now leads a table ("rummy:iq:broadcast:leader").

#include <string>

namespace Zuver_Ediriz {

struct LeaderPlayerListenerStruct {
  std::string table_jid;  // bare sender
  std::string player;
};

}  // namespace Zuver_Ediriz
