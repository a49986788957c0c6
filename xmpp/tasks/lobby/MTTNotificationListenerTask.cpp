/*
 * Listens for tournament notices and copies their text, link, type, header and display timeout
 * into a new record. A field missing from the push keeps the record's initial value.
 */
#include "MTTNotificationListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(MTTNotificationListenerTask::kNamespace);
  return names;
}
}  // namespace

MTTNotificationListenerTask::MTTNotificationListenerTask() : XmppListenerTask(N()("query")) {}

MTTNotificationStruct* MTTNotificationListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new MTTNotificationStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("msg"), &record->msg);
  internal::TextIfPresent(query, N()("action_url"), &record->action_url);
  internal::TextIfPresent(query, N()("type"), &record->type);
  // The timeout is the one field converted to a number, so its element is looked up first and the
  // conversion is skipped when it is absent.
  if (const buzz::XmlElement* timeout = internal::Child(query, N()("timeout"))) {
    record->timeout = internal::ReadDouble(timeout->BodyText());
  }
  internal::TextIfPresent(query, N()("header"), &record->header);
  return record;
}

}  // namespace Zuver_Ediriz
