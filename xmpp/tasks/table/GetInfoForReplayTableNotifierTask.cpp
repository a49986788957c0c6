/*
 * Asks the game service for the player's recent hands and turns the reply into a record with one
 * summary text and a list of tables. The list follows the order of the reply; nothing here sorts
 * it or removes duplicates.
 */
#include "GetInfoForReplayTableNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:replaytableinfo";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kLastHands(kNs, "lasthands");
const buzz::QName kTableHandInfo(kNs, "tablehandinfo");
const buzz::QName kTableId(kNs, "tableid");
const buzz::QName kTableType(kNs, "tabletype");
const buzz::QName kTableStake(kNs, "tablestake");
const buzz::QName kStartTime(kNs, "starttime");
const buzz::QName kHandId(kNs, "handid");
const buzz::QName kResult(kNs, "result");

}  // namespace

using namespace internal;

// The query goes out with no children, so its name alone says what is wanted.
void GetInfoForReplayTableNotifierTask::requestPreviouslyPlayedTable() {
  AddQuery(MakePacket("set", buzz::Jid(GameServiceAddress())), kQuery);
}

ReplayPreviouslyPlayedTablesInfoStruct* GetInfoForReplayTableNotifierTask::ExtractFromPacket(
    bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  // Past this line `query` is known to be non-null, which the direct FirstNamed call below relies
  // on.
  if (!ok || !query) return nullptr;
  auto* r = new ReplayPreviouslyPlayedTablesInfoStruct();
  TextIfPresent(query, kLastHands, &r->lasthands);
  for (const buzz::XmlElement* e = query->FirstNamed(kTableHandInfo); e; e = e->NextNamed(kTableHandInfo)) {
    // Created anew on each pass, so a text missing from one hand cannot show the value of the hand
    // before it.
    ReplayTableStruct table;
    TextIfPresent(e, kTableId, &table.tableid);
    TextIfPresent(e, kTableType, &table.tabletype);
    TextIfPresent(e, kTableStake, &table.tablestake);
    TextIfPresent(e, kStartTime, &table.starttime);
    TextIfPresent(e, kHandId, &table.handid);
    TextIfPresent(e, kResult, &table.result);
    r->tables.push_back(std::move(table));
  }
  return r;
}

}  // namespace Zuver_Ediriz
