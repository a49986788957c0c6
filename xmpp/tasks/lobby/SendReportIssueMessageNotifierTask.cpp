/*
 * Sends an issue text and a player id as one "set" query to the address the caller gives, and
 * takes no data from the reply.
 */
#include "SendReportIssueMessageNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(SendReportIssueMessageNotifierTask::kNamespace);
  return names;
}
}  // namespace

void SendReportIssueMessageNotifierTask::sendReportIssueMessage(const std::string& issue, const std::string& to,
                                                                const std::string& player_id) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddText(query, N()("issue_string"), issue);
  internal::AddText(query, N()("player_id"), player_id);
}

// Null is no sign of failure here: success and failure both return it, so a receiver has to decide
// by the flag alone.
std::string* SendReportIssueMessageNotifierTask::Parse(bool, const buzz::XmlElement*) {
  return nullptr;
}

}  // namespace Zuver_Ediriz
