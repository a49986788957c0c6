// Seating, starting, standing up, leaving, switching and the tier choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/table/PlayerLeaveTableTask.h"
#include "xmpp/tasks/table/PlayerStandUpTableTask.h"
#include "xmpp/tasks/table/SelectDesiredSeatTask.h"
#include "xmpp/tasks/table/StartGameTask.h"
#include "xmpp/tasks/table/SwitchTableListenerTask.h"
#include "xmpp/tasks/table/SwitchTableTask.h"
#include "xmpp/tasks/table/TableLeaveConfirmationNotifierTask.h"
#include "xmpp/tasks/table/TableSwitchNotifierTask.h"
#include "xmpp/tasks/table/TierSelectionNotifierTask.h"

namespace {

using namespace Zuver_Ediriz;
using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;

// A std::string, so that a literal can be added to it directly with +. The tier request goes to
// another address and cannot use it.
const std::string kIq = "<iq type=\"set\" to=\"t1@game.localhost\" id=\"ID\" xmlns=\"jabber:client\">";
// This serves both as the addressee of the requests and as the address expected back, without the
// "/d" that the replies carry.
const char kT1[] = "t1@game.localhost";

TEST_F(GameTaskTest, SeatingRequestsGolden) {
  SelectDesiredSeatTask seat;
  // The arguments are table, index, latitude, longitude, network type and the join-back flag. The
  // empty longitude still writes its element, and the flag is written as a word even when it is
  // false.
  seat.SelectDesiredSeat(kT1, "2", "1.5", "", "wifi", false);
  EXPECT_EQ(Golden(seat), kIq +
                              "<query xmlns=\"rummy:iq:chooseindex\"><index>2</index><latitude>1.5</latitude>"
                              "<longitude/><network_type>wifi</network_type><join_back_level>false"
                              "</join_back_level></query></iq>");
  SelectDesiredSeatTask back;
  back.SelectDesiredSeat(kT1, "", "", "", "", true);
  // Only the flag is searched for, since the full layout is compared above.
  EXPECT_NE(Golden(back).find("<join_back_level>true</join_back_level>"), std::string::npos);

  StartGameTask start;
  start.StartGame(kT1);
  EXPECT_EQ(Golden(start), kIq + "<query xmlns=\"rummy:iq:start\"/></iq>");

  PlayerStandUpTableTask now;
  // With true the request has no "next" element and the number passed is not sent.
  now.StandUpFromTable(kT1, true, 0);
  EXPECT_EQ(Golden(now), kIq + "<query xmlns=\"rummy:iq:standup\"/></iq>");
  PlayerStandUpTableTask later;
  // The same 0 is sent once the flag is false, so 0 is a real value here and not a sign for
  // "absent".
  later.StandUpFromTable(kT1, false, 0);
  EXPECT_EQ(Golden(later), kIq + "<query xmlns=\"rummy:iq:standup\"><next>0</next></query></iq>");

  PlayerLeaveTableTask leave;
  leave.LeaveTable(kT1, 0);
  // A level of 0 is written out as well, not left off.
  EXPECT_EQ(Golden(leave), kIq + "<query xmlns=\"rummy:iq:leavetable\"><level>0</level></query></iq>");

  TableLeaveConfirmationNotifierTask ask;
  ask.askIfMatchMakingDone(kT1);
  EXPECT_EQ(Golden(ask), kIq + "<query xmlns=\"rummy:iq:leaveconfirm\"/></iq>");
}

TEST_F(GameTaskTest, SwitchingRequestsGolden) {
  // Only the table level is optional: empty, it writes no element. The location and network fields
  // are written even when empty, as the second request shows.
  SwitchTableTask bare;
  bare.switchTable(kT1, "", "1", "2", "4g");
  EXPECT_EQ(Golden(bare), kIq +
                              "<query xmlns=\"rummy:iq:switchtable\"><latitude>1</latitude><longitude>2</longitude>"
                              "<network_type>4g</network_type></query></iq>");
  SwitchTableTask level;
  level.switchTable(kT1, "3", "", "", "");
  EXPECT_EQ(Golden(level), kIq +
                               "<query xmlns=\"rummy:iq:switchtable\"><table_level>3</table_level><latitude/>"
                               "<longitude/><network_type/></query></iq>");
  // This request is addressed to the domain "game.localhost", not to the table, and names the
  // table in its body instead. The tier comes before the table in the argument list.
  TierSelectionNotifierTask tier;
  tier.notifyTierStatus("double_tier", kT1);
  EXPECT_EQ(Golden(tier),
            "<iq type=\"set\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\"><query "
            "xmlns=\"rummy:iq:tierselection\"><tier_data>double_tier</tier_data>"
            "<tableid>t1@game.localhost</tableid></query></iq>");
  TableSwitchNotifierTask notify;
  notify.notifySwitchTable(kT1, "t2");
  EXPECT_EQ(Golden(notify), kIq + "<query xmlns=\"rummy:iq:tableswitch\"><table>t2</table></query></iq>");
  // The packet id starts with the mangled class name, in which 12 and 23 are the lengths of the
  // namespace and class names. Renaming either changes the id. Searching backwards from position 0
  // can match only at the start, so this is a prefix check.
  EXPECT_EQ(notify.packet_id().rfind("N12Zuver_Ediriz23TableSwitchNotifierTaskE", 0), 0u);
}

TEST_F(GameTaskTest, SeatReplies) {
  const std::string q = "<query xmlns='rummy:iq:chooseindex'>";
  std::unique_ptr<SelectDesiredSeatStruct> r(ExtractReply<SelectDesiredSeatTask>(
      true, "<iq from='t1@game.localhost/d'>" + q + "<index>4</index><image_path>p.png</image_path></query></iq>"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->table_jid + "|" + r->index + "|" + r->image_path + "|" + r->error, "t1@game.localhost|4|p.png|");
  EXPECT_EQ(ExtractReply<SelectDesiredSeatTask>(true, "<iq/>"), nullptr);
  // On failure an "error" inside the query is passed over for the fixed text, though the index
  // beside it is still read.
  r.reset(ExtractReply<SelectDesiredSeatTask>(false, "<iq from='t1@game.localhost'>" + q +
                                                         "<index>4</index>"
                                                         "<error>inner</error></query></iq>"));
  EXPECT_EQ(r->error, "Error occured while selecting seat. Please try again.");
  EXPECT_EQ(r->index, "4");
  // An "error" directly under the iq, in the seat namespace, does replace the fixed text. There is
  // no query here, so the index is empty.
  r.reset(ExtractReply<SelectDesiredSeatTask>(
      false, "<iq from='t1@game.localhost'><error xmlns='rummy:iq:chooseindex'>Taken</error></iq>"));
  EXPECT_EQ(r->error, "Taken");
  EXPECT_EQ(r->index, "");
}

TEST_F(GameTaskTest, StartAndLeaveReplies) {
  const std::string from = "<iq from='t1@game.localhost/d'>";
  // The record is a plain string with two meanings: the table address on success, the error text
  // on failure. The caller needs the outcome to tell them apart.
  std::unique_ptr<std::string> s(ExtractReply<StartGameTask>(true, from + "<query xmlns='rummy:iq:start'/></iq>"));
  EXPECT_EQ(*s, kT1);
  EXPECT_EQ(ExtractReply<StartGameTask>(true, from + "</iq>"), nullptr);
  // A failure without a query gives an empty string, not null, unlike the success without one just
  // above.
  s.reset(ExtractReply<StartGameTask>(false, from + "</iq>"));
  EXPECT_EQ(*s, "");
  s.reset(ExtractReply<StartGameTask>(false, from + "<query xmlns='rummy:iq:start'><error>No</error></query></iq>"));
  EXPECT_EQ(*s, "No");

  const std::string lq = "<query xmlns='rummy:iq:leavetable'>";
  s.reset(ExtractReply<PlayerLeaveTableTask>(true, from + lq + "</query></iq>"));
  EXPECT_EQ(*s, kT1);
  EXPECT_EQ(ExtractReply<PlayerLeaveTableTask>(true, from + "</iq>"), nullptr);
  // The inner error wins even though the outer one comes first in the text; the outer one is used
  // when it stands alone.
  s.reset(ExtractReply<PlayerLeaveTableTask>(
      false, from + "<error xmlns='rummy:iq:leavetable'>outer</error>" + lq + "<error>inner</error></query></iq>"));
  EXPECT_EQ(*s, "inner");
  s.reset(ExtractReply<PlayerLeaveTableTask>(false, from + "<error xmlns='rummy:iq:leavetable'>outer</error></iq>"));
  EXPECT_EQ(*s, "outer");
  // With a query but no error in either place there is nothing to report, and the result is null.
  EXPECT_EQ(ExtractReply<PlayerLeaveTableTask>(false, from + lq + "</query></iq>"), nullptr);
}

TEST_F(GameTaskTest, StandUpReplies) {
  const std::string from = "<iq from='t1@game.localhost/d'>";
  const std::string q = "<query xmlns='rummy:iq:standup'>";
  // The absence of "next" means standing up at once, and the number is then 0. With "next" present
  // the flag turns false and the number is read, here 1.
  std::unique_ptr<StandupStruct> r(ExtractReply<PlayerStandUpTableTask>(true, from + q + "</query></iq>"));
  EXPECT_TRUE(r->immediate);
  EXPECT_EQ(r->next, 0);
  r.reset(ExtractReply<PlayerStandUpTableTask>(true, from + q + "<next>1</next></query></iq>"));
  EXPECT_FALSE(r->immediate);
  EXPECT_EQ(r->next, 1);
  EXPECT_EQ(r->table_jid, kT1);
  EXPECT_EQ(ExtractReply<PlayerStandUpTableTask>(true, from + "</iq>"), nullptr);
  // A failure without a query leaves the number at -1, which keeps it apart from the 0 of an
  // immediate success. The error is taken from directly under the iq.
  r.reset(ExtractReply<PlayerStandUpTableTask>(false, from + "<error xmlns='rummy:iq:standup'>E</error></iq>"));
  EXPECT_EQ(r->table_jid, "");
  EXPECT_EQ(r->next, -1);
  EXPECT_EQ(r->error, "E");
  // The error may also sit inside the query, and as the query is there the table address is filled
  // too.
  r.reset(ExtractReply<PlayerStandUpTableTask>(false, from + q + "<error>inner</error></query></iq>"));
  EXPECT_EQ(r->error, "inner");
  EXPECT_EQ(r->table_jid, kT1);
}

TEST_F(GameTaskTest, LeaveConfirmSwitchAndTierReplies) {
  // Only the exact text "true" confirms. "True", "1" and a missing element all read as false.
  struct Row {
    const char* body;
    bool confirm;
  } rows[] = {{"<confirm>true</confirm><msg>Sure?</msg>", true},
              {"<confirm>True</confirm>", false},
              {"<confirm>1</confirm>", false},
              {"", false}};
  for (const Row& row : rows) {
    std::unique_ptr<TableLeaveConfirmInfoStruct> r(ExtractReply<TableLeaveConfirmationNotifierTask>(
        true, std::string("<iq><query xmlns='rummy:iq:leaveconfirm'>") + row.body + "</query></iq>"));
    ASSERT_TRUE(r) << row.body;
    EXPECT_EQ(r->confirm, row.confirm) << row.body;
  }
  // A success without a query gives a default record here, and a failure gives null. The pick
  // replies do the opposite in both cases.
  std::unique_ptr<TableLeaveConfirmInfoStruct> c(ExtractReply<TableLeaveConfirmationNotifierTask>(true, "<iq/>"));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->msg, "");
  EXPECT_EQ(ExtractReply<TableLeaveConfirmationNotifierTask>(false, "<iq/>"), nullptr);

  // These tasks report in one direction: the switch gives nothing on success and an error text on
  // failure, with the fixed text used when the reply carries no error.
  EXPECT_EQ(ExtractReply<SwitchTableTask>(true, "<iq/>"), nullptr);
  std::unique_ptr<std::string> s(ExtractReply<SwitchTableTask>(false, "<iq/>"));
  EXPECT_EQ(*s, "Error occured while switching table. Please try again.");
  s.reset(ExtractReply<SwitchTableTask>(false, "<iq><error xmlns='rummy:iq:switchtable'>Full</error></iq>"));
  EXPECT_EQ(*s, "Full");
  EXPECT_EQ(ExtractReply<TierSelectionNotifierTask>(true, "<iq/>"), nullptr);
}

// The push serves only as a signal: the callback gets a null record, so a handler must not read
// through it.
TEST_F(GameTaskTest, SwitchPushPostsNull) {
  int calls = 0;
  auto* listener = new SwitchTableListenerTask();
  // The counter is captured by reference, so the callback may run only while this test is on the
  // stack.
  listener->callback = [&calls](void* record) {
    EXPECT_EQ(record, nullptr);
    ++calls;
  };
  listener->Start();
  // The output so far is taken out before the push is fed in, and the next Pump is then searched
  // for an answer that repeats the id "s1".
  Pump();
  Feed("<iq type='set' id='s1' from='t1@game.localhost/d'><query xmlns='rummy:iq:broadcast:switchtable'/></iq>");
  EXPECT_NE(Pump().find("id=\"s1\""), std::string::npos);
  // One queued item is expected to run here, and the counter confirms that the callback fired
  // exactly once.
  EXPECT_EQ(RunMain(), 1u);
  EXPECT_EQ(calls, 1);
}

}  // namespace
