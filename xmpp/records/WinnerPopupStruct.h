#pragma once
// The tournament winner page ("rummy:iq:mtt:winnerpopup").

#include <string>

namespace Zuver_Ediriz {

struct WinnerPopupStruct {
  std::string url;
};

}  // namespace Zuver_Ediriz
