#pragma once
// Reply of a public points-table join ("rummy:iq:jointable").

#include <string>
#include <vector>

#include "JoinTableErrorButtons.h"

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver.
struct JoinPublicTableStruct {
  std::string table_jid;  // bare sender of a successful reply: the joined table
  std::string error;      // error text of a failed join
  bool buy_chips = false; // a failed join asks the player to buy chips
  std::vector<JoinTableErrorButtons> buttons;
};

}  // namespace Zuver_Ediriz
