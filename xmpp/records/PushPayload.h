#pragma once
// The push notification the app was launched from; sent back in the
// "game:iq:push_info" request under the same element names.

#include <string>

namespace Zuver_Ediriz {

struct PushPayload {
  std::string payload;
  std::string g_msg_id;
  std::string notification_timer;
  std::string push_image_error;
};

}  // namespace Zuver_Ediriz
