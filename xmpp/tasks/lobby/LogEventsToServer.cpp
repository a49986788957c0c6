/*
 * Sends a named event, with an optional value, to the server. The reply carries no data for the
 * caller, so Parse ignores both arguments and returns null.
 */
#include "LogEventsToServer.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(LogEventsToServer::kNamespace);
  return names;
}
}  // namespace

void LogEventsToServer::sendEventsToServer(const buzz::Jid& to, const std::string& event, const std::string& value) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddText(query, N()("event"), event);
  // An empty value is left out altogether, so the server sees no "value" element.
  if (!value.empty()) internal::AddText(query, N()("value"), value);
}

void* LogEventsToServer::Parse(bool, const buzz::XmlElement*) {
  return nullptr;
}

}  // namespace Zuver_Ediriz
