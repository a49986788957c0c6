#pragma once
// Minimum money and money per point of one 13-card table level.

#include <string>

namespace Zuver_Ediriz {

struct TableLevelInfo {
  std::string min_money;  // paise
  std::string money_per_point;
};

}  // namespace Zuver_Ediriz
