/*
 * Turns a pushed request into a record, or null when there is no "data" to read. The null test
 * comes before the allocation, so that path creates nothing.
 */
#include "AttStatusListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(AttStatusListenerTask::kNamespace);
  return names;
}
}  // namespace

AttStatusListenerTask::AttStatusListenerTask() : XmppListenerTask(N()("query")) {}

ATTReqStruct* AttStatusListenerTask::Parse(const buzz::XmlElement* push) {
  const buzz::XmlElement* data = internal::Child(internal::Query(push, N()), N()("data"));
  if (!data) return nullptr;
  auto* record = new ATTReqStruct();
  // The presence of "showpopup" alone turns the popup on; an empty element gives a popup with
  // empty text.
  if (const buzz::XmlElement* popup = internal::Child(data, N()("showpopup"))) {
    record->showPopup = true;
    record->popupText = popup->BodyText();
  }
  internal::TextIfPresent(data, N()("header"), &record->header);
  internal::TextIfPresent(data, N()("btn_txt"), &record->buttonText);
  return record;
}

}  // namespace Zuver_Ediriz
