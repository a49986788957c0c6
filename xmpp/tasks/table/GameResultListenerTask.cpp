/*
 * Turns a results push into one RummyResultStruct with deadlines, wild cards and a line for each
 * player. ExtractFromPacket reads the table-wide values and passes the point value to AddPlayers,
 * which parses each element through the static player parser and, where there is multi-line
 * detail, ReadMultiline. The static parser keeps no state and also serves
 * GetPreviousHandInfoNotifierTask, so a change to it alters both results.
 */
#include "GameResultListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:broadcast:results";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kTimeout(kNs, "timeout");
const buzz::QName kTableResetTime(kNs, "table_reset_time");
const buzz::QName kWildcard(kNs, "wildcard");
const buzz::QName kUpperWildcard(kNs, "upperwildcard");
const buzz::QName kLowerWildcard(kNs, "lowerwildcard");
const buzz::QName kLastHandInfo(kNs, "last_hand_info");
const buzz::QName kRoundNum(kNs, "round_num");
const buzz::QName kPointValue(kNs, "point_value");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kLPlayer(kNs, "lplayer");
const buzz::QName kPlayerId(kNs, "playerid");
const buzz::QName kPlayerName(kNs, "playername");
const buzz::QName kRank(kNs, "rank");
const buzz::QName kPoolPoints(kNs, "poolpoints");
const buzz::QName kReason(kNs, "reason");
const buzz::QName kDrop(kNs, "drop");
const buzz::QName kWinLossReason(kNs, "win_loss_reason");
const buzz::QName kImagePath(kNs, "image_path");
const buzz::QName kShowCards(kNs, "show_cards");
const buzz::QName kHouse(kNs, "house");
const buzz::QName kCard(kNs, "card");
const buzz::QName kType(kNs, "type");
const buzz::QName kPoints(kNs, "points");
const buzz::QName kCount(kNs, "count");
const buzz::QName kWinLoss(kNs, "winloss");
const buzz::QName kRakeAmount(kNs, "rake_amount");
const buzz::QName kWinningMoney(kNs, "winning_money");
const buzz::QName kMoney(kNs, "money");
const buzz::QName kDepositMoney(kNs, "deposit_money");
const buzz::QName kMultilineInfo(kNs, "multiline_info");
const buzz::QName kIndex(kNs, "index");
const buzz::QName kDeclarer(kNs, "declarer");
const buzz::QName kCardsPoints(kNs, "cards_points");
const buzz::QName kTotalPoints(kNs, "total_points");
const buzz::QName kValueCards(kNs, "value_cards");
const buzz::QName kWon(kNs, "won");
const buzz::QName kLost(kNs, "lost");

using namespace internal;

// Fills `m` in place. `info` must not be null, because its children are walked directly; the one
// caller checks that first.
void ReadMultiline(const buzz::XmlElement* info, MultiLineResultStruct* m) {
  TextIfPresent(info, kIndex, &m->index);
  // The mere presence of the element sets the text "true"; whatever the element contains is
  // ignored.
  if (Has(info, kDeclarer)) m->declarer = "true";
  TextIfPresent(info, kCardsPoints, &m->cards_points);
  TextIfPresent(info, kTotalPoints, &m->total_points);
  // Houses here carry a type, points and a count but no cards, unlike the houses read directly
  // under a player.
  for (const buzz::XmlElement* h = info->FirstNamed(kHouse); h; h = h->NextNamed(kHouse)) {
    RummyHouseStruct house;
    TextIfPresent(h, kType, &house.type);
    TextIfPresent(h, kPoints, &house.points);
    TextIfPresent(h, kCount, &house.count);
    m->houses.push_back(std::move(house));
  }
  for (const buzz::XmlElement* v = info->FirstNamed(kValueCards); v; v = v->NextNamed(kValueCards)) {
    ValueCardsPointStruct row;
    TextIfPresent(v, kIndex, &row.index);
    TextIfPresent(v, kWon, &row.won);
    TextIfPresent(v, kLost, &row.lost);
    m->value_cards.push_back(std::move(row));
  }
  // This value lasts only while `index` is empty; otherwise AddPlayers replaces it with the
  // table-wide one.
  TextIfPresent(info, kPointValue, &m->point_value);
}

