/*
 * Turns a push into one record type for both an invitation and its withdrawal. The receiver must
 * test destroy to tell them apart; it is set by the presence of the element, whatever its text.
 */
#include "FriendInvitationListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(FriendInvitationListenerTask::kNamespace);
  return names;
}
}  // namespace

FriendInvitationListenerTask::FriendInvitationListenerTask() : XmppListenerTask(N()("query")) {}

InviteReceivedStruct* FriendInvitationListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new InviteReceivedStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  // The table is identified by the address the push came from, not by a child of "query".
  record->tableid = internal::BareFrom(push);
  internal::TextIfPresent(query, N()("tabletype"), &record->tabletype);
  internal::TextIfPresent(query, N()("sender"), &record->sender);
  internal::TextIfPresent(query, N()("name"), &record->name);
  internal::TextIfPresent(query, N()("pointvalue"), &record->pointvalue);
  record->destroy = internal::Has(query, N()("destroy"));
  return record;
}

}  // namespace Zuver_Ediriz
