/*
 * Sends the client's platform and version as an iq "set" and turns the reply into a new
 * CallInfoStruct. Both directions take their element names from one shared Names object.
 */
#include "VipCallNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
// Built on the first call, so it does not depend on the order in which other static objects are
// set up.
const internal::Names& N() {
  static const internal::Names names(VipCallNotifierTask::kNamespace);
  return names;
}
}  // namespace

void VipCallNotifierTask::SendCallInfo(const buzz::Jid& to, const std::string& platform,
                                       const std::string& app_version) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddText(query, N()("platform"), platform);
  internal::AddText(query, N()("appversion"), app_version);
}

CallInfoStruct* VipCallNotifierTask::Parse(bool ok, const buzz::XmlElement* reply) {
  auto* info = new CallInfoStruct();
  if (ok) {
    internal::TextIfPresent(internal::Query(reply, N()), N()("message"), &info->message);
  } else {
    // The error text is looked up directly under the reply, whereas the message is looked up
    // inside "query".
    internal::TextIfPresent(reply, N()("error"), &info->error);
  }
  return info;
}

}  // namespace Zuver_Ediriz
