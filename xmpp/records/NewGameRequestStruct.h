#pragma once
// A friend's answer to an invitation ("rummy:iq:invitationreply").

#include <string>

namespace Zuver_Ediriz {

struct NewGameRequestStruct {
  std::string jid;  // bare sender: the table
  std::string friend_jid;
  bool accepted = false;
};

}  // namespace Zuver_Ediriz
