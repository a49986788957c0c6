/*
 * Sends the phone number, the code and the device id as one "set" query and, on success, returns
 * the message found in the reply.
 */
#include "VerifyPhoneNoViaOtp.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(VerifyPhoneNoViaOtp::kNamespace);
  return names;
}
}  // namespace

void VerifyPhoneNoViaOtp::SendOtpInfo(const buzz::Jid& to, const std::string& phoneno, const std::string& otp,
                                      const std::string& deviceid) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddText(query, N()("phoneno"), phoneno);
  internal::AddText(query, N()("otp"), otp);
  internal::AddText(query, N()("deviceid"), deviceid);
}

VerifyOtp* VerifyPhoneNoViaOtp::Parse(bool ok, const buzz::XmlElement* reply) {
  // A failed reply is dropped before its content is read, so no server text comes with a failure.
  // A success gives a record even when the reply has no "message", so test the pointer, not the
  // text.
  if (!ok) return nullptr;
  auto* record = new VerifyOtp();
  internal::TextIfPresent(internal::Query(reply, N()), N()("message"), &record->message);
  return record;
}

}  // namespace Zuver_Ediriz
