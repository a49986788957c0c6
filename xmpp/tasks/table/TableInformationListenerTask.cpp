/*
 * Parses the full table snapshot in one pass: ExtractFromPacket allocates the record, reads the
 * clock once and passes both to a chain of readers, one per part of the message. Each reader fills
 * its own fields and uses nothing another reader wrote, so they are tied together only by the
 * shared record and clock value. Times arrive as remaining durations in thousandths of a second
 * and are stored as seconds, many of them added to that clock value to form absolute deadlines.
 * Optional elements that are absent mostly leave the record's defaults in place, while some fields
 * are given an explicit fallback here.
 */
#include "TableInformationListenerTask.h"

#include <cstdint>
#include <limits>

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:tableinfo";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kType(kNs, "type");
const buzz::QName kMinBuy(kNs, "minbuy");
const buzz::QName kTotalUsers(kNs, "total_users");
const buzz::QName kRank(kNs, "rank");
const buzz::QName kCppBoxHeading(kNs, "cppbox_heading");
const buzz::QName kMttWatcherMsg(kNs, "mtt_watcher_msg");
const buzz::QName kMaxPlayers(kNs, "maxplayers");
const buzz::QName kDeclaringStatusMessage(kNs, "declaring_status_message");
const buzz::QName kPointValue(kNs, "pointvalue");
const buzz::QName kRoundNo(kNs, "roundno");
const buzz::QName kDeckCount(kNs, "deck_count");
const buzz::QName kStandUpNextRound(kNs, "standupnextround");
const buzz::QName kDeclared(kNs, "declared");
const buzz::QName kLink(kNs, "link");
// Differs from kAdProvider below only by the underscore: this one is a block with child items, the
// other a plain text element. Mixing them up changes which branch ReadAdSlot takes.
const buzz::QName kAdProviderBlock(kNs, "ad_provider");
const buzz::QName kAdProviderItem(kNs, "ad_provider_item");
const buzz::QName kAdProviderSaas(kNs, "ad_provider_saas");
const buzz::QName kLocation(kNs, "location");
const buzz::QName kAdId(kNs, "ad_id");
const buzz::QName kAdProvider(kNs, "adprovider");
const buzz::QName kAdProvider1(kNs, "adprovider1");
const buzz::QName kTopLink(kNs, "toplink");
const buzz::QName kSwitchMenu(kNs, "switch_menu");
const buzz::QName kSyncCardGroupsTime(kNs, "sync_card_groups_time");
const buzz::QName kTopAdProvider(kNs, "topadprovider");
const buzz::QName kMttTimeout(kNs, "mtt_timeout");
const buzz::QName kInitMttTime(kNs, "init_mtt_time");
const buzz::QName kInitCppMtt(kNs, "init_cpp_mtt");
const buzz::QName kCurrentCpp(kNs, "current_cpp");
const buzz::QName kIsFinalTable(kNs, "is_final_table");
const buzz::QName kMaxPoint(kNs, "max_point");
const buzz::QName kCppConfigMtt(kNs, "cpp_config_mtt");
const buzz::QName kTimeRange(kNs, "time_range");
const buzz::QName kInEveryXmin(kNs, "in_every_xmin");
const buzz::QName kIncCppBy(kNs, "inc_cpp_by");
const buzz::QName kEventId(kNs, "event_id");
const buzz::QName kMttType(kNs, "mtt_type");
const buzz::QName kOpenReportProblem(kNs, "open_report_problem");
const buzz::QName kReportProblemUrlDeeplink(kNs, "report_problem_url_deeplink");
const buzz::QName kReportProblemHeader(kNs, "report_problem_header");
const buzz::QName kAddCashButton(kNs, "add_cash_button");
// Used for two different elements: the table's own level directly under the query, and a player's
// level inside a seat.
const buzz::QName kLevel(kNs, "level");
const buzz::QName kSeat(kNs, "seat");
const buzz::QName kIndexAttr("", "index");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kName(kNs, "name");
const buzz::QName kVcard(kNs, "vcard");
const buzz::QName kWinningMoney(kNs, "winningmoney");
const buzz::QName kDepositMoney(kNs, "depositmoney");
const buzz::QName kMoney(kNs, "money");
const buzz::QName kState(kNs, "state");
const buzz::QName kAway(kNs, "away");
const buzz::QName kSubstate(kNs, "substate");
const buzz::QName kGift(kNs, "gift");
const buzz::QName kPlayerImagePath(kNs, "player_image_path");
const buzz::QName kGroup(kNs, "group");
const buzz::QName kHandCards(kNs, "handcards");
const buzz::QName kCard(kNs, "card");
const buzz::QName kTournamentBuyinAmount(kNs, "tournamentbuyinamount");
const buzz::QName kPoolBuyinAmount(kNs, "poolbuyinamount");
const buzz::QName kTournamentWiningAmount(kNs, "tournamentwiningamount");
const buzz::QName kPoolWiningAmount(kNs, "poolwiningamount");
const buzz::QName kPoolPoints(kNs, "poolpoints");
const buzz::QName kMoveCount(kNs, "movecount");
const buzz::QName kFloorCard(kNs, "floorcard");
const buzz::QName kNewWildCard(kNs, "newwildcard");
const buzz::QName kUpperWildCard(kNs, "upperwildcard");
const buzz::QName kLowerWildCard(kNs, "lowerwildcard");
const buzz::QName kJokerPickable(kNs, "jokerpickable");
const buzz::QName kWildCard(kNs, "wildcard");
const buzz::QName kTimeout(kNs, "timeout");
const buzz::QName kCurrent(kNs, "current");
const buzz::QName kCurrentTimeout(kNs, "current_timeout");
const buzz::QName kExtraCurrentTimeout(kNs, "extra_current_timeout");
const buzz::QName kTableState(kNs, "tablestate");
const buzz::QName kDeclareTimeout(kNs, "declaretimeout");
const buzz::QName kDeclarePlayer(kNs, "declareplayer");
const buzz::QName kZiveziInfo(kNs, "zivezi_info");
const buzz::QName kGroupingStatus(kNs, "grouping_status");
const buzz::QName kShowJokerImgStatus(kNs, "show_joker_img_status");
const buzz::QName kNewZiveziRule(kNs, "new_zivezi_rule");

