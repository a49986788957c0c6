/*
 * Checks one recorded round from both ends: what the client's listener was told, and what the game
 * service logged as received. The phase checks read replies and pushes out of the
 * RecordingPushListener and compare them with fixed values, so they hold only for a run that plays
 * exactly that round. They go in playing order: join, moves, declare. Times can't be fixed, so
 * each check of them gets the moment a request was queued and the moment the push or reply
 * arrived. CheckRequestsSent works from the log alone, parsing the logged XML again and comparing
 * the fields of five requests.
 */
#include "RoundChecks.h"

#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GameStartStruct.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/PoolRummyPointsStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/records/TableUpdateStruct.h"

namespace rummy_test {

using namespace Zuver_Ediriz;

namespace {

// Keeps the group order and the card order inside each group, since the result is compared element
// by element with a dealt hand. An empty group adds nothing.
std::vector<std::string> Flat(const std::vector<std::vector<std::string>>& groups) {
  std::vector<std::string> all;
  for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
  return all;
}

// Drops the group numbers, which CheckDealtHand compares on their own.
std::vector<std::string> CardsOf(const std::vector<CardInfoStruct>& cards) {
  std::vector<std::string> codes;
  for (const CardInfoStruct& c : cards) codes.push_back(c.card);
  return codes;
}

// The texts of the "card" children of `parent` in `ns`.
std::vector<std::string> CardTexts(const buzz::XmlElement* parent, const std::string& ns) {
  std::vector<std::string> codes;
  const buzz::QName card(ns, "card");
  // A null parent gives an empty list, so a caller may pass the result of FirstNamed unchecked;
  // the comparison with the expected cards then fails instead of the program crashing.
  for (const buzz::XmlElement* c = parent ? parent->FirstNamed(card) : nullptr; c; c = c->NextNamed(card)) {
    codes.push_back(c->BodyText());
  }
  return codes;
}

// An ASSERT here leaves only this function, so the caller wraps the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void CheckTableSnapshot(const RecordingPushListener& r) {
  const TableInfoStruct& t = Get<TableInfoStruct>(r, kOnTableInfo);
  EXPECT_EQ(t.table_jid, kTable);
  // Joining the fields with bars checks them in one comparison, and a failure prints the whole
  // row. The order on both sides must match: here level is 3 and tablestate is waiting.
  EXPECT_EQ(t.type + "|" + t.minbuy + "|" + t.maxplayers + "|" + t.pointvalue + "|" + t.roundno + "|" + t.level +
                "|" + t.tablestate,
            "Public|800|2|10|1|3|waiting");
  EXPECT_EQ(t.sync_card_groups_time, 2);
  // Must be fatal, because seats[0] is read next and an empty list has no such element.
  ASSERT_EQ(t.seats.size(), 1u);
  EXPECT_EQ(t.seats[0].index, 1);
  EXPECT_EQ(t.seats[0].player + "|" + t.seats[0].name + "|" + t.seats[0].money, "fb_1001|Ravi|900");

  const TableUpdateStruct& u = Get<TableUpdateStruct>(r, kOnSeat);
  EXPECT_EQ(u.table_jid, kTable);
  EXPECT_FALSE(u.kill);
  ASSERT_TRUE(u.seat);
  EXPECT_EQ(u.seat->index, 2);
  EXPECT_EQ(u.seat->event + "|" + u.seat->player + "|" + u.seat->name + "|" + u.seat->money + "|" + u.seat->level +
                "|" + u.seat->rank,
            "join|p_meera|Meera|1200|4|12");
}

void CheckDealtHand(const RecordingPushListener& r) {
  const RummyHandCardsInfoStruct& h = Get<RummyHandCardsInfoStruct>(r, kOnHand);
  EXPECT_EQ(h.table_jid, kTable);
  EXPECT_EQ(h.wildcard + "|" + h.floorcard + "|" + h.deckcount + "|" + h.pointvalue + "|" + h.roundno, "5|27|1|10|1");
  EXPECT_EQ(CardsOf(h.hand_cards), Flat(DealtGroups()));
  std::vector<int> groups, expected;
  for (const CardInfoStruct& c : h.hand_cards) {
    EXPECT_TRUE(IsCardCode(c.card)) << c.card;
    groups.push_back(c.group);
  }
  // Builds the group number expected for each card, counting groups from 0: groups of 3 and 4
  // cards would give 0,0,0,1,1,1,1. This lines up with the hand because Flat lists the cards in
  // the same group order.
  for (size_t g = 0; g < DealtGroups().size(); ++g) expected.insert(expected.end(), DealtGroups()[g].size(), int(g));
  EXPECT_EQ(groups, expected);
}

}  // namespace

