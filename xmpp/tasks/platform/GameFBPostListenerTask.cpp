/*
 * Passes the "query" name to the listener base and reduces a push to one heap string, which is
 * empty for a null push or any type but "set".
 */
#include "GameFBPostListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:fbpost";
const QName kQuery(kNs, "query");
const QName kPost(kNs, "post");
}  // namespace

using namespace Zuver_Ediriz::internal;

GameFBPostListenerTask::GameFBPostListenerTask() : XmppListenerTask(kQuery) {}

std::string* GameFBPostListenerTask::ExtractFromPacket(const XmlElement* push) {
  if (!push || push->Attr(QN_TYPE) != STR_SET) return new std::string();
  return new std::string(Text(Child(push, kQuery), kPost));
}

}  // namespace buzz
