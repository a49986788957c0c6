/*
 * Listens for ladder updates and converts each "widinfo" element into a widget record. Parse reads
 * the clock once and passes that time to ReadWidget, so the timers of one push share the same
 * starting point.
 */
#include "NewLadderEventListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {
const internal::Names& N() {
  static const internal::Names names(NewLadderEventListenerTask::kNamespace);
  return names;
}

updatedInfoOfWidget ReadWidget(const buzz::XmlElement& info, double now) {
  updatedInfoOfWidget widget;
  internal::TextIfPresent(&info, N()("wid"), &widget.wid);
  internal::TextIfPresent(&info, N()("timerid"), &widget.timerid);
  internal::TextIfPresent(&info, N()("text"), &widget.text);
  // Attributes here have no namespace, unlike the child elements, so this name is built with an
  // empty one and not through N().
  const buzz::QName text_attr("", "text");
  internal::ForEachNamed(&info, N()("subwid"), [&widget, &text_attr](const buzz::XmlElement& sub) {
    // Keyed by the element's body: a repeated key keeps the last text, and an element without the
    // attribute is skipped.
    if (sub.HasAttr(text_attr)) widget.subwid_texts[sub.BodyText()] = sub.Attr(text_attr);
  });
  if (const buzz::XmlElement* timer = internal::Child(&info, N()("timer"))) {
    // The push gives a remaining time: with now at 1000 and a timer of "30", the deadline is 1030.
    widget.timer_deadline = now + static_cast<double>(internal::ReadInt64(timer->BodyText()));
  }
  internal::TextIfPresent(&info, N()("click"), &widget.click);
  return widget;
}
}  // namespace

NewLadderEventListenerTask::NewLadderEventListenerTask() : XmppListenerTask(N()("query")) {}

updatedInfoOfWidgetList* NewLadderEventListenerTask::Parse(const buzz::XmlElement* push) {
  auto* record = new updatedInfoOfWidgetList();
  const buzz::XmlElement* query = internal::Query(push, N());
  const double now = internal::Now();
  internal::ForEachNamed(query, N()("widinfo"), [record, now](const buzz::XmlElement& info) {
    record->widgets.push_back(ReadWidget(info, now));
  });
  return record;
}

}  // namespace Zuver_Ediriz
