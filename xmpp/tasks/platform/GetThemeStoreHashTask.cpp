/*
 * Sends an empty query and answers with one of two signals. The reply type alone decides which, so
 * a result without "themehash" still raises SignalThemeHash, with an empty text.
 */
#include "GetThemeStoreHashTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:themehash";
const QName kQuery(kNs, "query");
const QName kThemeHash(kNs, "themehash");
// One counter for all tasks of this class, handed to NewRequest with each request.
std::atomic<int> g_counter{0};
}  // namespace

using namespace Zuver_Ediriz::internal;

GetThemeStoreHashTask::GetThemeStoreHashTask(XmppTaskParentInterface* parent) : PlatformIqRequest(parent) {}

XmppReturnStatus GetThemeStoreHashTask::GetThemeStoreHash(const Jid& to) {
  return NewRequest(to, kQuery, "GetThemeStoreHashTask", g_counter) ? XMPP_RETURN_OK : XMPP_RETURN_BADSTATE;
}

void GetThemeStoreHashTask::OnReplyArrived(const XmlElement& reply) {
  if (reply.Attr(QN_TYPE) != STR_RESULT) {
    SignalError(std::string());
    return;
  }
  SignalThemeHash(Text(Child(&reply, kQuery), kThemeHash));
}

}  // namespace buzz
