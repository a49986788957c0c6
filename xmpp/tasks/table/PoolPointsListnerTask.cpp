/*
 * Turns a pool standings push into one new record: the table taken from the sender, one entry per
 * poolplayer element in the order received, and a deadline on the local clock.
 */
#include "PoolPointsListnerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:poolinfo";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kPoolPlayer(kNs, "poolplayer");
const buzz::QName kPlayerId(kNs, "playerid");
const buzz::QName kPoolPoints(kNs, "poolpoints");
const buzz::QName kTimeout(kNs, "timeout");

}  // namespace

using namespace internal;

PoolPointsListnerTask::PoolPointsListnerTask() : XmppListenerTask(kQuery) {}

PoolRummyPointsStruct* PoolPointsListnerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new PoolRummyPointsStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  for (const buzz::XmlElement* p = Child(query, kPoolPlayer); p; p = p->NextNamed(kPoolPlayer)) {
    PoolRummyPoint point;
    TextIfPresent(p, kPlayerId, &point.playerid);
    TextIfPresent(p, kPoolPoints, &point.poolpoints);
    r->players.push_back(std::move(point));
  }
  // The push gives a remaining time in milliseconds, so 1500 becomes Now() + 1.5; an integer
  // divisor would drop the half second. Without the element, deadline keeps its default.
  if (Has(query, kTimeout)) r->deadline = Now() + ReadInt(Text(query, kTimeout)) / 1000.0;
  return r;
}

}  // namespace Zuver_Ediriz
