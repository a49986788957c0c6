/*
 * Listens for pushes with the player's identity-check status and copies them into a new record.
 * Fields that the push leaves out keep the values the record was constructed with.
 */
#include "KycInfoListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(KycInfoListenerTask::kNamespace);
  return names;
}
}  // namespace

KycInfoListenerTask::KycInfoListenerTask() : XmppListenerTask(N()("query")) {}

KycInfoStruct* KycInfoListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new KycInfoStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  if (const buzz::XmlElement* status = internal::Child(query, N()("kyc_status"))) {
    // The match is exact: "true" gives true, while "True", "1" or an empty body gives false.
    record->kyc_status = status->BodyText() == "true";
  }
  internal::TextIfPresent(query, N()("kyc_msg"), &record->kyc_msg);
  internal::TextIfPresent(query, N()("kyc_update_url"), &record->kyc_update_url);
  return record;
}

}  // namespace Zuver_Ediriz
