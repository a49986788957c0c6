#pragma once
// A tournament slider notification ("rummy:iq:slidernotification").

#include <string>

namespace Zuver_Ediriz {

struct MTTNotificationStruct {
  std::string msg;
  std::string type;
  std::string action_url;
  double timeout = 0;  // the element's decimal text, unchanged
  std::string header;
};

}  // namespace Zuver_Ediriz
