/*
 * Sends a join request with three text fields as one "set" query to the address the caller gives,
 * then reduces the reply to a short outcome text.
 */
#include "TournamentJoinNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(TournamentJoinNotifierTask::kNamespace);
  return names;
}
}  // namespace

void TournamentJoinNotifierTask::askMTTJoinConfirmation(const std::string& to, const std::string& user_id,
                                                        const std::string& mtt_id, const std::string& platform) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddText(query, N()("user_id"), user_id);
  internal::AddText(query, N()("mtt_id"), mtt_id);
  internal::AddText(query, N()("platform"), platform);
}

// The flag alone decides the text. The reply element is ignored, so any detail the server puts in
// it does not reach the receiver.
std::string* TournamentJoinNotifierTask::Parse(bool ok, const buzz::XmlElement*) {
  return internal::SuccessOrError(ok);
}

}  // namespace Zuver_Ediriz
