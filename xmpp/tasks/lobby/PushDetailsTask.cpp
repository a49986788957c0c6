/*
 * Describes one push notification in an IQ set and drops the content of the reply.
 */
#include "PushDetailsTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(PushDetailsTask::kNamespace);
  return names;
}
}  // namespace

// The five texts share one type, and platform comes first here but fourth in the packet, so
// argument order needs care.
void PushDetailsTask::sendInfo(const buzz::Jid& to, const std::string& platform, const std::string& payload,
                               const std::string& g_msg_id, const std::string& notification_timer,
                               const std::string& push_image_error) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddText(query, N()("payload"), payload);
  internal::AddText(query, N()("g_msg_id"), g_msg_id);
  internal::AddText(query, N()("notification_timer"), notification_timer);
  internal::AddText(query, N()("platform"), platform);
  // Empty means no image error to report. The other four elements are added without such a test.
  if (!push_image_error.empty()) internal::AddText(query, N()("push_image_error"), push_image_error);
}

CallInfoStruct* PushDetailsTask::Parse(bool, const buzz::XmlElement*) { return nullptr; }

}  // namespace Zuver_Ediriz
