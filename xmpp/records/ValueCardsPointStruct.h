#pragma once
// One row of a 21-card table's value-card breakdown.

#include <string>

namespace Zuver_Ediriz {

struct ValueCardsPointStruct {
  std::string index = "0";
  std::string won = "0";
  std::string lost = "0";
};

}  // namespace Zuver_Ediriz
