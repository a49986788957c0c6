#pragma once
// The count of unread notifications ("rummy:iq:web:usernotificationcount").

#include <string>

namespace Zuver_Ediriz {

struct unreadNotificationStruct {
  std::string count;  // as sent
};

}  // namespace Zuver_Ediriz
