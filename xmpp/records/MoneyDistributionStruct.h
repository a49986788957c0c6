#pragma once
// The winners of a game ("rummy:iq:winners"): amounts and cards per seat.

#include <string>
#include <vector>

#include "SeatInfoStruct.h"

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver. Each seat carries `index`,
// `money` (the amount won) and `hand_cards`.
struct MoneyDistributionStruct {
  std::string table_jid;
  std::vector<SeatInfoStruct> seats;
};

}  // namespace Zuver_Ediriz
