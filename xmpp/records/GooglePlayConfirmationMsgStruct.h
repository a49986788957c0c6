#pragma once
// The store confirmation texts of the sign-up data.

#include <string>

namespace Zuver_Ediriz {

struct GooglePlayConfirmationMsgStruct {
  std::string textNew;
  std::string title;
  std::string ButtonLabel;
};

}  // namespace Zuver_Ediriz
