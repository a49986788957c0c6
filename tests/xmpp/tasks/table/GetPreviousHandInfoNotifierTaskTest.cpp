// Levels, the previous hand and replays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/GetInfoForReplayTableNotifierTask.h"
#include "xmpp/tasks/table/GetPreviousHandInfoNotifierTask.h"
#include "xmpp/tasks/table/GetRummyLevelsTask.h"
#include "xmpp/tasks/table/GetRummyTableLevelsNotifierTask.h"
#include "xmpp/tasks/table/ReplayTableRoundNotifierTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;

// A std::string rather than a char array, so that the tests can append a query with the plus
// operator. It fits requests addressed to the service; those for a table spell out their own
// address.
const std::string kServiceIq = "<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\">";

TEST_F(GameTaskTest, LevelsAndReplayRequests) {
  GetRummyLevelsTask levels;
  levels.getRummyLevels(buzz::Jid("game.localhost"));
  // The expected text has the literal ID where a real stanza has its packet id, so the comparison
  // does not depend on generated values.
  EXPECT_EQ(Golden(levels), kServiceIq + "<query xmlns=\"rummy:iq:levels\"/></iq>");
  GetInfoForReplayTableNotifierTask list;
  list.requestPreviouslyPlayedTable();
  EXPECT_EQ(Golden(list), kServiceIq + "<query xmlns=\"rummy:iq:replaytableinfo\"/></iq>");
  ReplayTableRoundNotifierTask replay;
  // The call takes the table first and the hand second, but the stanza writes handid before
  // tableid. Both are plain strings, so swapped arguments would compile; this comparison would
  // catch them.
  replay.playTable("t1", "h9");
  EXPECT_EQ(Golden(replay), kServiceIq +
                                "<query xmlns=\"rummy:iq:replaytable\"><handid>h9</handid>"
                                "<tableid>t1</tableid></query></iq>");
  GetRummyTableLevelsNotifierTask table_levels;
  table_levels.GetTableLevelsInfo();
  EXPECT_EQ(Golden(table_levels), kServiceIq + "<query xmlns=\"rummy:iq:replaytable\"/></iq>");
  // A successful reply that lacks the query has nothing to read and gives null.
  EXPECT_EQ(ExtractReply<ReplayTableRoundNotifierTask>(true, "<iq/>"), nullptr);
}

TEST_F(GameTaskTest, PreviousHandRequest) {
  GetPreviousHandInfoNotifierTask table;
  // The round number and the table id sit in the namespace of the results broadcast, not in that
  // of the query around them. The explicit xmlns on both children is part of the expected text.
  table.getPreviousHandInfo("t1@game.localhost", "3");
  const std::string r = "rummy:iq:broadcast:results";
  EXPECT_EQ(Golden(table),
            "<iq type=\"set\" to=\"t1@game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"rummy:iq:previoushandinfo\"><round_num xmlns=\"" +
                r +
                "\">3</round_num>"
                "<tableid xmlns=\"" +
                r + "\">t1@game.localhost</tableid></query></iq>");
  GetPreviousHandInfoNotifierTask none;
  // An empty table id falls back to the service address, both as the recipient and inside the
  // tableid element, so that element is never sent empty here.
  none.getPreviousHandInfo("", "1");
  EXPECT_EQ(Golden(none), kServiceIq + "<query xmlns=\"rummy:iq:previoushandinfo\"><round_num xmlns=\"" + r +
                              "\">1</round_num><tableid xmlns=\"" + r + "\">game.localhost</tableid></query></iq>");
}

TEST_F(GameTaskTest, LevelsReplies) {
  const std::string q = "<query xmlns='rummy:iq:levels'>";
  std::unique_ptr<RummyLevelsStruct> r(ExtractReply<GetRummyLevelsTask>(
      true, "<iq>" + q + "<level>1</level><level>2</level><level>5</level></query></iq>"));
  EXPECT_EQ(r->levels, (std::vector<std::string>{"1", "2", "5"}));
  // A query without levels is a valid answer: a record with an empty list, not null.
  r.reset(ExtractReply<GetRummyLevelsTask>(true, "<iq>" + q + "</query></iq>"));
  EXPECT_TRUE(r->levels.empty());
  // A failure still produces a record, and its error text depends on the stanza. Without a query
  // the text is empty, with a query but no error element a default is used, and an error element
  // supplies its own text.
  r.reset(ExtractReply<GetRummyLevelsTask>(false, "<iq/>"));
  EXPECT_EQ(r->error, "");
  r.reset(ExtractReply<GetRummyLevelsTask>(false, "<iq>" + q + "</query></iq>"));
  EXPECT_EQ(r->error, "Error occured while retrieving rummy levels");
  // The error element sits beside the query, directly under the iq, and shares the query's
  // namespace.
  r.reset(
      ExtractReply<GetRummyLevelsTask>(false, "<iq><error xmlns='rummy:iq:levels'>E</error>" + q + "</query></iq>"));
  EXPECT_EQ(r->error, "E");
}

