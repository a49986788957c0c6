/*
 * Asks for an earlier round of a table and rebuilds it as the same RummyResultStruct that a
 * results push gives. Player lines go through the parser of GameResultListenerTask and are then
 * adjusted by ReadPlayer for the differences in this reply. The request and the reply body use the
 * results namespace, while the query element has its own.
 */
#include "GetPreviousHandInfoNotifierTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "GameResultListenerTask.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:previoushandinfo";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kError(kNs, "error");
// What the query carries is in the results namespace.
const char kResultsNs[] = "rummy:iq:broadcast:results";
const buzz::QName kRoundNum(kResultsNs, "round_num");
const buzz::QName kTableId(kResultsNs, "tableid");
const buzz::QName kLastHandInfo(kResultsNs, "last_hand_info");
const buzz::QName kWildcard(kResultsNs, "wildcard");
const buzz::QName kUpperWildcard(kResultsNs, "upperwildcard");
const buzz::QName kLowerWildcard(kResultsNs, "lowerwildcard");
const buzz::QName kPointValue(kResultsNs, "point_value");
const buzz::QName kPlayer(kResultsNs, "player");
const buzz::QName kLPlayer(kResultsNs, "lplayer");
const buzz::QName kRakeAmount(kResultsNs, "rake_amount");
const buzz::QName kDepositMoney(kResultsNs, "depositmoney");
const buzz::QName kWinningMoney(kResultsNs, "winningmoney");

const char kPreviousHandFailed[] = "Some error occured. Please try after some time.";

using namespace internal;

// A result line as the results push reads it, but without rank and pool
// points, without the rake fallback, and with this reply's money names.
PlayerResultStruct ReadPlayer(const buzz::XmlElement* e) {
  // The shared parser must run first, since the lines below overwrite parts of what it filled in.
  PlayerResultStruct p = GameResultListenerTask::getPlayerResultStructObjFromElement(e);
  p.rank.clear();
  p.poolpoints.clear();
  // Replaces the "0" that the shared parser stores when the element is missing.
  p.rake_amount = Text(e, kRakeAmount);
  // Spelled "depositmoney" here but "deposit_money" in the push, so the value is read again under
  // this name. The assignment is unconditional: without the element the field becomes "0",
  // whatever the parser had found.
  p.deposit_money = Has(e, kDepositMoney) ? Text(e, kDepositMoney) : "0";
  p.winning_money = Has(e, kWinningMoney) ? Text(e, kWinningMoney) : "0";
  return p;
}

void AddPlayers(const buzz::XmlElement* query, const buzz::QName& name, const std::string& point_value,
                RummyResultStruct* r) {
  // `query` must not be null here; ExtractFromPacket returns early when it is.
  for (const buzz::XmlElement* e = query->FirstNamed(name); e; e = e->NextNamed(name)) {
    PlayerResultStruct player = ReadPlayer(e);
    if (!player.multiline.index.empty()) player.multiline.point_value = point_value;
    r->players.push_back(std::move(player));
  }
}

}  // namespace

void GetPreviousHandInfoNotifierTask::getPreviousHandInfo(const std::string& tableid, const std::string& round_num) {
  // The chosen value serves twice, as the address of the iq and as the "tableid" text, so both
  // name the game service when `tableid` is empty.
  const std::string table = tableid.empty() ? GameServiceAddress() : tableid;
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(table)), kQuery);
  // AddQuery also adds plain child elements; the element it returns then takes the text.
  AddQuery(query, kRoundNum)->SetBodyText(round_num);
  AddQuery(query, kTableId)->SetBodyText(table);
}

RummyResultStruct* GetPreviousHandInfoNotifierTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* r = new RummyResultStruct();
  if (!ok) {
    // The error is looked up on the iq itself, and a failed record leaves `table_jid` unset.
    r->error = Has(reply, kError) ? Text(reply, kError) : kPreviousHandFailed;
    return r;
  }
  r->table_jid = BareFrom(reply);
  const buzz::XmlElement* query = Child(reply, kQuery);
  // A successful reply without "query" still gives a record, holding just the table address.
  if (!query) return r;
  r->last_hand_info = Has(query, kLastHandInfo);
  TextIfPresent(query, kRoundNum, &r->round_num);
  CardIfPresent(query, kWildcard, &r->wildcard);
  const std::string point_value = Has(query, kPointValue) ? Text(query, kPointValue) : "0";
  AddPlayers(query, kPlayer, point_value, r);
  AddPlayers(query, kLPlayer, point_value, r);
  CardCodeIfPresent(query, kWildcard, &r->wildcard_value);
  CardCodeIfPresent(query, kUpperWildcard, &r->upperwildcard);
  CardCodeIfPresent(query, kLowerWildcard, &r->lowerwildcard);
  return r;
}

}  // namespace Zuver_Ediriz
