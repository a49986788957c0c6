#pragma once
// Reply of the leave-confirmation question ("rummy:iq:leaveconfirm").

#include <string>

namespace Zuver_Ediriz {

struct TableLeaveConfirmInfoStruct {
  bool confirm = false;  // leaving needs the player's confirmation; `msg` asks
  std::string msg;
};

}  // namespace Zuver_Ediriz