// `queued` is the one queue time used for the whole phase: the game start and the first turn are
// both measured against it.
void CheckJoinPhase(const RecordingPushListener& r, double queued, const std::vector<ServiceLogLine>& log,
                    const std::string& me) {
  // The reply's success is settled before its fields are read, and a failure ends the phase here.
  ASSERT_NO_FATAL_FAILURE(ExpectOk(r, Reply(kJoin)));
  const JoinPublicTableStruct& join = Get<JoinPublicTableStruct>(r, Reply(kJoin));
  const ServiceLogLine* reply = JoinReply(log, me);
  // Fatal because `reply` is dereferenced on the next line.
  ASSERT_TRUE(reply) << "the service sent no join reply";
  EXPECT_EQ(Bare(reply->from), kTable) << "the service answered the join from " << reply->from;
  EXPECT_EQ(join.table_jid, kTable);  // the table is whoever answered
  EXPECT_EQ(join.error, "");

  ASSERT_NO_FATAL_FAILURE(CheckTableSnapshot(r));
  const GameStartStruct& start = Get<GameStartStruct>(r, kOnGameStart);
  EXPECT_EQ(start.table_jid, kTable);
  EXPECT_EQ(start.info, "The game starts in 15 seconds");
  // The 15 is the number of seconds named in the info text checked just above; the two have to
  // change together.
  ExpectComputedAtReceipt(start.start_deadline, 15, queued, ArrivedAt(r, kOnGameStart), "game start");
  ASSERT_NO_FATAL_FAILURE(CheckDealtHand(r));
  CheckTurn(r, 0, "fb_1001", "1", "1", true, queued);
}

// `n` counts turn pushes from 0 in order of arrival. `extra` says whether this turn grants extra
// time: if not, extra_time must be 0 and extra_time_deadline isn't looked at.
void CheckTurn(const RecordingPushListener& r, int n, const std::string& player, const std::string& index,
               const std::string& movecount, bool extra, double queued) {
  const CPPTurnReceived& t = Get<CPPTurnReceived>(r, kOnTurn, n);
  const std::string what = "turn " + std::to_string(n);
  EXPECT_EQ(t.table_jid, kTable) << what;
  EXPECT_EQ(t.player + "|" + t.playerindex + "|" + t.movecount, player + "|" + index + "|" + movecount) << what;
  // Only the start is tied to the clock, with an offset of 0. The deadlines below are compared
  // with that start, so they can be checked almost exactly: a start of 100 needs a turn_deadline
  // of 130 and, with extra time, an extra_time_deadline of 140.
  ExpectComputedAtReceipt(t.turn_start_time, 0, queued, ArrivedAt(r, kOnTurn, n), what);
  EXPECT_DOUBLE_EQ(t.turn_deadline, t.turn_start_time + 30) << what;
  EXPECT_DOUBLE_EQ(t.extra_time, extra ? 10 : 0) << what;
  if (extra) {
    EXPECT_DOUBLE_EQ(t.extra_time_deadline, t.turn_start_time + 40) << what;
  }
}

