/*
 * Sends a coupon code and turns a failed reply into a message text.
 */
#include "RedeemCouponTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(RedeemCouponTask::kNamespace);
  return names;
}
}  // namespace

void RedeemCouponTask::redeemCouponCode(const buzz::Jid& to, const std::string& coupon_code) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddText(query, N()("coupon_code"), coupon_code);
}

std::string* RedeemCouponTask::Parse(bool ok, const buzz::XmlElement* reply) {
  if (ok) return nullptr;
  // The default goes in first, so a failure for which no "error" text is found still returns a
  // readable message.
  auto* error = new std::string(kDefaultError);
  internal::TextIfPresent(reply, N()("error"), error);
  return error;
}

}  // namespace Zuver_Ediriz