using namespace internal;

// Copies the plain texts unparsed, so numbers such as the seat limit or the point value stay
// strings in the record.
void ReadHeader(const buzz::XmlElement* q, TableInfoStruct* t) {
  TextIfPresent(q, kType, &t->type);
  TextIfPresent(q, kMinBuy, &t->minbuy);
  TextIfPresent(q, kTotalUsers, &t->total_users);
  TextIfPresent(q, kRank, &t->rank);
  TextIfPresent(q, kCppBoxHeading, &t->cppbox_heading);
  TextIfPresent(q, kMttWatcherMsg, &t->mtt_watcher_msg);
  TextIfPresent(q, kMaxPlayers, &t->maxplayers);
  TextIfPresent(q, kDeclaringStatusMessage, &t->declaring_status_message);
  TextIfPresent(q, kPointValue, &t->pointvalue);
  TextIfPresent(q, kRoundNo, &t->roundno);
  TextIfPresent(q, kDeckCount, &t->deck_count);
  // The mere presence of the element means true; its text is not looked at. The same goes for
  // "declared" below.
  t->standupnextround = Has(q, kStandUpNextRound);
  t->declared = Has(q, kDeclared);
  TextIfPresent(q, kLink, &t->link);
}

// Picks the ad provider from the first source present: the block, then "adprovider", then
// "adprovider1". The fields after that choice are read in every case.
void ReadAdSlot(const buzz::XmlElement* q, TableInfoStruct* t) {
  if (const buzz::XmlElement* ad = Child(q, kAdProviderBlock)) {
    // Fallback for a block whose first item names no provider; the item's own text replaces it
    // below.
    t->adprovider = "dfp";
    if (const buzz::XmlElement* item = Child(ad, kAdProviderItem)) {
      TextIfPresent(item, kAdProviderSaas, &t->adprovider);
      TextIfPresent(item, kLocation, &t->location);
      TextIfPresent(item, kAdId, &t->ad_id);
    }
    // The slot fields above come from the first item only, whereas this list is built from the
    // whole block.
    t->ad_items = DfpItems(ad, Names(kNs));
  } else if (Has(q, kAdProvider)) {
    t->adprovider = Text(q, kAdProvider);
  } else if (Has(q, kAdProvider1)) {
    t->adprovider = Text(q, kAdProvider1);
  }
  TextIfPresent(q, kTopLink, &t->toplink);
  t->switch_menu = Has(q, kSwitchMenu);
  // Five seconds unless the server sends a value in thousandths; 8000 gives 8.
  t->sync_card_groups_time = 5;
  if (Has(q, kSyncCardGroupsTime)) t->sync_card_groups_time = ReadInt(Text(q, kSyncCardGroupsTime)) / 1000;
  TextIfPresent(q, kTopAdProvider, &t->topadprovider);
}

