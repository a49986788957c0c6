#pragma once
// One forced popup (app update or missions) that the application builds from
// the configuration's `msg_from_inbox` JSON text.

#include <string>

namespace Zuver_Ediriz {

struct ForcePopupInfoStruct {
  std::string heading;
  std::string body;
  std::string popupKind;  // "app_update" or "mission"
  std::string boxText;
  std::string ctaText;
  std::string mission_id;  // mission ids joined with ","
  std::string amount;

  ForcePopupInfoStruct() = default;
  explicit ForcePopupInfoStruct(const ForcePopupInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
