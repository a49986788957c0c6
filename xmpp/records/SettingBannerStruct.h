#pragma once
// The banners of the settings menu ("rummy:iq:adimagelistinmenu"). The three
// lists line up only when every banner carried all three texts.

#include <string>
#include <vector>

namespace Zuver_Ediriz {

struct SettingBannerStruct {
  std::vector<std::string> image_url_portrait;
  std::vector<std::string> image_cta;
  std::vector<std::string> image_url_landscape;
};

}  // namespace Zuver_Ediriz
