#pragma once
// The in-app review prompt ("rummy:iq:inappreview").

#include <string>

namespace Zuver_Ediriz {

struct ShowInAppReviewStruct {
  std::string player;
  std::string platform;
};

}  // namespace Zuver_Ediriz
