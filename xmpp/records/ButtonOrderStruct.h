#pragma once
// One lobby game button, from the "rummy:iq:broadcast:buttonorder" push, or
// the fallback button the application builds itself (`fromServer` false).

#include <string>

namespace Zuver_Ediriz {

struct ButtonOrderStruct {
  std::string type;
  std::string index;
  std::string btnimageurl;
  std::string actionurl_deeplink;
  std::string btnhash;
  std::string brightness = "false";
  std::string actionurl_header;
  // End of the button's countdown, seconds since 1970 (whole seconds added
  // at receipt); 0 for pool buttons and buttons without a countdown.
  double btntimeleft = 0;
  bool fromServer = true;

  ButtonOrderStruct() = default;
  explicit ButtonOrderStruct(const ButtonOrderStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
