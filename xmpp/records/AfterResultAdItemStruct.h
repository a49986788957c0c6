#pragma once
// One ad tile of the configuration (after-result ads, buy-chips sections).
// `action_key` and `action_data` go to the application's action dispatcher.

#include <string>

namespace Zuver_Ediriz {

struct AfterResultAdItemStruct {
  std::string ad_image_url;
  std::string action_key;
  std::string action_data;
  std::string action_deep_link_url;

  AfterResultAdItemStruct() = default;
  explicit AfterResultAdItemStruct(const AfterResultAdItemStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
