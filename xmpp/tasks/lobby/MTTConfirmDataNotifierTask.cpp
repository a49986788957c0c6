/*
 * Sends the player's answer to a seat prompt, together with the id of that prompt. Parse ignores
 * the reply and returns null, so no record has to be freed.
 */
#include "MTTConfirmDataNotifierTask.h"

#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(MTTConfirmDataNotifierTask::kNamespace);
  return names;
}
}  // namespace

void MTTConfirmDataNotifierTask::sendConfirmationToServer(const std::string& to, const std::string& confirmation,
                                                          const std::string& id) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  // The answer is passed on as given; it is not checked here.
  internal::AddOwn(query, N()("confirmation"), confirmation);
  internal::AddOwn(query, N()("id"), id);
}

MTTConfirmDataStruct* MTTConfirmDataNotifierTask::Parse(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
