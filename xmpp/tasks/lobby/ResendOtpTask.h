#pragma once
// Asks for the one-time code to be sent again ("game:iq:resendotp"). The
// callback gets null on failure and for a reply without "query". Defined; the
// application does not start it.
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/records/ReSendOtpStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class ResendOtpTask : public buzz::XmppNotifierTask<ReSendOtpStruct> {
 public:
  static constexpr char kNamespace[] = "game:iq:resendotp";

  ResendOtpTask() = default;
  ~ResendOtpTask() override = default;

  // "phoneno" and "deviceid", to `to`.
  void ReSendOtp(const buzz::Jid& to, const std::string& phoneno, const std::string& deviceid);

  static ReSendOtpStruct* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  ReSendOtpStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