void CheckMovePhases(const RecordingPushListener& r, const std::vector<double>& queued) {
  // queued[2] is read below, so a shorter list has to stop the check here.
  ASSERT_GE(queued.size(), 3u);
  ASSERT_NO_FATAL_FAILURE(ExpectOk(r, Reply(kPick)));
  const PickCardStruct& picked = Get<PickCardStruct>(r, Reply(kPick));
  EXPECT_EQ(picked.table_jid + "|" + picked.card + "|" + picked.cardshash, std::string(kTable) + "|44|a41f");
  EXPECT_FALSE(picked.cardfromtable);
  // The main-thread copy carries no deck flag: not from the table is from the deck.
  const CPPPickCardReceived& myPick = Get<CPPPickCardReceived>(r, kOnPicked, 0);
  // The card is empty in the push about the player's own pick, hence the two bars in a row; the
  // card itself, 44, is checked in the reply above. The cardshash is the same in both.
  EXPECT_EQ(myPick.from + "|" + myPick.player + "|" + myPick.card + "|" + myPick.cardshash,
            std::string(kTable) + "|fb_1001||a41f");
  EXPECT_FALSE(myPick.cardfromtable);

  ASSERT_NO_FATAL_FAILURE(ExpectOk(r, Reply(kThrow)));
  const TableCardReceivedStruct& thrown = Get<TableCardReceivedStruct>(r, Reply(kThrow));
  EXPECT_EQ(thrown.table_jid + "|" + thrown.card + "|" + thrown.cardshash + "|" + thrown.error,
            std::string(kTable) + "|8|b7c2|");
  const CPPTableCardReceived& myThrow = Get<CPPTableCardReceived>(r, kOnThrown, 0);
  EXPECT_EQ(myThrow.from + "|" + myThrow.player + "|" + myThrow.card, std::string(kTable) + "|fb_1001|8");

  // The other player's turn: she takes the thrown card and throws 30.
  CheckTurn(r, 1, "p_meera", "2", "3", false, queued[2]);
  // Here the push does name the card: 8, the one thrown by fb_1001 just before, and cardfromtable
  // is true to match.
  const CPPPickCardReceived& herPick = Get<CPPPickCardReceived>(r, kOnPicked, 1);
  EXPECT_EQ(herPick.from + "|" + herPick.player + "|" + herPick.card + "|" + herPick.cardshash,
            std::string(kTable) + "|p_meera|8|d3e4");
  EXPECT_TRUE(herPick.cardfromtable);
  const CPPTableCardReceived& herThrow = Get<CPPTableCardReceived>(r, kOnThrown, 1);
  EXPECT_EQ(herThrow.from + "|" + herThrow.player + "|" + herThrow.card, std::string(kTable) + "|p_meera|30");
  // The movecount goes up by two per turn: 1, 3, 5. Turns 1 and 2 are both measured from
  // queued[2].
  CheckTurn(r, 2, "fb_1001", "1", "5", true, queued[2]);
  EXPECT_EQ(Get<CPPTurnReceived>(r, kOnTurn, 2).jokerpickable, "true");
}

