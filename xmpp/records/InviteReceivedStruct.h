#pragma once
// One invitation to a private table (the "rummy:iq:invitation" push or an
// "invitation" of the "rummy:iq:invitations" reply).

#include <string>

namespace Zuver_Ediriz {

struct InviteReceivedStruct {
  std::string tableid;    // the inviting table's bare address
  std::string tabletype;  // push only
  std::string sender;
  std::string name;
  std::string pointvalue;
  double time = 0;       // list only
  bool destroy = false;  // push only: withdraws the earlier invitation
};

}  // namespace Zuver_Ediriz
