/*
 * Turns a pushed welcome popup into a record with one page for each "popup" element. The
 * constructor tells the listener base which query to take, and Parse then walks from "query"
 * through "welcome_popup" to the pages.
 */
#include "WelcomePopupListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(WelcomePopupListenerTask::kNamespace);
  return names;
}
}  // namespace

WelcomePopupListenerTask::WelcomePopupListenerTask() : XmppListenerTask(N()("query")) {}

WelcomePopupDataStruct* WelcomePopupListenerTask::Parse(const buzz::XmlElement* push) {
  const buzz::XmlElement* popups = internal::Child(internal::Query(push, N()), N()("welcome_popup"));
  // Leaves before the record is allocated, so nothing has to be freed here. A "welcome_popup"
  // without any "popup" is a different case: it gives a record with an empty list.
  if (!popups) return nullptr;
  auto* record = new WelcomePopupDataStruct();
  internal::ForEachNamed(popups, N()("popup"), [record](const buzz::XmlElement& popup) {
    // A fresh page for each element keeps a text of one popup from carrying over into the next one
    // that lacks it.
    WelcomePopupData page;
    internal::TextIfPresent(&popup, N()("datatype"), &page.datatype);
    internal::TextIfPresent(&popup, N()("top_header_url"), &page.top_header_url);
    internal::TextIfPresent(&popup, N()("action_btn_text"), &page.action_btn_text);
    // The field name differs from the element name here and for "image_link"; the two must not be
    // matched up by name.
    internal::TextIfPresent(&popup, N()("action_btn_link"), &page.action_btn_link_deeplink);
    internal::TextIfPresent(&popup, N()("text"), &page.text);
    internal::TextIfPresent(&popup, N()("image_url"), &page.image_url);
    internal::TextIfPresent(&popup, N()("portrait_image_url"), &page.portrait_image_url);
    internal::TextIfPresent(&popup, N()("image_link"), &page.image_link_deeplink);
    internal::TextIfPresent(&popup, N()("webpage_link"), &page.webpage_link);
    record->popups.push_back(std::move(page));
  });
  return record;
}

}  // namespace Zuver_Ediriz
