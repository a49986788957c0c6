#pragma once
// The server's request for the notification status
// ("rummy:iq:requestnotificationstatus"); made only when the push has "data".

#include <string>

namespace Zuver_Ediriz {

struct NotifReqStruct {
  bool showpopupPresent = false;  // "data" has a "showpopup" child
  std::string showpopup;

  NotifReqStruct() = default;
  explicit NotifReqStruct(const NotifReqStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
