/*
 * Turns a friend's answer to an invitation into a record.
 */
#include "ReplyOfInvitationListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(ReplyOfInvitationListenerTask::kNamespace);
  return names;
}
}  // namespace

ReplyOfInvitationListenerTask::ReplyOfInvitationListenerTask() : XmppListenerTask(N()("query")) {}

NewGameRequestStruct* ReplyOfInvitationListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new NewGameRequestStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  // The address comes from the push itself, while the friend and the answer come from its "query".
  record->jid = internal::BareFrom(push);
  internal::TextIfPresent(query, N()("friend"), &record->friend_jid);
  // Refusal has no element of its own here: a push without "accepted" reads as refused.
  record->accepted = internal::Has(query, N()("accepted"));
  return record;
}

}  // namespace Zuver_Ediriz
