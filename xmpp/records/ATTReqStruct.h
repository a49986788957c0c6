#pragma once
// The server's request about the ad-tracking permission
// ("rummy:iq:requestattstatus"); made only when the push has "data".

#include <string>

namespace Zuver_Ediriz {

struct ATTReqStruct {
  bool showPopup = false;  // "showpopup" present
  std::string popupText;
  std::string header;
  std::string buttonText;

  ATTReqStruct() = default;
  explicit ATTReqStruct(const ATTReqStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
