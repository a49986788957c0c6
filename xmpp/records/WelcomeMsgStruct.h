#pragma once
// The chosen welcome message of the sign-up data.

#include <string>

namespace Zuver_Ediriz {

struct WelcomeMsgStruct {
  std::string Text;
};

}  // namespace Zuver_Ediriz
