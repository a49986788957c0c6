#pragma once
// The public points tables ("rummy:iq:broadcast:rummypublictables").

#include <vector>

#include "MoneyRummyTablePointsInfoStruct.h"

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver.
struct TableMoneyInfoStruct {
  std::vector<MoneyRummyTablePointsInfoStruct> tables;  // one per "table", in order
  std::vector<MoneyRummyTablePointsInfoStruct> extra_tables;  // not filled by the push
};

}  // namespace Zuver_Ediriz