// "a-b" gives a and b; ">a" gives a and no upper bound; anything else 0 and 0.
void ReadTimeRange(const std::string& text, CppListStruct* step) {
  // The dash is tested first, so a text holding both signs is read as a range. For example "10-20"
  // gives 10 and 20.
  const std::size_t dash = text.find('-');
  if (dash != std::string::npos) {
    step->range_start = ReadInt64(text.substr(0, dash));
    step->range_end = ReadInt64(text.substr(dash + 1));
    return;
  }
  const std::size_t greater = text.find('>');
  if (greater != std::string::npos) {
    step->range_start = ReadInt64(text.substr(greater + 1));
    // The largest value serves as "no upper bound", so ">30" covers 30 and up and a check against
    // range_end needs no special case.
    step->range_end = std::numeric_limits<int64_t>::max();
  }
}

// Reads the tournament part. It writes through t->cpp_info without creating it, so the record's
// constructor must have allocated that object.
void ReadTournament(const buzz::XmlElement* q, double now, TableInfoStruct* t) {
  // Without a timeout the deadline equals the moment of parsing, not 0, so it counts as already
  // reached rather than unset.
  t->mtt_deadline = now;
  const std::string mtt_timeout = Text(q, kMttTimeout);
  if (!mtt_timeout.empty()) t->mtt_deadline += ReadDouble(mtt_timeout) / 1000;
  const std::string init_time = Text(q, kInitMttTime);
  // The cast drops the fraction after scaling: 90500 becomes 90.5 and is stored as 90.
  if (!init_time.empty()) t->cpp_info->init_mtt_time = static_cast<int64_t>(ReadDouble(init_time) / 1000);
  const std::string init_cpp = Text(q, kInitCppMtt);
  if (!init_cpp.empty()) t->cpp_info->init_cpp_mtt = ReadInt(init_cpp);
  TextIfNotEmpty(q, kCurrentCpp, &t->cpp_info->current_cpp);
  const std::string final_table = Text(q, kIsFinalTable);
  // Only the exact text "true" sets the flag; an empty or missing element leaves the default.
  if (!final_table.empty()) t->is_final_table = final_table == "true";
  TextIfNotEmpty(q, kMaxPoint, &t->max_point);
  // The steps are repeated siblings under the query and are kept in document order.
  for (const buzz::XmlElement* e = Child(q, kCppConfigMtt); e; e = e->NextNamed(kCppConfigMtt)) {
    CppListStruct step;
    ReadTimeRange(Text(e, kTimeRange), &step);
    step.in_every_xmin = ReadInt64(Text(e, kInEveryXmin));
    step.inc_cpp_by = ReadInt64(Text(e, kIncCppBy));
    t->cpp_info->cpp_config.push_back(step);
  }
  TextIfNotEmpty(q, kEventId, &t->event_id);
  TextIfNotEmpty(q, kMttType, &t->mtt_type);
  // Any non-empty text switches this on, whatever it says; an element without text does not.
  if (!Text(q, kOpenReportProblem).empty()) t->open_report_problem = true;
  TextIfPresent(q, kReportProblemUrlDeeplink, &t->report_problem_url_deeplink);
  TextIfPresent(q, kReportProblemHeader, &t->report_problem_header);
  t->add_cash_button = Has(q, kAddCashButton);
  TextIfPresent(q, kLevel, &t->level);
}

