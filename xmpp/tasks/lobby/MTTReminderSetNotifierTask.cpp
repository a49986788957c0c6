/*
 * Sends the id of a tournament whose reminder was set. Parse ignores the reply and returns null,
 * so the callback has nothing to free and learns the outcome from ok.
 */
#include "MTTReminderSetNotifierTask.h"

#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(MTTReminderSetNotifierTask::kNamespace);
  return names;
}
}  // namespace

void MTTReminderSetNotifierTask::sendMttIdToServer(const std::string& to, const std::string& mtt_id) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddOwn(query, N()("mtt_id"), mtt_id);
}

MTTReminderSetStruct* MTTReminderSetNotifierTask::Parse(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