void CheckDeclarePhases(const RecordingPushListener& r, const std::vector<double>& queued) {
  // queued[3] times the declaring step and queued[4] the results and pool points, so five entries
  // are needed.
  ASSERT_GE(queued.size(), 5u);
  ASSERT_NO_FATAL_FAILURE(ExpectOk(r, Reply(kDeclaring)));
  const PlayerDeclaringStruct& declaring = Get<PlayerDeclaringStruct>(r, Reply(kDeclaring));
  EXPECT_EQ(declaring.table_jid + "|" + declaring.card + "|" + declaring.error, std::string(kTable) + "|21|");
  ExpectComputedAtReceipt(declaring.declare_deadline, 30, queued[3], ArrivedAt(r, Reply(kDeclaring)), "declaring");
  const CPPDeclaringSuccess& told = Get<CPPDeclaringSuccess>(r, kOnDeclaring);
  EXPECT_EQ(told.from + "|" + told.player + "|" + told.card + "|" + told.cardshash,
            std::string(kTable) + "|fb_1001|21|c9d0");
  // The push has the same 30 seconds as the reply, but is measured with its own arrival time, as
  // the two are recorded separately.
  ExpectComputedAtReceipt(told.deadline, 30, queued[3], ArrivedAt(r, kOnDeclaring), "declaring push");

  ASSERT_NO_FATAL_FAILURE(ExpectOk(r, Reply(kDeclare)));
  const DeclareSuccessStruct& declared = Get<DeclareSuccessStruct>(r, Reply(kDeclare));
  EXPECT_EQ(declared.table_jid + "|" + declared.error + "|" + declared.declare_small_ad_id + "|" + declared.ad_id,
            std::string(kTable) + "||S1|B2");
  ASSERT_TRUE(declared.ad_info);
  EXPECT_EQ(declared.ad_info->link + "|" + declared.ad_info->adprovider, "https://ads.rummy.test/declare|banner");

  const PlayerDeclareStruct& shown = Get<PlayerDeclareStruct>(r, kOnDeclared);
  EXPECT_EQ(shown.table_jid, kTable);
  ASSERT_TRUE(shown.result);
  EXPECT_EQ(shown.result->playerid + "|" + shown.result->winloss + "|" + shown.result->money, "fb_1001|win|1100");
  // Equal sizes make the index g valid on both sides of the loop below.
  ASSERT_EQ(shown.result->houses.size(), DeclaredGroups().size());
  for (size_t g = 0; g < DeclaredGroups().size(); ++g) EXPECT_EQ(shown.result->houses[g].cards, DeclaredGroups()[g]);

  const RummyResultStruct& result = Get<RummyResultStruct>(r, kOnResults);
  EXPECT_EQ(result.table_jid + "|" + result.round_num + "|" + result.wildcard, std::string(kTable) + "|1|5");
  // One push carries both deadlines: computed at 100, the result deadline would be 109 and the
  // table reset 104.
  ExpectComputedAtReceipt(result.result_deadline, 9, queued[4], ArrivedAt(r, kOnResults), "result");
  ExpectComputedAtReceipt(result.reset_deadline, 4, queued[4], ArrivedAt(r, kOnResults), "table reset");
  // The order of players matters: the winner is read at index 0 and the other player at index 1.
  ASSERT_EQ(result.players.size(), 2u);
  EXPECT_EQ(result.players[0].playerid + "|" + result.players[0].rank + "|" + result.players[0].winloss + "|" +
                result.players[0].winning_money,
            "fb_1001|1|win|200");
  EXPECT_EQ(result.players[1].playerid + "|" + result.players[1].poolpoints + "|" + result.players[1].money + "|" +
                result.players[1].rake_amount,
            "p_meera|40|-200|5");

  const PoolRummyPointsStruct& pool = Get<PoolRummyPointsStruct>(r, kOnPoolInfo);
  EXPECT_EQ(pool.table_jid, kTable);
  ASSERT_EQ(pool.players.size(), 2u);
  EXPECT_EQ(pool.players[1].playerid + "|" + pool.players[1].poolpoints, "p_meera|40");
  ExpectComputedAtReceipt(pool.deadline, 3, queued[4], ArrivedAt(r, kOnPoolInfo), "pool points");
}

namespace {

// The request of `ns` as the service received it, parsed; null when missing.
std::unique_ptr<buzz::XmlElement> Received(const std::vector<ServiceLogLine>& log, const std::string& ns,
                                           const std::string& me, const std::string& to, const std::string& idPrefix) {
  // Takes the first matching line and ignores later ones. The checks inside are EXPECTs because
  // gtest's fatal ASSERTs work only in functions returning void; a wrong sender or id is thus
  // reported while the element is still returned.
  for (const ServiceLogLine& l : log) {
    if (l.dir != "in" || l.kind != "iq" || l.type != "set" || l.ns != ns) continue;
    EXPECT_EQ(l.from, me) << ns;
    EXPECT_EQ(l.to, to) << ns;
    // Searching back from position 0 can match only at the start, so this tests the prefix and
    // leaves the rest of the id free.
    EXPECT_EQ(l.id.rfind(idPrefix, 0), 0u) << ns << " id " << l.id;
    std::unique_ptr<buzz::XmlElement> iq = buzz::XmlElement::ForStr(l.xml);
    EXPECT_TRUE(iq) << ns << ": " << l.xml;
    return iq;
  }
  ADD_FAILURE() << "the service got no " << ns;
  return nullptr;
}

// The result points into `iq`, so the caller must keep the owning pointer alive while using it.
// Null passes through, and the caller's ASSERT catches it.
const buzz::XmlElement* QueryOf(const buzz::XmlElement* iq, const std::string& ns) {
  return iq ? iq->FirstNamed(buzz::QName(ns, "query")) : nullptr;
}

// Tells an absent child from an empty one: absent gives "<missing>", empty gives an empty string.
std::string TextOf(const buzz::XmlElement* query, const std::string& ns, const char* name) {
  const buzz::XmlElement* e = query ? query->FirstNamed(buzz::QName(ns, name)) : nullptr;
  return e ? e->BodyText() : "<missing>";
}

}  // namespace

