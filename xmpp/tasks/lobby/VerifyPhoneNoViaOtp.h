#pragma once
// Verifies the player's phone number with a one-time code ("game:iq:verifyphoneno").
// The callback gets (false, null) on failure. Defined; the application does not start it.
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/records/VerifyOtp.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class VerifyPhoneNoViaOtp : public buzz::XmppNotifierTask<VerifyOtp> {
 public:
  static constexpr char kNamespace[] = "game:iq:verifyphoneno";

  VerifyPhoneNoViaOtp() = default;
  ~VerifyPhoneNoViaOtp() override = default;

  // "phoneno", "otp", "deviceid", to `to`. The code is never logged.
  void SendOtpInfo(const buzz::Jid& to, const std::string& phoneno, const std::string& otp,
                   const std::string& deviceid);

  static VerifyOtp* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  VerifyOtp* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
