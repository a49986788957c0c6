#pragma once
// The reply to a registration ("rummy:iq:registerandplay"); the reply fills
// nothing.

#include <string>

namespace Zuver_Ediriz {

struct RegisterAndLoginStruct {
  std::string message;
  std::string error;
};

}  // namespace Zuver_Ediriz
