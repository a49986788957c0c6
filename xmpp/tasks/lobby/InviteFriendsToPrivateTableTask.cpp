/*
 * Sends a list of friends to a table's address in one stanza, then reads from the reply which
 * table answered and which friends it named. Parse keeps the table from the stanza's sender and
 * the friends from the query.
 */
#include "InviteFriendsToPrivateTableTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(InviteFriendsToPrivateTableTask::kNamespace);
  return names;
}
}  // namespace

void InviteFriendsToPrivateTableTask::inviteFriend(const std::string& to, const std::vector<buzz::Jid>& friends) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  // An empty list still yields a request, whose query has no "friend".
  for (const buzz::Jid& jid : friends) internal::AddText(query, N()("friend"), jid.BareJid().Str());
}

GameRequestSuccessStruct* InviteFriendsToPrivateTableTask::Parse(bool ok, const buzz::XmlElement* reply) {
  auto* record = new GameRequestSuccessStruct();
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (!query) return record;
  if (!ok) {
    record->error = kDefaultError;
    internal::TextIfPresent(reply, N()("error"), &record->error);
    return record;
  }
  record->jid = internal::BareFrom(reply);
  // Nothing here removes duplicates: a friend named twice in the reply is stored twice.
  internal::ForEachNamed(query, N()("friend"), [record](const buzz::XmlElement& element) {
    record->friends.push_back(buzz::Jid(element.BodyText()));
  });
  return record;
}

}  // namespace Zuver_Ediriz
