#pragma once
// Reply of a seat choice ("rummy:iq:chooseindex").

#include <string>

namespace Zuver_Ediriz {

struct SelectDesiredSeatStruct {
  std::string table_jid;
  std::string index;
  std::string error;
  std::string image_path;
};

}  // namespace Zuver_Ediriz
