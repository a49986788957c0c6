#pragma once
// The reply to invitations sent from a private table ("rummy:iq:invitefriend").

#include <string>
#include <vector>

#include "jingle/buzz/Jid.h"

namespace Zuver_Ediriz {

struct GameRequestSuccessStruct {
  std::string jid;  // bare sender: the table
  std::vector<buzz::Jid> friends;
  std::string error;
};

}  // namespace Zuver_Ediriz
