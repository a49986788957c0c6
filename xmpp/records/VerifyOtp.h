#pragma once
// The reply to a phone verification ("game:iq:verifyphoneno"); only
// `message` is filled by the reply.

#include <string>

namespace Zuver_Ediriz {

struct VerifyOtp {
  std::string phoneno;
  std::string deviceid;
  std::string status;
  std::string message;
};

}  // namespace Zuver_Ediriz
