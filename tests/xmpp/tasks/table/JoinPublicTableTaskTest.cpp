// The join requests: public, pool, private, confirmation and join-back.
#include <gtest/gtest.h>

#include <memory>

#include "xmpp/tasks/table/CreatePoolRummyTableNotifierTask.h"
#include "xmpp/tasks/table/CreatePrivateRummyTableTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/JoinBackAfterAddCashNotifierTask.h"
#include "xmpp/tasks/table/JoinPublicTableTask.h"
#include "xmpp/tasks/table/TableJoinConfirmTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;

// Each row gives the arguments and the exact query expected, so the table fixes both which
// elements are left out and the order of the rest.
TEST_F(GameTaskTest, PublicJoinRequests) {
  struct Row {
    const char* name;
    // These are all strings, and the rows are filled by position, so keep this order when adding a
    // row: table id, network, extra, level.
    std::string table_id, network, extra, level;
    bool twenty_one;
    // An empty map leaves out the position element. If either coordinate is known, both are
    // written and the missing one is an empty element, as the last row shows.
    std::map<std::string, std::string> location;
    const char* query;
  } rows[] = {
      {"all empty", "", "", "", "", false, {}, "<query xmlns=\"rummy:iq:jointable\"/>"},
      {"everything",
       "77",
       "wifi",
       "x",
       "5",
       true,
       {{"latitude", "1.5"}, {"longitude", "2.5"}},
       "<query xmlns=\"rummy:iq:jointable\"><tableid>77</tableid><Extra>x</Extra><level>5</level>"
       "<tabletype>TwentyOneCards</tabletype><position><latitude>1.5</latitude><longitude>2.5</longitude>"
       "</position><network_type>wifi</network_type></query>"},
      {"latitude only",
       "",
       "",
       "",
       "",
       false,
       {{"latitude", "1"}},
       "<query xmlns=\"rummy:iq:jointable\"><position><latitude>1</latitude><longitude/></position></query>"},
  };
  for (const Row& row : rows) {
    JoinPublicTableTask task;
    task.requestPublicTable(row.table_id, row.location, row.network, row.extra, row.level, row.twenty_one);
    EXPECT_EQ(Golden(task), std::string("<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\">") +
                                row.query + "</iq>")
        << row.name;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The prefix is the class's mangled name as GCC and Clang form it: 12 characters of namespace,
    // then 19 of class name. Renaming either one changes the packet id and breaks this check.
    EXPECT_EQ(task.packet_id().rfind("N12Zuver_Ediriz19JoinPublicTableTaskE", 0), 0u);
  }
}

