#pragma once
// The web page waiting for an orientation change (address and title).

#include <string>

namespace Zuver_Ediriz {

struct WebVeiwDataStruct {
  std::string url;
  std::string header;
};

}  // namespace Zuver_Ediriz