TEST_F(GameTaskTest, PreviousHandReplies) {
  const std::string head =
      "<iq from='t1@game.localhost/d'><query xmlns='rummy:iq:previoushandinfo'>"
      "<wrap xmlns='rummy:iq:broadcast:results'/>";
  // Each top-level element names the results namespace, and its children inherit it. The last
  // round_num names none, so it falls into the query's namespace and its 99 must be ignored in
  // favour of the 4.
  const std::string body =
      "<player xmlns='rummy:iq:broadcast:results'><playerid>A</playerid><rank>1</rank><poolpoints>9</poolpoints>"
      "<deposit_money>5</deposit_money><winningmoney>7</winningmoney>"
      "<multiline_info><index>1</index></multiline_info></player>"
      "<lplayer xmlns='rummy:iq:broadcast:results'><playerid>B</playerid><depositmoney>3</depositmoney>"
      "<rake_amount>2</rake_amount><multiline_info><index>2</index></multiline_info></lplayer>"
      "<point_value xmlns='rummy:iq:broadcast:results'>40</point_value>"
      "<round_num xmlns='rummy:iq:broadcast:results'>4</round_num>"
      "<wildcard xmlns='rummy:iq:broadcast:results'>14</wildcard>"
      "<last_hand_info xmlns='rummy:iq:broadcast:results'/><timeout xmlns='rummy:iq:broadcast:results'>9000</timeout>"
      "<round_num>99</round_num>";
  std::unique_ptr<RummyResultStruct> r(
      ExtractReply<GetPreviousHandInfoNotifierTask>(true, head + body + "</query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  EXPECT_EQ(r->round_num, "4");  // read in the results namespace only
  EXPECT_EQ(r->wildcard_value, 14);
  EXPECT_TRUE(r->last_hand_info);
  // The timeout of 9000 in the body is not turned into a deadline, since a past hand has no
  // countdown; a live result push with the same value would give kNow + 9.
  EXPECT_DOUBLE_EQ(r->result_deadline, 0);
  ASSERT_EQ(r->players.size(), 2u);
  const PlayerResultStruct& a = r->players[0];
  // An empty sum proves that all three strings are empty. Rank and pool points were sent but are
  // not read here, and a missing rake stays empty instead of becoming 0 as it does in a live
  // result.
  EXPECT_EQ(a.rank + a.poolpoints + a.rake_amount, "");
  // The element read is depositmoney, without the underscore. A sends deposit_money with 5 and
  // gets the default 0, while B sends depositmoney and gets 3.
  EXPECT_EQ(a.deposit_money, "0");
  // The winnings likewise come from winningmoney here, whereas the live result uses winning_money.
  EXPECT_EQ(a.winning_money, "7");
  // Both players have an index, so the hand's point value of 40 is copied to each of them,
  // including the lplayer.
  EXPECT_EQ(a.multiline.point_value, "40");
  const PlayerResultStruct& b = r->players[1];
  EXPECT_EQ(b.deposit_money, "3");
  EXPECT_EQ(b.rake_amount, "2");
  EXPECT_EQ(b.multiline.point_value, "40");

  // Unlike the levels and replay requests, success without a query still gives a record, holding
  // just the table address and no players.
  r.reset(ExtractReply<GetPreviousHandInfoNotifierTask>(true, "<iq from='t1@game.localhost'/>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  EXPECT_TRUE(r->players.empty());
  // Here the default error text appears even when the failed reply has no query at all, which
  // differs from the levels request.
  r.reset(ExtractReply<GetPreviousHandInfoNotifierTask>(false, "<iq/>"));
  EXPECT_EQ(r->error, "Some error occured. Please try after some time.");
  r.reset(ExtractReply<GetPreviousHandInfoNotifierTask>(
      false, "<iq><error xmlns='rummy:iq:previoushandinfo'>Gone</error></iq>"));
  EXPECT_EQ(r->error, "Gone");
}

TEST_F(GameTaskTest, ReplayListReplies) {
  std::unique_ptr<ReplayPreviouslyPlayedTablesInfoStruct> r(ExtractReply<GetInfoForReplayTableNotifierTask>(
      true,
      "<iq><query xmlns='rummy:iq:replaytableinfo'><lasthands>5</lasthands><tablehandinfo><tableid>t</tableid>"
      "<tabletype>Pool</tabletype><tablestake>10</tablestake><starttime>s</starttime><handid>h</handid>"
      "<result>won</result></tablehandinfo><tablehandinfo/></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->lasthands, "5");
  // The empty tablehandinfo element is kept as a second entry with nothing filled in.
  ASSERT_EQ(r->tables.size(), 2u);
  const ReplayTableStruct& t = r->tables[0];
  EXPECT_EQ(t.tableid + t.tabletype + t.tablestake + t.starttime + t.handid + t.result, "tPool10shwon");
  // The copy is made from a pointer and must hold both entries on its own, because r is reset
  // right after.
  ReplayPreviouslyPlayedTablesInfoStruct copy(r.get());
  EXPECT_EQ(copy.tables.size(), 2u);
  // An empty query means that no tables were played and gives an empty list. A missing query gives
  // null, so callers can tell the two apart.
  r.reset(ExtractReply<GetInfoForReplayTableNotifierTask>(true, "<iq><query xmlns='rummy:iq:replaytableinfo'/></iq>"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->tables.empty());
  EXPECT_EQ(ExtractReply<GetInfoForReplayTableNotifierTask>(true, "<iq/>"), nullptr);
  // A failure gives null even when the query is there; this task has no record that carries an
  // error.
  EXPECT_EQ(
      ExtractReply<GetInfoForReplayTableNotifierTask>(false, "<iq><query xmlns='rummy:iq:replaytableinfo'/></iq>"),
      nullptr);
}

}  // namespace