void CheckRequestsSent(const std::vector<ServiceLogLine>& log, const std::string& me, const std::string& service) {
  // The join is addressed to the service; the four requests after it go to the table.
  auto join = Received(log, kJoin, me, service, "N12Zuver_Ediriz19JoinPublicTableTaskE");
  const buzz::XmlElement* q = QueryOf(join.get(), kJoin);
  ASSERT_TRUE(q) << "join without query";
  EXPECT_EQ(TextOf(q, kJoin, "level") + "|" + TextOf(q, kJoin, "network_type") + "|" + TextOf(q, kJoin, "tableid"),
            "3|WIFI|<missing>");

  auto pick = Received(log, kPick, me, kTable, "N12Zuver_Ediriz12PickCardTaskE");
  q = QueryOf(pick.get(), kPick);
  ASSERT_TRUE(q) << "pick without query";
  // Expects cardfromdeck to be present but empty, and cardfromtable to be absent altogether.
  EXPECT_EQ(TextOf(q, kPick, "cardfromdeck") + "|" + TextOf(q, kPick, "cardfromtable") + "|" +
                TextOf(q, kPick, "movecount"),
            "|<missing>|1");

  auto thrown = Received(log, kThrow, me, kTable, "N12Zuver_Ediriz13ThrowCardTaskE");
  q = QueryOf(thrown.get(), kThrow);
  ASSERT_TRUE(q) << "throw without query";
  EXPECT_EQ(TextOf(q, kThrow, "card") + "|" + TextOf(q, kThrow, "movecount") + "|" +
                TextOf(q, kThrow, "hand_strength") + "|" + TextOf(q, kThrow, "hand_strength_lua_version"),
            "8|2|40|v3");
  // Compares the cards in order, so a hand with the right cards in another order fails.
  EXPECT_EQ(CardTexts(q->FirstNamed(buzz::QName(kThrow, "handcards")), kThrow), HandAfterThrow());

  auto declaring = Received(log, kDeclaring, me, kTable, "N12Zuver_Ediriz17SignalDeclareTaskE");
  q = QueryOf(declaring.get(), kDeclaring);
  ASSERT_TRUE(q) << "declaring without query";
  // The declaring and declare requests both carry movecount 6.
  EXPECT_EQ(TextOf(q, kDeclaring, "card") + "|" + TextOf(q, kDeclaring, "movecount") + "|" +
                TextOf(q, kDeclaring, "group_index"),
            "21|6|3");

  auto declare = Received(log, kDeclare, me, kTable, "N12Zuver_Ediriz20SendDeclareCardsTaskE");
  q = QueryOf(declare.get(), kDeclare);
  ASSERT_TRUE(q) << "declare without query";
  EXPECT_EQ(TextOf(q, kDeclare, "platform") + "|" + TextOf(q, kDeclare, "version") + "|" +
                TextOf(q, kDeclare, "movecount"),
            "android|4.2.1|6");
  // Each house becomes one inner list, even when it has no cards, so the final comparison covers
  // the number of houses, their order and the cards in each.
  std::vector<std::vector<std::string>> houses;
  const buzz::QName house(kDeclare, "house");
  for (const buzz::XmlElement* h = q->FirstNamed(house); h; h = h->NextNamed(house)) {
    houses.push_back(CardTexts(h, kDeclare));
  }
  EXPECT_EQ(houses, DeclaredGroups());
}

}  // namespace rummy_test
