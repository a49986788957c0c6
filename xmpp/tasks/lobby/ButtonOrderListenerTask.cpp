/*
 * Turns one push into two lists of buttons. Both lists are filled through ReadButton and differ in
 * the element name they match and in whether a deadline is read. A push with no matching elements
 * leaves both lists empty.
 */
#include "ButtonOrderListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const internal::Names& N() {
  static const internal::Names names(ButtonOrderListenerTask::kNamespace);
  return names;
}

ButtonOrderStruct ReadButton(const buzz::XmlElement& element, bool with_deadline) {
  ButtonOrderStruct button;
  internal::TextIfPresent(&element, N()("type"), &button.type);
  internal::TextIfPresent(&element, N()("index"), &button.index);
  internal::TextIfPresent(&element, N()("actionurl_deeplink"), &button.actionurl_deeplink);
  internal::TextIfPresent(&element, N()("btnimageurl"), &button.btnimageurl);
  internal::TextIfPresent(&element, N()("brightness"), &button.brightness);
  internal::TextIfPresent(&element, N()("btnhash"), &button.btnhash);
  internal::TextIfPresent(&element, N()("actionurl_header"), &button.actionurl_header);
  // Pool buttons skip this, so they keep the struct's own initial btntimeleft even if the element
  // is there.
  if (with_deadline) {
    if (const buzz::XmlElement* left = internal::Child(&element, N()("btntimeleft"))) {
      const double now = internal::Now();
      // Despite its name the field holds a point in time: the remaining time, sent in thousandths
      // of the unit of Now(), is added to the current time. The division is done on integers
      // before the cast, so "90500" gives now + 90.
      button.btntimeleft = now + static_cast<double>(internal::ReadInt64(left->BodyText()) / 1000);
    }
  }
  return button;
}

}  // namespace

ButtonOrderListenerTask::ButtonOrderListenerTask() : XmppListenerTask(N()("query")) {}

ButtonOrderLists* ButtonOrderListenerTask::Parse(const buzz::XmlElement* push) {
  auto* lists = new ButtonOrderLists();
  const buzz::XmlElement* query = internal::Query(push, N());
  internal::ForEachNamed(query, N()("button"), [lists](const buzz::XmlElement& element) {
    (*lists)[0].push_back(ReadButton(element, true));
  });
  internal::ForEachNamed(query, N()("poolbutton"), [lists](const buzz::XmlElement& element) {
    (*lists)[1].push_back(ReadButton(element, false));
  });
  return lists;
}

}  // namespace Zuver_Ediriz
