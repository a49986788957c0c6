/*
 * Listens for pushes about a registered tournament and copies seven optional fields into a new
 * record. The constructor registers for the namespaced "query" element, and Parse reads the same
 * names from it.
 */
#include "MttReminderListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
// Built on the first call, so the constructor can use the names in its base initializer without
// depending on the order in which globals are initialized.
const internal::Names& N() {
  static const internal::Names names(MttReminderListenerTask::kNamespace);
  return names;
}
}  // namespace

MttReminderListenerTask::MttReminderListenerTask() : XmppListenerTask(N()("query")) {}

RegisteredMttInfo* MttReminderListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new RegisteredMttInfo();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("alarm"), &record->alarm);
  internal::TextIfPresent(query, N()("mtt_id"), &record->mtt_id);
  internal::TextIfPresent(query, N()("mtt_name"), &record->mtt_name);
  internal::TextIfPresent(query, N()("header_msg"), &record->header_msg);
  internal::TextIfPresent(query, N()("deeplink"), &record->deeplink);
  internal::TextIfPresent(query, N()("max_prize"), &record->max_prize);
  internal::TextIfPresent(query, N()("mtt_start_time"), &record->mtt_start_time);
  return record;
}

}  // namespace Zuver_Ediriz
