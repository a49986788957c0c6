/*
 * Copies the outcome of a coupon redemption from a pushed "query" into a fresh record.
 */
#include "RedeemCouponListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(RedeemCouponListenerTask::kNamespace);
  return names;
}
}  // namespace

RedeemCouponListenerTask::RedeemCouponListenerTask() : XmppListenerTask(N()("query")) {}

RedeemedCouponInfoStruct* RedeemCouponListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new RedeemedCouponInfoStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("message"), &record->message);
  record->isReferee = internal::Has(query, N()("referee"));
  internal::TextIfPresent(query, N()("friends_name"), &record->friendsName);
  // The chips stay in the form the server sent, with no number conversion here, so code that
  // calculates with them must convert them itself.
  internal::TextIfPresent(query, N()("incentive_chips"), &record->incentiveChips);
  return record;
}

}  // namespace Zuver_Ediriz
