#pragma once
// A reply of two texts, shared by the permission-denial, push-details and
// VIP call requests (only the VIP call fills it).

#include <string>

namespace Zuver_Ediriz {

struct CallInfoStruct {
  std::string message;
  std::string error;
};

}  // namespace Zuver_Ediriz
