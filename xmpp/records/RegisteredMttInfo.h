#pragma once
// A tournament the player registered for ("rummy:iq:mttupdatealarm"); every
// field stays text as sent.

#include <string>

namespace Zuver_Ediriz {

struct RegisteredMttInfo {
  std::string alarm;
  std::string mtt_id;
  std::string mtt_name;
  std::string max_prize;
  std::string mtt_start_time;
  std::string header_msg;
  std::string deeplink;
};

}  // namespace Zuver_Ediriz
