/*
 * Listens for seat-confirmation prompts and copies their heading, message and id into a new
 * record.
 */
#include "MTTConfirmListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(MTTConfirmListenerTask::kNamespace);
  return names;
}
}  // namespace

MTTConfirmListenerTask::MTTConfirmListenerTask() : XmppListenerTask(N()("query")) {}

MTTConfirmStruct* MTTConfirmListenerTask::Parse(const buzz::XmlElement* push) {
  auto* prompt = new MTTConfirmStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("heading"), &prompt->heading);
  internal::TextIfPresent(query, N()("msg"), &prompt->msg);
  // MTTConfirmDataNotifierTask sends this id back with the player's answer, so it is kept exactly
  // as text.
  internal::TextIfPresent(query, N()("id"), &prompt->id);
  return prompt;
}

}  // namespace Zuver_Ediriz
