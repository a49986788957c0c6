/*
 * Asks an address for the pending invitations and turns the reply into a list, an error record or
 * null. Failure is handled first, so a failed reply gives a record even without "query". A query
 * without invitations gives an empty list, not null.
 */
#include "GetInvitationListTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(GetInvitationListTask::kNamespace);
  return names;
}
}  // namespace

void GetInvitationListTask::getInvitationList(const std::string& to) {
  internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
}

InviteReceivedStructList* GetInvitationListTask::Parse(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (!ok) {
    auto* failed = new InviteReceivedStructList();
    if (query) {
      // Set first, so that an "error" text found directly under the reply replaces it and a
      // missing one leaves it.
      failed->error = kDefaultError;
      internal::TextIfPresent(reply, N()("error"), &failed->error);
    }
    return failed;
  }
  if (!query) return nullptr;
  auto* list = new InviteReceivedStructList();
  internal::ForEachNamed(query, N()("invitation"), [list](const buzz::XmlElement& element) {
    InviteReceivedStruct invite;
    internal::TextIfPresent(&element, N()("tableid"), &invite.tableid);
    internal::TextIfPresent(&element, N()("sender"), &invite.sender);
    internal::TextIfPresent(&element, N()("name"), &invite.name);
    internal::TextIfPresent(&element, N()("pointvalue"), &invite.pointvalue);
    // Without "time" the field keeps the struct's own initial value.
    if (const buzz::XmlElement* time = internal::Child(&element, N()("time"))) {
      invite.time = internal::ReadDouble(time->BodyText());
    }
    list->invitations.push_back(std::move(invite));
  });
  return list;
}

}  // namespace Zuver_Ediriz
