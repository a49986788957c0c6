/*
 * Turns an ad push into a signal: the listener base calls OnPush with the query, whose two child
 * values are read as text and passed on through SignalShowAd, with nothing stored in the task.
 */
#include "ShowAdListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/talk_base/Clock.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:ad";
const QName kQuery(kNs, "query");
const QName kTimeout(kNs, "timeout");
const QName kProvider(kNs, "provider");
}  // namespace

using namespace Zuver_Ediriz::internal;

ShowAdListenerTask::ShowAdListenerTask(XmppTaskParentInterface* parent) : PlatformIqListener(parent, kQuery) {}

void ShowAdListenerTask::OnPush(const XmlElement&, const XmlElement& query) {
  const double timeout = static_cast<double>(ReadInt64(Text(&query, kTimeout)));
  SignalShowAd(static_cast<double>(talk_base::TimeMs()) + timeout / 1000.0, Text(&query, kProvider));
}

}  // namespace buzz
