/*
 * Turns a pushed turn notice into a TurnReceivedStruct. Durations sent in milliseconds become
 * deadlines on the local clock in seconds, and the extra time is stacked on the normal one.
 */
#include "PlayerTurnListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:turn";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kPlayerIndex(kNs, "playerindex");
const buzz::QName kMoveCount(kNs, "movecount");
const buzz::QName kJokerPickable(kNs, "jokerpickable");
const buzz::QName kTimeout(kNs, "timeout");
const buzz::QName kExtraTime(kNs, "extratime");

}  // namespace

using namespace internal;

PlayerTurnListenerTask::PlayerTurnListenerTask() : XmppListenerTask(kQuery) {}

TurnReceivedStruct* PlayerTurnListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new TurnReceivedStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  TextIfPresent(query, kPlayer, &r->player);
  TextIfPresent(query, kPlayerIndex, &r->playerindex);
  TextIfPresent(query, kMoveCount, &r->movecount);
  // The element's presence is stored as text; its content is not read.
  if (Has(query, kJokerPickable)) r->jokerpickable = "true";
  if (Has(query, kTimeout)) {
    // Read once, so that start and deadline are based on the same moment.
    const double now = Now();
    r->turn_start_time = now;
    r->turn_deadline = now + ReadDouble(Text(query, kTimeout)) / 1000.0;
  }
  // Must follow the timeout block, whose turn_deadline it extends: 30000 and 10000 give now + 30
  // and now + 40.
  if (Has(query, kExtraTime)) {
    r->extra_time = ReadDouble(Text(query, kExtraTime)) / 1000.0;
    r->extra_time_deadline = r->turn_deadline + r->extra_time;
  }
  return r;
}

}  // namespace Zuver_Ediriz
