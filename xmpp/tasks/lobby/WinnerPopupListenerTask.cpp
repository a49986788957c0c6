/*
 * Copies the "url" of a pushed "query" into a new record, which is allocated before the push is
 * looked at, so a push without the text still yields one.
 */
#include "WinnerPopupListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(WinnerPopupListenerTask::kNamespace);
  return names;
}
}  // namespace

// N() uses no member, so it can be called while the base is still being built.
WinnerPopupListenerTask::WinnerPopupListenerTask() : XmppListenerTask(N()("query")) {}

WinnerPopupStruct* WinnerPopupListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new WinnerPopupStruct();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::TextIfPresent(query, N()("url"), &record->url);
  return record;
}

}  // namespace Zuver_Ediriz
