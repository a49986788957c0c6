/*
 * Sends a support message as four text fields under one query and reports the outcome as a plain
 * string. The reply's content is not read: Parse decides from the ok flag alone.
 */
#include "IssueMessageNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(IssueMessageNotifierTask::kNamespace);
  return names;
}
}  // namespace

void IssueMessageNotifierTask::sendIssueMessage(const std::string& to, const std::string& type,
                                                const std::string& message, const std::string& platform,
                                                const std::string& version) {
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, buzz::Jid(to)), N());
  internal::AddText(query, N()("type"), type);
  internal::AddText(query, N()("message"), message);
  internal::AddText(query, N()("platform"), platform);
  internal::AddText(query, N()("version"), version);
}

std::string* IssueMessageNotifierTask::Parse(bool ok, const buzz::XmlElement*) {
  // The two texts are char arrays of different lengths; in the conditional both decay to const
  // char*, which then builds the string.
  return new std::string(ok ? "Success" : kError);
}

}  // namespace Zuver_Ediriz