// Fills two lists from one seat: the table's grouped_cards, where each card carries its group
// number, and the seat's own flat hand. Cards that arrive in groups land in both, and texts that
// fail IsCardCode are skipped in both.
void ReadSeatCards(const buzz::XmlElement* s, SeatInfoStruct* seat, TableInfoStruct* t) {
  int group_number = 0;
  for (const buzz::XmlElement* g = Child(s, kGroup); g; g = g->NextNamed(kGroup)) {
    // Set for the element itself, so a seat counts as having cards even if its group is empty or
    // holds no valid code.
    seat->has_cards = true;
    // Empty groups use up no number: groups of three, zero and four cards are numbered 1, none and
    // 2.
    if (Has(g, kCard)) ++group_number;
    for (const buzz::XmlElement* c = g->FirstNamed(kCard); c; c = c->NextNamed(kCard)) {
      if (IsCardCode(c->BodyText())) t->grouped_cards.emplace_back(c->BodyText(), group_number);
    }
  }
  // Groups take precedence over "handcards", which is read only when the seat has no group at all.
  // Reading both would list a card twice if the server sent it in both forms.
  const buzz::QName& hand_name = Has(s, kGroup) ? kGroup : kHandCards;
  for (const buzz::XmlElement* h = Child(s, hand_name); h; h = h->NextNamed(hand_name)) {
    seat->has_cards = true;
    for (const buzz::XmlElement* c = h->FirstNamed(kCard); c; c = c->NextNamed(kCard)) {
      // -1 marks a card without a group number, as distinct from the numbers from 1 up used in
      // grouped_cards.
      if (IsCardCode(c->BodyText())) seat->hand_cards.emplace_back(c->BodyText(), -1);
    }
  }
}

// Builds one SeatInfoStruct per seat element in document order. The place in the vector is
// therefore not the seat number; that is in seat.index.
void ReadSeats(const buzz::XmlElement* q, TableInfoStruct* t) {
  // Stays "-1" when no seat carries a move count.
  t->movecount = "-1";
  for (const buzz::XmlElement* s = Child(q, kSeat); s; s = s->NextNamed(kSeat)) {
    SeatInfoStruct seat;
    if (s->HasAttr(kIndexAttr)) seat.index = ReadInt(s->Attr(kIndexAttr));
    TextIfPresent(s, kPlayer, &seat.player);
    TextIfPresent(s, kName, &seat.name);
    TextIfPresent(s, kVcard, &seat.vcard);
    TextIfPresent(s, kWinningMoney, &seat.winningmoney);
    TextIfPresent(s, kDepositMoney, &seat.depositmoney);
    TextIfPresent(s, kMoney, &seat.money);
    TextIfPresent(s, kLevel, &seat.level);
    TextIfPresent(s, kState, &seat.state);
    seat.away = Has(s, kAway);
    TextIfPresent(s, kSubstate, &seat.substate);
    TextIfPresent(s, kGift, &seat.gift);
    TextIfPresent(s, kPlayerImagePath, &seat.player_image_path);
    ReadSeatCards(s, &seat, t);
    // Tournament and pool amounts share one field. The pool element is read second, so it wins if
    // both are present; the winning amounts below work the same way.
    TextIfPresent(s, kTournamentBuyinAmount, &seat.buyin_amount);
    TextIfPresent(s, kPoolBuyinAmount, &seat.buyin_amount);
    TextIfPresent(s, kTournamentWiningAmount, &seat.winning_amount);
    TextIfPresent(s, kPoolWiningAmount, &seat.winning_amount);
    seat.poolpoints = Has(s, kPoolPoints) ? Text(s, kPoolPoints) : "0";
    // Stored on the table although it is sent inside a seat; if several seats have one, the last
    // wins.
    TextIfPresent(s, kMoveCount, &t->movecount);
    t->seats.push_back(std::move(seat));
  }
}

