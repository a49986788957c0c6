/*
 * Turns a game start push into a record with the table, an info text and a deadline for the start.
 */
#include "GameStartListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:gamestart";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kInfo(kNs, "info");
const buzz::QName kTimeout(kNs, "timeout");

}  // namespace

using namespace internal;

GameStartListenerTask::GameStartListenerTask() : XmppListenerTask(kQuery) {}

// The deadline is a point in time, not a duration: a "timeout" of "2.5" gives Now() plus 2.5.
// Without the element `start_deadline` keeps its default.
GameStartStruct* GameStartListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new GameStartStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  TextIfPresent(query, kInfo, &r->info);
  // This time-out is in seconds, unlike most.
  if (Has(query, kTimeout)) r->start_deadline = Now() + ReadDouble(Text(query, kTimeout));
  return r;
}

}  // namespace Zuver_Ediriz