// Appends to the list and never clears it, so the order of the calls decides the order of the
// lines.
void AddPlayers(const buzz::XmlElement* query, const buzz::QName& name, const std::string& point_value,
                RummyResultStruct* r) {
  for (const buzz::XmlElement* p = Child(query, name); p; p = p->NextNamed(name)) {
    PlayerResultStruct player = GameResultListenerTask::getPlayerResultStructObjFromElement(p);
    // A non-empty index marks a line with multi-line detail. With a query-level "point_value" of
    // "5" and an index of "1", the line gets "5" even if its own detail said something else.
    if (!player.multiline.index.empty()) player.multiline.point_value = point_value;
    r->players.push_back(std::move(player));
  }
}

}  // namespace

GameResultListenerTask::GameResultListenerTask() : XmppListenerTask(kQuery) {}

PlayerResultStruct GameResultListenerTask::getPlayerResultStructObjFromElement(const buzz::XmlElement* p) {
  PlayerResultStruct r;
  if (!p) return r;
  TextIfPresent(p, kPlayerId, &r.playerid);
  TextIfPresent(p, kPlayerName, &r.playername);
  TextIfPresent(p, kRank, &r.rank);
  TextIfPresent(p, kPoolPoints, &r.poolpoints);
  TextIfPresent(p, kReason, &r.reason);
  r.drop = Has(p, kDrop);
  TextIfPresent(p, kWinLossReason, &r.win_loss_reason);
  TextIfPresent(p, kImagePath, &r.image_path);
  // Any non-empty text turns the flag off, even "1" or "true"; an empty or missing element leaves
  // the default.
  if (!Text(p, kShowCards).empty()) r.show_cards = false;
  for (const buzz::XmlElement* h = p->FirstNamed(kHouse); h; h = h->NextNamed(kHouse)) {
    RummyHouseStruct house;
    // Bodies that IsCardCode rejects are skipped, so a house can end up with fewer cards than the
    // push listed, or none. The house itself is still added, with its type and points.
    for (const buzz::XmlElement* c = h->FirstNamed(kCard); c; c = c->NextNamed(kCard))
      if (IsCardCode(c->BodyText())) house.cards.push_back(c->BodyText());
    TextIfPresent(h, kType, &house.type);
    TextIfPresent(h, kPoints, &house.points);
    r.houses.push_back(std::move(house));
  }
  TextIfPresent(p, kPoints, &r.points);
  TextIfPresent(p, kWinLoss, &r.winloss);
  // Only a missing element gives "0"; one that is present keeps its own text.
  r.rake_amount = Has(p, kRakeAmount) ? Text(p, kRakeAmount) : "0";
  TextIfPresent(p, kWinningMoney, &r.winning_money);
  TextIfPresent(p, kMoney, &r.money);
  TextIfPresent(p, kDepositMoney, &r.deposit_money);
  // Without this element the player keeps a default `multiline`.
  if (const buzz::XmlElement* info = Child(p, kMultilineInfo)) ReadMultiline(info, &r.multiline);
  return r;
}

RummyResultStruct* GameResultListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new RummyResultStruct();
  const buzz::XmlElement* query = Child(push, kQuery);
  r->table_jid = BareFrom(push);
  if (Has(query, kTimeout)) {
    // The text is in milliseconds, and dividing by 1000.0 keeps the fraction: "2500" gives 2.5
    // seconds.
    const double timeout = ReadInt(Text(query, kTimeout)) / 1000.0;
    r->result_deadline = Now() + timeout;
    // The reset deadline starts out equal to the result deadline, as a fallback for a push that
    // has no "table_reset_time".
    r->reset_deadline = Now() + timeout;
  }
  // Must stay after the block above, since it overrides the fallback. With a "timeout" of 5000 and
  // a reset time of 8000, the result ends in 5 seconds and the reset comes in 8; without the reset
  // time both are 5.
  if (Has(query, kTableResetTime)) r->reset_deadline = Now() + ReadInt(Text(query, kTableResetTime)) / 1000.0;
  CardIfPresent(query, kWildcard, &r->wildcard);
  r->last_hand_info = Has(query, kLastHandInfo);
  TextIfPresent(query, kRoundNum, &r->round_num);
  // Read before the players because AddPlayers copies it into their lines.
  const std::string point_value = Has(query, kPointValue) ? Text(query, kPointValue) : "0";
  AddPlayers(query, kPlayer, point_value, r);
  AddPlayers(query, kLPlayer, point_value, r);
  // The same "wildcard" element is read a second time, here into `wildcard_value`; the earlier
  // read filled `wildcard`.
  CardCodeIfPresent(query, kWildcard, &r->wildcard_value);
  CardCodeIfPresent(query, kUpperWildcard, &r->upperwildcard);
  CardCodeIfPresent(query, kLowerWildcard, &r->lowerwildcard);
  return r;
}

}  // namespace Zuver_Ediriz
