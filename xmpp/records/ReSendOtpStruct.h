#pragma once
// The reply to a code resend ("game:iq:resendotp"). Times are seconds since
// 1970; the first three texts are not filled by the reply.

#include <string>

namespace Zuver_Ediriz {

struct ReSendOtpStruct {
  std::string phoneno;
  std::string deviceid;
  std::string status;
  double requestTime = 0;  // when the reply was parsed
  double resendTime = 0;   // from when a new code may be asked for
  std::string smsResendTime;  // milliseconds, as sent
};

}  // namespace Zuver_Ediriz
