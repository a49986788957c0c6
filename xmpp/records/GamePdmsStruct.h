#pragma once
// The predefined chat messages ("game:iq:pdm" reply).

#include <string>
#include <vector>

namespace Zuver_Ediriz {

struct GamePdmsStruct {
  std::vector<std::string> pdm;  // in document order, empty texts included
};

}  // namespace Zuver_Ediriz
