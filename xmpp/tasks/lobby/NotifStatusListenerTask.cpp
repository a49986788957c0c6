/*
 * Listens for notification-status pushes and reports whether they ask for a popup. Unlike a
 * listener that hands out a record for any push, Parse returns null when there is no "data"
 * element.
 */
#include "NotifStatusListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(NotifStatusListenerTask::kNamespace);
  return names;
}
}  // namespace

NotifStatusListenerTask::NotifStatusListenerTask() : XmppListenerTask(N()("query")) {}

NotifReqStruct* NotifStatusListenerTask::Parse(const buzz::XmlElement* push) {
  const buzz::XmlElement* data = internal::Child(internal::Query(push, N()), N()("data"));
  if (!data) return nullptr;
  auto* record = new NotifReqStruct();
  if (const buzz::XmlElement* popup = internal::Child(data, N()("showpopup"))) {
    // The flag tells an absent "showpopup" from one with an empty body.
    record->showpopupPresent = true;
    record->showpopup = popup->BodyText();
  }
  return record;
}

}  // namespace Zuver_Ediriz
