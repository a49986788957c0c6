/*
 * Turns a deposit push into a record, converting the amount to a number and the first-deposit mark
 * to a bool.
 */
#include "PurchaseInfoListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(PurchaseInfoListenerTask::kNamespace);
  return names;
}
}  // namespace

PurchaseInfoListenerTask::PurchaseInfoListenerTask() : XmppListenerTask(N()("query")) {}

purchaseInfoStruct* PurchaseInfoListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new purchaseInfoStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  const std::string amount = internal::Text(query, N()("deposit_amount"));
  // A missing or empty amount skips the conversion, so the record keeps its default.
  if (!amount.empty()) record->deposit_amount = internal::ReadDouble(amount);
  internal::TextIfPresent(query, N()("event_name"), &record->event_name);
  internal::TextIfPresent(query, N()("transaction_id"), &record->transaction_id);
  if (const buzz::XmlElement* first = internal::Child(query, N()("is_first_deposit"))) {
    // The match is exact: "1" and "True" both give false.
    record->is_first_deposit = first->BodyText() == "true";
  }
  return record;
}

}  // namespace Zuver_Ediriz
