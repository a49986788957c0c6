/*
 * Turns a pushed notice into a record with the table's address, taken from the sender, and the
 * player's text, which keeps its default when the element is missing.
 */
#include "IAmBackListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:back";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPlayer(kNs, "player");

}  // namespace

using namespace internal;

IAmBackListenerTask::IAmBackListenerTask() : XmppListenerTask(kQuery) {}

BackOnTableStruct* IAmBackListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* record = new BackOnTableStruct();
  record->table_jid = BareFrom(push);
  TextIfPresent(Child(push, kQuery), kPlayer, &record->player);
  return record;
}

}  // namespace Zuver_Ediriz
