/*
 * Requests another one-time code and turns the wait named in the reply into a point in time.
 */
#include "ResendOtpTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(ResendOtpTask::kNamespace);
  return names;
}
}  // namespace

void ResendOtpTask::ReSendOtp(const buzz::Jid& to, const std::string& phoneno, const std::string& deviceid) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddText(query, N()("phoneno"), phoneno);
  internal::AddText(query, N()("deviceid"), deviceid);
}

ReSendOtpStruct* ResendOtpTask::Parse(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (!ok || !query) return nullptr;
  auto* record = new ReSendOtpStruct();
  if (const buzz::XmlElement* resend = internal::Child(query, N()("sms_resend_time"))) {
    // One clock reading serves both times, so they differ by the wait alone. With a reading of
    // 1000 and "30000" in the reply, resendTime is 1000 + 30 = 1030.
    record->requestTime = internal::Now();
    record->resendTime = record->requestTime + internal::ReadDouble(resend->BodyText()) / 1000.0;
    record->smsResendTime = resend->BodyText();
  }
  return record;
}

}  // namespace Zuver_Ediriz
