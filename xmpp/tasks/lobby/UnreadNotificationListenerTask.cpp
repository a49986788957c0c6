/*
 * Waits for a "query" element in its namespace and passes the notification count of a push on in a
 * new record.
 */
#include "UnreadNotificationListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(UnreadNotificationListenerTask::kNamespace);
  return names;
}
}  // namespace

UnreadNotificationListenerTask::UnreadNotificationListenerTask() : XmppListenerTask(N()("query")) {}

unreadNotificationStruct* UnreadNotificationListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new unreadNotificationStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  // The count is stored as text, just as it was read, so a receiver that needs a number has to
  // convert it.
  internal::TextIfPresent(query, N()("count"), &record->count);
  return record;
}

}  // namespace Zuver_Ediriz
