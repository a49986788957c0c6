/*
 * Builds an empty claim query and maps the outcome to one of two fixed texts. The reply's content
 * is not read; the flag alone decides.
 */
#include "ClaimBonusNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(ClaimBonusNotifierTask::kNamespace);
  return names;
}
}  // namespace

void ClaimBonusNotifierTask::SetClaimed(const buzz::Jid& to) {
  internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
}

std::string* ClaimBonusNotifierTask::Parse(bool ok, const buzz::XmlElement*) {
  return new std::string(ok ? "Success" : kError);
}

}  // namespace Zuver_Ediriz
