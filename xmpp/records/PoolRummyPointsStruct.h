#pragma once
// Pool standings of every player ("rummy:iq:broadcast:poolinfo").

#include <string>
#include <vector>

#include "PoolRummyPoint.h"

namespace Zuver_Ediriz {

struct PoolRummyPointsStruct {
  std::vector<PoolRummyPoint> players;
  std::string table_jid;
  double deadline = 0;  // when the next deal starts, seconds since 1970
};

}  // namespace Zuver_Ediriz
