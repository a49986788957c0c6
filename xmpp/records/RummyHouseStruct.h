#pragma once
// One group of cards of a player result, or one counted kind of special card
// in a 21-card breakdown.

#include <string>
#include <vector>

namespace Zuver_Ediriz {

struct RummyHouseStruct {
  std::vector<std::string> cards;  // card codes as decimal text
  std::string type;
  std::string points;
  std::string count;
};

}  // namespace Zuver_Ediriz
