#pragma once
// Reply of a stand-up request ("rummy:iq:standup").

#include <string>

namespace Zuver_Ediriz {

struct StandupStruct {
  std::string table_jid;
  bool immediate = false;  // stood up at once (the reply had no "next")
  int next = -1;           // 1: after the running round; 0: that request was cancelled
  std::string error;
};

}  // namespace Zuver_Ediriz
