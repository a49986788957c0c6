#pragma once
// Reply of the table levels request ("rummy:iq:levels").

#include <string>
#include <vector>

namespace Zuver_Ediriz {

struct RummyLevelsStruct {
  std::vector<std::string> levels;
  std::string error;
};

}  // namespace Zuver_Ediriz
