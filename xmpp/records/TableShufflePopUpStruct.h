#pragma once
// The table shuffle notice ("rummy:iq:showtableshufflepopup").

#include <string>

namespace Zuver_Ediriz {

struct TableShufflePopUpStruct {
  std::string msg;
  std::string header;
  std::string table_jid;
};

}  // namespace Zuver_Ediriz