// Reads the open cards and the running turn, converting the turn's remaining time into a start and
// an end on the clock. With now = 1000, a full turn of 30 s and 12 s left, the start is 1000 - 30
// + 12 = 982 and the deadline 1012.
void ReadTurn(const buzz::XmlElement* q, double now, TableInfoStruct* t) {
  CardIfPresent(q, kFloorCard, &t->floorcard);
  CardIfPresent(q, kNewWildCard, &t->newwildcard);
  CardIfPresent(q, kUpperWildCard, &t->upperwildcard);
  CardIfPresent(q, kLowerWildCard, &t->lowerwildcard);
  // The field is text, so the presence of the element is recorded as the word "true".
  if (Has(q, kJokerPickable)) t->jokerpickable = "true";
  CardIfPresent(q, kWildCard, &t->wildcard);
  const std::string timeout = Text(q, kTimeout);
  const double total = timeout.empty() ? 0 : ReadDouble(timeout) / 1000;
  const buzz::XmlElement* current = Child(q, kCurrent);
  // No player is on turn, so the turn fields keep the record's defaults.
  if (!current) return;
  t->current_index = current->Attr(kIndexAttr);
  double remaining = 0;
  const std::string current_timeout = Text(current, kCurrentTimeout);
  if (!current_timeout.empty()) {
    remaining = ReadDouble(current_timeout) / 1000;
    // The start can be worked out only when the full turn length is known; otherwise 0 marks it as
    // unknown while the deadline is still valid.
    t->turn_start_time = total == 0 ? 0 : now - total + remaining;
    t->turn_deadline = now + remaining;
  } else {
    t->turn_start_time = 0;
    t->turn_deadline = 0;
  }
  if (Has(current, kExtraCurrentTimeout)) {
    t->extra_time = static_cast<float>(ReadDouble(Text(current, kExtraCurrentTimeout)) / 1000);
    // Extra time begins after the normal time ends: with now = 1000, 12 s left and 10 s extra,
    // this gives 1022. If no normal time was sent, remaining is 0 and the extra time counts from
    // now.
    t->extra_time_deadline = now + remaining + t->extra_time;
  } else {
    t->extra_time = 0;
    t->extra_time_deadline = 0;
  }
}

void ReadState(const buzz::XmlElement* q, double now, TableInfoStruct* t) {
  TextIfPresent(q, kTableState, &t->tablestate);
  // 0 means that no declare countdown is running; otherwise 15000 gives now + 15.
  t->declare_deadline = Has(q, kDeclareTimeout) ? now + ReadDouble(Text(q, kDeclareTimeout)) / 1000 : 0;
  TextIfPresent(q, kDeclarePlayer, &t->declareplayer);
  TextIfPresent(q, kZiveziInfo, &t->zivezi_info);
  // The flags use two conventions: here everything except "0" is true, while the two below need
  // exactly "true". When the element is absent, each keeps its default.
  if (Has(q, kGroupingStatus)) t->grouping_status = Text(q, kGroupingStatus) != "0";
  if (Has(q, kShowJokerImgStatus)) t->show_joker_img_status = Text(q, kShowJokerImgStatus) == "true";
  if (Has(q, kNewZiveziRule)) t->new_zivezi_rule = Text(q, kNewZiveziRule) == "true";
}

}  // namespace

TableInformationListenerTask::TableInformationListenerTask() : XmppListenerTask(kQuery) {}

TableInfoStruct* TableInformationListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* t = new TableInfoStruct();
  const buzz::XmlElement* q = Child(push, kQuery);
  // Read once and shared, so that all deadlines of one snapshot refer to the same instant and
  // their differences match what the server sent.
  const double now = Now();
  t->table_jid = BareFrom(push);
  ReadHeader(q, t);
  ReadAdSlot(q, t);
  ReadTournament(q, now, t);
  ReadSeats(q, t);
  ReadTurn(q, now, t);
  ReadState(q, now, t);
  return t;
}

}  // namespace Zuver_Ediriz
