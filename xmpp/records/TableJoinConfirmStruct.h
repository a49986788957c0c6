#pragma once
// Reply of a join confirmation request ("rummy:iq:tablejoinconfirm").

#include <string>

namespace Zuver_Ediriz {

struct TableJoinConfirmStruct {
  std::string heading;
  std::string msg;
  std::string tabletype;
  std::string level;
};

}  // namespace Zuver_Ediriz
