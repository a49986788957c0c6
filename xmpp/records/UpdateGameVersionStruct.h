#pragma once
// An app update notice inside the money update.

#include <string>

namespace Zuver_Ediriz {

struct UpdateGameVersionStruct {
  bool update_available = false;
  bool update_force = false;
  std::string update_url;
  std::string target_version;
};

}  // namespace Zuver_Ediriz
