#pragma once
// One page of the welcome popup (configuration or "rummy:iq:welcomepopup"
// push); held by value. `datatype` is "image", "webpage" or "text".

#include <string>

namespace Zuver_Ediriz {

struct WelcomePopupData {
  std::string datatype;
  std::string top_header_url;
  std::string text;
  std::string image_url;
  std::string portrait_image_url;
  std::string image_link_deeplink;
  std::string action_btn_text;
  std::string action_btn_link_deeplink;
  std::string webpage_link;
};

}  // namespace Zuver_Ediriz
