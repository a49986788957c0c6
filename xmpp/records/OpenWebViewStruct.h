#pragma once
// A web page the server asks the app to open ("rummy:iq:openwebview").

#include <string>

namespace Zuver_Ediriz {

struct OpenWebViewStruct {
  std::string url;
  bool openin_gameplay = false;  // "openin_gameplay" present
};

}  // namespace Zuver_Ediriz
