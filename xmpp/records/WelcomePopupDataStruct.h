#pragma once
// The welcome popup pages pushed by the server ("rummy:iq:welcomepopup"),
// in document order.

#include <vector>

#include "WelcomePopupData.h"

namespace Zuver_Ediriz {

struct WelcomePopupDataStruct {
  std::vector<WelcomePopupData> popups;
};

}  // namespace Zuver_Ediriz
