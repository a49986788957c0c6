/*
 * Turns each pushed chat message into a GameMessageStruct that the caller receives as a raw
 * pointer.
 */
#include "GameMessageListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "velmo:game:message";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kSender(kNs, "sender");
const buzz::QName kChat(kNs, "chat");

}  // namespace

using namespace internal;

GameMessageListenerTask::GameMessageListenerTask() : XmppListenerTask(kQuery) {}

GameMessageStruct* GameMessageListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new GameMessageStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  // The table comes from the address the push was sent from; the "sender" text in the query is
  // kept separately.
  r->table_jid = BareFrom(push);
  r->sender = Text(query, kSender);
  r->chat = Text(query, kChat);
  return r;
}

}  // namespace Zuver_Ediriz
