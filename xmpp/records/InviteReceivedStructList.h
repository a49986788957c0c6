#pragma once
// The pending invitations ("rummy:iq:invitations"), in document order.

#include <string>
#include <vector>

#include "InviteReceivedStruct.h"

namespace Zuver_Ediriz {

struct InviteReceivedStructList {
  std::vector<InviteReceivedStruct> invitations;
  std::string error;
};

}  // namespace Zuver_Ediriz
