/*
 * Sends one status value to a given address as an IQ set and throws the reply's content away,
 * leaving ok as the whole result.
 */
#include "NotifStatusNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(NotifStatusNotifierTask::kNamespace);
  return names;
}
}  // namespace

void NotifStatusNotifierTask::sendNotifStatus(const std::string& to, const std::string& status,
                                              const std::string& reply_marker) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddText(query, N()("status"), status);
  // The marker acts as a switch: "abc" and "0" both put "true" on the wire.
  if (!reply_marker.empty()) internal::AddText(query, N()("serverreply"), "true");
}

std::string* NotifStatusNotifierTask::Parse(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
