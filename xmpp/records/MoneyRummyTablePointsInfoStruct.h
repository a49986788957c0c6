#pragma once
// One points-table level of the lobby's public-table list.

#include <string>

namespace Zuver_Ediriz {

struct MoneyRummyTablePointsInfoStruct {
  std::string level;
  std::string money;
  std::string minmoney;
  std::string tag;  // "MostPlayed", "Recommended" or empty
  std::string playercount;
  bool flag = false;  // not carried by the push
};

}  // namespace Zuver_Ediriz
