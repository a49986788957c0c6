/*
 * Sends the answer to a table invitation and reduces the reply to one string, whose meaning
 * depends on ok.
 */
#include "ReplyInviteToPrivateTableTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(ReplyInviteToPrivateTableTask::kNamespace);
  return names;
}
}  // namespace

void ReplyInviteToPrivateTableTask::ReplyInvite(const std::string& to, bool accept) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddText(query, N()(accept ? "accept" : "deny"), "");
}

std::string* ReplyInviteToPrivateTableTask::Parse(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = internal::Query(reply, N());
  if (ok) return query ? new std::string(internal::BareFrom(reply)) : nullptr;
  // Failure has three results: no "query" gives an empty string, a "query" without "error" gives
  // the default, and one with "error" gives the server's text.
  if (!query) return new std::string();
  auto* error = new std::string(kDefaultError);
  internal::TextIfPresent(query, N()("error"), error);
  return error;
}

}  // namespace Zuver_Ediriz