TEST_F(GameTaskTest, PublicJoinReplies) {
  std::unique_ptr<JoinPublicTableStruct> r(ExtractReply<JoinPublicTableTask>(
      true, "<iq from='T1@game.localhost/x'><query xmlns='rummy:iq:jointable'/></iq>"));
  ASSERT_TRUE(r);
  // The address is normalised on the way in: the capital T becomes lower case and the resource
  // after the slash is dropped.
  EXPECT_EQ(r->table_jid, "t1@game.localhost");
  EXPECT_EQ(ExtractReply<JoinPublicTableTask>(true, "<iq from='t1@game.localhost'/>"), nullptr);
  r.reset(
      ExtractReply<JoinPublicTableTask>(false,
                                        "<iq from='t1@game.localhost'><error xmlns='rummy:iq:jointable'>No seat</error>"
                                        "<query xmlns='rummy:iq:jointable'><buy_chips/></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->error, "No seat");
  EXPECT_TRUE(r->buy_chips);
  // A refusal leaves the table address empty even though the stanza has a sender, so a failed
  // record cannot be used to open a table.
  EXPECT_EQ(r->table_jid, "");
  r.reset(ExtractReply<JoinPublicTableTask>(
      false, "<iq><query xmlns='rummy:iq:jointable'><buy_chip/></query></iq>"));  // the pool's word
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->buy_chips);
  // A refusal without an error element leaves the text empty; no default message is filled in,
  // unlike in the private table request.
  EXPECT_EQ(r->error, "");
  EXPECT_TRUE(r->buttons.empty());
  // The refusal's own buttons, in order; one without a text is left out,
  // a missing link stays empty, and a success never carries any.
  r.reset(ExtractReply<JoinPublicTableTask>(
      false,
      "<iq><error xmlns='rummy:iq:jointable'>Verify your KYC</error><query xmlns='rummy:iq:jointable'>"
      "<btn><btn_text>Verify now</btn_text><btn_link>quandrelo://kyc</btn_link></btn>"
      "<btn><btn_link>quandrelo://nothing</btn_link></btn>"
      "<btn><btn_text>Later</btn_text></btn></query></iq>"));
  ASSERT_TRUE(r);
  ASSERT_EQ(r->buttons.size(), 2u);
  EXPECT_EQ(r->buttons[0].btn_text + "|" + r->buttons[0].btn_link, "Verify now|quandrelo://kyc");
  EXPECT_EQ(r->buttons[1].btn_text + "|" + r->buttons[1].btn_link, "Later|");
  r.reset(ExtractReply<JoinPublicTableTask>(
      true, "<iq from='t1@game.localhost'><query xmlns='rummy:iq:jointable'><btn><btn_text>x</btn_text></btn>"
            "</query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->buttons.empty());
}

TEST_F(GameTaskTest, PoolJoinRequestAndReplies) {
  CreatePoolRummyTableNotifierTask task;
  // Empty strings still produce empty elements here, while the public join leaves them out. Only
  // the position depends on whether there is anything to send.
  task.createPoolRummyTable("", "", "", {}, "");
  EXPECT_EQ(
      Golden(task),
      "<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query xmlns=\"rummy:iq:joinpool\">"
      "<level/><pool_type/><no_of_player/><network_type/></query></iq>");
  CreatePoolRummyTableNotifierTask full;
  // Only the longitude is given, so the latitude goes out as an empty element ahead of it.
  full.createPoolRummyTable("3", "101", "6", {{"longitude", "9"}}, "4g");
  EXPECT_EQ(
      Golden(full),
      "<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query xmlns=\"rummy:iq:joinpool\">"
      "<level>3</level><pool_type>101</pool_type><no_of_player>6</no_of_player><position><latitude/>"
      "<longitude>9</longitude></position><network_type>4g</network_type></query></iq>");

  std::unique_ptr<JoinTournamentStruct> r(ExtractReply<CreatePoolRummyTableNotifierTask>(
      true, "<iq from='p1@game.localhost/r'><query xmlns='rummy:iq:joinpool'><level>7</level></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid, "p1@game.localhost");
  // The level is read from a successful reply only. The refusal below also sends level 7, and the
  // field stays empty there.
  EXPECT_EQ(r->level, "7");
  EXPECT_EQ(ExtractReply<CreatePoolRummyTableNotifierTask>(true, "<iq/>"), nullptr);
  r.reset(ExtractReply<CreatePoolRummyTableNotifierTask>(
      false,
      "<iq><error xmlns='rummy:iq:joinpool'>Low</error><query xmlns='rummy:iq:joinpool'><buy_chip/>"
      "<level>7</level></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->error, "Low");
  EXPECT_TRUE(r->buy_chip);
  EXPECT_EQ(r->level, "");
  // The flag's element is buy_chip for the pool and buy_chips for the public join. Each task
  // ignores the other's spelling, so the two parsers cannot simply be merged.
  r.reset(ExtractReply<CreatePoolRummyTableNotifierTask>(
      false, "<iq><query xmlns='rummy:iq:joinpool'><buy_chips/></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->buy_chip);
}

TEST_F(GameTaskTest, PrivateTableRequestAndReplies) {
  for (bool fast : {false, true}) {  // the flag changes nothing on the wire
    CreatePrivateRummyTableTask task;
    task.createPrivateRummyTable(buzz::Jid("game.localhost"), "10", "500", "6", fast, "");
    EXPECT_EQ(Golden(task),
              "<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
              "xmlns=\"rummy:iq:createtable\"><pointvalue>10</pointvalue><money>500</money><maxplayers>6</maxplayers>"
              "</query></iq>");
  }
  CreatePrivateRummyTableTask extra;
  // Extra is the one optional element: it is left out when empty and otherwise goes between
  // pointvalue and money. The other three are always written, even when empty.
  extra.createPrivateRummyTable(buzz::Jid("game.localhost"), "", "", "", false, "e");
  EXPECT_EQ(Golden(extra),
            "<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"rummy:iq:createtable\"><pointvalue/><Extra>e</Extra><money/><maxplayers/></query></iq>");

  struct Row {
    const char* name;
    bool ok;
    const char* query;
    // Sent in milliseconds and kept as whole seconds, rounded down: 2500 gives 2, 999 gives 0, and
    // text that is no number gives 0 as well.
    int sync;
    // A missing error element brings in the default text, but one that is present and empty is
    // taken as it is. The error sits inside the query here, not beside it as in the public and
    // pool replies.
    const char* error;
  } rows[] = {
      {"2500 ms", true, "<sync_card_groups_time>2500</sync_card_groups_time>", 2, ""},
      {"999 ms", true, "<sync_card_groups_time>999</sync_card_groups_time>", 0, ""},
      {"no number", true, "<sync_card_groups_time>soon</sync_card_groups_time>", 0, ""},
      {"failed, no error", false, "", 0, "Error occured while creating private table. Please try again."},
      {"failed, empty error", false, "<error/>", 0, ""},
      {"failed, error", false, "<error>Busy</error>", 0, "Busy"},
  };
  for (const Row& row : rows) {
    std::unique_ptr<PrivateTableInfoStruct> r(ExtractReply<CreatePrivateRummyTableTask>(
        row.ok, std::string("<iq from='new@game.localhost/r'><query xmlns='rummy:iq:createtable'>") + row.query +
                    "</query></iq>"));
    ASSERT_TRUE(r) << row.name;
    // The address is filled in for failures too, which differs from the public join.
    EXPECT_EQ(r->table_jid, "new@game.localhost") << row.name;
    EXPECT_EQ(r->sync_card_groups_time, row.sync) << row.name;
    EXPECT_EQ(r->error, row.error) << row.name;
  }
  std::unique_ptr<PrivateTableInfoStruct> r(ExtractReply<CreatePrivateRummyTableTask>(
      true,
      "<iq from='new@game.localhost'><query xmlns='rummy:iq:createtable'><pointvalue>10</pointvalue>"
      "<money>500</money><maxplayers>2</maxplayers><index>1</index><fast/></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->pointvalue + "|" + r->money + "|" + r->maxplayers + "|" + r->index, "10|500|2|1");
  // An empty fast element is enough to set the flag.
  EXPECT_TRUE(r->fast);
  // Even a failure needs the query: without it there is no record and so no error text either.
  EXPECT_EQ(ExtractReply<CreatePrivateRummyTableTask>(false, "<iq/>"), nullptr);
}

TEST_F(GameTaskTest, JoinConfirmationAndJoinBack) {
  TableJoinConfirmTask task;
  // The empty point is still written as an empty element, between the table type and the level.
  task.getJoinConfirmationMsg("game.localhost", "Public", "", "2");
  EXPECT_EQ(Golden(task),
            "<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"rummy:iq:tablejoinconfirm\"><tabletype>Public</tabletype><point/><level>2</level></query></iq>");
  std::unique_ptr<TableJoinConfirmStruct> r(ExtractReply<TableJoinConfirmTask>(
      true,
      "<iq><query xmlns='rummy:iq:tablejoinconfirm'><heading>H</heading><msg>M</msg><level>2</level>"
      "<tabletype>Pool</tabletype></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->heading + r->msg + r->level + r->tabletype, "HM2Pool");
  // Success without a query gives a record with empty texts, not null, so a caller has to look at
  // the fields themselves.
  r.reset(ExtractReply<TableJoinConfirmTask>(true, "<iq/>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->heading + r->msg, "");
  EXPECT_EQ(ExtractReply<TableJoinConfirmTask>(false, "<iq><query xmlns='rummy:iq:tablejoinconfirm'/></iq>"), nullptr);

  JoinBackAfterAddCashNotifierTask back;
  back.sendDataToServer("t1@game.localhost");
  EXPECT_EQ(Golden(back),
            "<iq type=\"set\" to=\"t1@game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"rummy:iq:joinbackafteraddcash\"/></iq>");
  // The reply's content does not matter for this task; the outcome alone picks the word. It
  // arrives as an allocated string, which the unique_ptr frees.
  std::unique_ptr<std::string> ok(ExtractReply<JoinBackAfterAddCashNotifierTask>(true, "<iq/>"));
  std::unique_ptr<std::string> failed(ExtractReply<JoinBackAfterAddCashNotifierTask>(false, "<iq/>"));
  EXPECT_EQ(*ok + *failed, "SuccessError");
}

// A whole round through the client: the reply of a join comes from the table.
TEST_F(GameTaskTest, PublicJoinRoundTrip) {
  // Declared ahead of the task because the callback writes to it by reference, so it must still be
  // alive when the reply is handled.
  std::string joined;
  auto* task = new JoinPublicTableTask();
  task->requestPublicTable("", {}, "", "", "1", false);
  // The callback is set before Start, and it owns the record it gets, hence the delete. A failure
  // or a null record leaves a question mark, which would make the final check fail.
  task->callback = [&joined](bool ok, JoinPublicTableStruct* record) {
    joined = ok && record ? record->table_jid : "?";
    delete record;
  };
  // The id is read before the task starts, since the test needs it to address the reply and should
  // not touch the task once it may have finished.
  const std::string id = task->packet_id();
  task->Start();
  EXPECT_NE(Pump().find("<level>1</level>"), std::string::npos);
  // The request went to game.localhost but the answer comes from the new table, so the task has to
  // match it by id and not by sender. That sender, without its resource, is the address the client
  // joins.
  Feed("<iq type='result' id='" + id + "' from='t9@game.localhost/dealer'><query xmlns='rummy:iq:jointable'/></iq>");
  EXPECT_EQ(RunMain(), 1u);
  EXPECT_EQ(joined, "t9@game.localhost");
}

}  // namespace
