#pragma once
// The server's screen-orientation setting ("rummy:iq:orientationdata").

#include <string>

namespace Zuver_Ediriz {

struct GameOrientationStruct {
  std::string orientationValue;      // "portrait" or "landscape"
  bool settingToggleButton = false;  // text exactly "true"
};

}  // namespace Zuver_Ediriz
