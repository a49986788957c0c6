/*
 * Turns a seat update push into one of two kinds of record: a leave notice that holds only the
 * table and the leave text, or a seat change with its texts and flags. The leave check comes first
 * and ends the parsing.
 */
#include "TableUpdateListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:updateseat";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kLeave(kNs, "leave");
const buzz::QName kSeat(kNs, "seat");
const buzz::QName kIndexAttr("", "index");
const buzz::QName kEventAttr("", "event");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kName(kNs, "name");
const buzz::QName kDisplayName(kNs, "display_name");
const buzz::QName kMoney(kNs, "money");
const buzz::QName kDepositMoney(kNs, "depositmoney");
const buzz::QName kWinningMoney(kNs, "winningmoney");
const buzz::QName kLevel(kNs, "level");
const buzz::QName kRank(kNs, "rank");
const buzz::QName kPlayerImagePath(kNs, "player_image_path");
const buzz::QName kLowerTable(kNs, "lower_table");
const buzz::QName kMsg(kNs, "msg");
const buzz::QName kMinMoneyToAdd(kNs, "min_money_to_add");
const buzz::QName kHeaderMsg(kNs, "header_msg");
const buzz::QName kPositiveBtn(kNs, "positive_btn");
const buzz::QName kNegativeBtn(kNs, "negative_btn");
const buzz::QName kKill(kNs, "kill");
const buzz::QName kIsFinalTable(kNs, "is_final_table");

using namespace internal;

// Fills the seat object the record already owns; r->seat must be non-null, as nothing here
// allocates it.
void ReadSeat(const buzz::XmlElement* s, TableUpdateStruct* r) {
  SeatInfoStruct* seat = r->seat.get();
  if (s->HasAttr(kIndexAttr)) seat->index = ReadInt(s->Attr(kIndexAttr));
  if (s->HasAttr(kEventAttr)) seat->event = s->Attr(kEventAttr);
  TextIfPresent(s, kPlayer, &seat->player);
  TextIfPresent(s, kName, &seat->name);
  TextIfPresent(s, kDisplayName, &seat->display_name);
  TextIfPresent(s, kMoney, &seat->money);
  TextIfPresent(s, kDepositMoney, &seat->depositmoney);
  TextIfPresent(s, kWinningMoney, &seat->winningmoney);
  TextIfPresent(s, kLevel, &seat->level);
  TextIfPresent(s, kRank, &seat->rank);
  TextIfPresent(s, kPlayerImagePath, &seat->player_image_path);
  // These texts sit inside the seat element but describe the update, so they go to the record and
  // not to the seat.
  TextIfPresent(s, kLowerTable, &r->lower_table);
  TextIfPresent(s, kMsg, &r->msg);
  TextIfPresent(s, kMinMoneyToAdd, &r->min_money_to_add);
  TextIfPresent(s, kHeaderMsg, &r->header_msg);
  TextIfPresent(s, kPositiveBtn, &r->positive_btn);
  TextIfPresent(s, kNegativeBtn, &r->negative_btn);
  // Fixed starting values, not read from the push: a seat parsed here begins with "0" points and
  // is marked as highest scorer.
  seat->poolpoints = "0";
  seat->is_pool_highest_scorer = true;
}

}  // namespace

TableUpdateListenerTask::TableUpdateListenerTask() : XmppListenerTask(kQuery) {}

TableUpdateStruct* TableUpdateListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new TableUpdateStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  // The early return leaves seat, kill and final-table fields at their defaults, even if the push
  // carries those elements.
  if (Has(query, kLeave)) {
    r->leave = Text(query, kLeave);
    return r;
  }
  if (const buzz::XmlElement* seat = Child(query, kSeat)) ReadSeat(seat, r);
  r->kill = Has(query, kKill);
  // "kill" is a child of the query, not of the seat element, so its text can be set on the seat
  // object even when the push has no seat.
  if (r->kill) r->seat->kill = Text(query, kKill);
  const std::string final_table = Text(query, kIsFinalTable);
  // Only "true" sets the flag; an empty or missing element keeps the default instead of forcing
  // false.
  if (!final_table.empty()) r->is_final_table = final_table == "true";
  return r;
}

}  // namespace Zuver_Ediriz
