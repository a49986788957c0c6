/*
 * Hands the base listener the query name to match, and for each push raises SignalAd with two
 * texts read from the query, so connected slots run inside OnPush.
 */
#include "VelmoAdListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:velmoad";
const QName kQuery(kNs, "query");
const QName kLink(kNs, "link");
const QName kClickLink(kNs, "clicklink");
}  // namespace

using namespace Zuver_Ediriz::internal;

VelmoAdListenerTask::VelmoAdListenerTask(XmppTaskParentInterface* parent) : PlatformIqListener(parent, kQuery) {}

void VelmoAdListenerTask::OnPush(const XmlElement&, const XmlElement& query) {
  SignalAd(Text(&query, kLink), Text(&query, kClickLink));
}

}  // namespace buzz
