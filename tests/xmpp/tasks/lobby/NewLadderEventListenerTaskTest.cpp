// Tournament notices, standings and ladders: MTTNotificationListenerTask, MttReminderListenerTask,
// MTTReminderSetNotifierTask, MTTLeaderBoardNotifierTask, RummyTournamentInfoListenerTask,
// NewLadderEventListenerTask, WinnerPopupListenerTask, LeaderPlayerListenerTask.
#include "xmpp/tasks/lobby/NewLadderEventListenerTask.h"

#include <gtest/gtest.h>

#include "xmpp/tasks/lobby/LeaderPlayerListenerTask.h"
#include "tests/xmpp/support/LobbyTestUtil.h"
#include "xmpp/tasks/lobby/MTTLeaderBoardNotifierTask.h"
#include "xmpp/tasks/lobby/MTTNotificationListenerTask.h"
#include "xmpp/tasks/lobby/MTTReminderSetNotifierTask.h"
#include "xmpp/tasks/lobby/MttReminderListenerTask.h"
#include "xmpp/tasks/lobby/RummyTournamentInfoListenerTask.h"
#include "xmpp/tasks/lobby/WinnerPopupListenerTask.h"

namespace Zuver_Ediriz {
namespace {

using lobbytest::ParsePush;
using lobbytest::ParseReply;

// Tests that build requests, use the clock or feed a session run on this fixture; the parse tests
// that need none of these are in TournamentNoticeParse.
class TournamentNoticeTest : public gametest::GameTaskTest {};

TEST_F(TournamentNoticeTest, Requests) {
  MTTReminderSetNotifierTask reminder;
  reminder.sendMttIdToServer(gametest::kServiceDomain, "m3");
  EXPECT_EQ(reminder.packet_id().rfind("N12Zuver_Ediriz26MTTReminderSetNotifierTaskE", 0), 0u);
  const buzz::XmlElement* q = lobbytest::QueryOf(reminder.packet());
  // The check is fatal because the query is dereferenced right after it.
  ASSERT_TRUE(q);
  EXPECT_EQ(q->Name(), buzz::QName("rummy:iq:devicereminderset", "query"));
  EXPECT_EQ(q->FirstElement()->BodyText(), "m3");
  EXPECT_EQ(q->FirstElement()->Name().LocalPart(), "mtt_id");

  MTTLeaderBoardNotifierTask board;
  board.sendLeaderInfoToServer(gametest::kServiceDomain, "ev", "tb");
  EXPECT_EQ(board.packet_id().rfind("N12Zuver_Ediriz26MTTLeaderBoardNotifierTaskE", 0), 0u);
  const buzz::XmlElement* bq = lobbytest::QueryOf(board.packet());
  // The conditions are evaluated from left to right, so each pointer is known to be set before the
  // next step uses it. The lines below rely on both children being there.
  ASSERT_TRUE(bq && bq->FirstElement() && bq->FirstElement()->NextElement());
  EXPECT_EQ(bq->FirstElement()->Name().LocalPart(), "eventId");
  EXPECT_EQ(bq->FirstElement()->BodyText(), "ev");
  EXPECT_EQ(bq->FirstElement()->NextElement()->Name().LocalPart(), "tableId");
  EXPECT_EQ(bq->FirstElement()->NextElement()->BodyText(), "tb");
}

TEST_F(TournamentNoticeTest, TournamentInfoDeadlines) {
  struct Case {
    const char* body;
    const char* timeout;
    // The timeout is in milliseconds and the deadline in seconds on the clock, with fractions
    // kept: 1500 gives kNow + 1.5. A missing or non-numeric timeout gives a deadline of kNow,
    // already due, while the timeout text is stored as received.
    double deadline;
  } cases[] = {
      {"<timeout>90000</timeout>", "90000", gametest::kNow + 90},
      {"", "", gametest::kNow},
      {"<timeout>soon</timeout>", "soon", gametest::kNow},
      {"<timeout>1500</timeout>", "1500", gametest::kNow + 1.5},
  };
  for (const Case& c : cases) {
    // The stanza is built by hand so that it can carry a sender with a resource, which the table
    // address must lose.
    auto iq = lobbytest::Iq(RummyTournamentInfoListenerTask::kNamespace,
                            std::string("<message>m</message><current_cpp>2</current_cpp>") + c.body, "set",
                            "t4@game.localhost/r");
    std::unique_ptr<TournamentInfoStruct> info(RummyTournamentInfoListenerTask::Parse(iq.get()));
    EXPECT_EQ(info->timeout, c.timeout);
    EXPECT_DOUBLE_EQ(info->timeout_deadline, c.deadline) << c.body;
    EXPECT_EQ(info->table_jid, "t4@game.localhost");
    EXPECT_EQ(info->message, "m");
    EXPECT_EQ(info->current_cpp, "2");
  }
}

TEST_F(TournamentNoticeTest, LadderWidgets) {
  auto list = ParsePush<NewLadderEventListenerTask>(
      "<widinfo><wid>7</wid><timerid>t</timerid><text>x</text><click>go</click><timer>60</timer>"
      "<subwid text='a'>one</subwid><subwid text='b'>one</subwid><subwid>two</subwid></widinfo><widinfo/>");
  ASSERT_EQ(list->widgets.size(), 2u);
  const updatedInfoOfWidget& w = list->widgets[0];
  EXPECT_EQ(w.wid, "7");
  EXPECT_EQ(w.timerid, "t");
  EXPECT_EQ(w.text, "x");
  EXPECT_EQ(w.click, "go");
  // This timer is in seconds, so 60 gives kNow + 60. The timeout of
  // RummyTournamentInfoListenerTask is in milliseconds; the two must not share a conversion.
  EXPECT_DOUBLE_EQ(w.timer_deadline, gametest::kNow + 60);
  // The map key is the body of subwid and the value is its text attribute. The second "one"
  // overwrites the first, leaving "b", and the entry "two" is dropped because it has no text
  // attribute.
  EXPECT_EQ(w.subwid_texts, (std::map<std::string, std::string>{{"one", "b"}}));
  // An empty widinfo still takes a place in the list. Its wid and timerid fall back to "-1", and
  // without a timer the deadline stays 0 instead of being set to the current time.
  EXPECT_EQ(list->widgets[1].wid, "-1");
  EXPECT_EQ(list->widgets[1].timerid, "-1");
  EXPECT_EQ(list->widgets[1].timer_deadline, 0.0);
  auto empty = ParsePush<NewLadderEventListenerTask>("");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->widgets.empty());
}

TEST_F(TournamentNoticeTest, LeaderPushIsTakenFromATableAndAnswered) {
  auto* task = new LeaderPlayerListenerTask();
  std::unique_ptr<LeaderPlayerListenerStruct> got;
  // The callback takes over the raw record, so it is handed straight to a unique_ptr.
  task->callback = [&got](LeaderPlayerListenerStruct* leader) { got.reset(leader); };
  task->Start();
  Pump();
  Feed("<iq type='set' id='l1' from='t9@game.localhost/x'><query xmlns='rummy:iq:broadcast:leader'>"
       "<player>p2</player></query></iq>");
  // Pump returns the text the session sent. The result stanza is already there before RunMain, so
  // the answer does not wait for the callback.
  auto answer = gametest::Parse(Pump());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Attr(buzz::QN_TYPE), "result");
  // The callback has to run on the main queue before got holds anything.
  ASSERT_EQ(RunMain(), 1u);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->table_jid, "t9@game.localhost");
  EXPECT_EQ(got->player, "p2");
}

TEST(TournamentNoticeParse, Notices) {
  struct Case {
    const char* timeout;
    // The text is read as a floating-point number: leading spaces and exponents are accepted, so "
    // 3e1" gives 30, and a negative value is kept. Words and empty text give 0. No clock time is
    // added, so this test needs no fixture.
    double expected;
  } cases[] = {{"2.5", 2.5}, {"word", 0}, {" 3e1", 30}, {"-1", -1}, {"", 0}};
  for (const Case& c : cases) {
    auto notice = ParsePush<MTTNotificationListenerTask>(std::string("<timeout>") + c.timeout + "</timeout>");
    EXPECT_DOUBLE_EQ(notice->timeout, c.expected) << c.timeout;
  }
  auto notice = ParsePush<MTTNotificationListenerTask>(
      "<msg>m</msg><type>mtt_notification</type><action_url>a</action_url><header>h</header>");
  EXPECT_EQ(notice->msg, "m");
  EXPECT_EQ(notice->type, "mtt_notification");
  EXPECT_EQ(notice->action_url, "a");
  EXPECT_EQ(notice->header, "h");
  EXPECT_EQ(notice->timeout, 0.0);

  // Each element carries a different text, so a parser that mixed up two fields would fail. Alarm
  // and start time are kept as plain text.
  auto reg = ParsePush<MttReminderListenerTask>(
      "<alarm>1</alarm><mtt_id>i</mtt_id><mtt_name>n</mtt_name><max_prize>p</max_prize>"
      "<mtt_start_time>12:00</mtt_start_time><header_msg>h</header_msg><deeplink>d</deeplink>");
  EXPECT_EQ(reg->alarm, "1");
  EXPECT_EQ(reg->mtt_id, "i");
  EXPECT_EQ(reg->mtt_name, "n");
  EXPECT_EQ(reg->max_prize, "p");
  EXPECT_EQ(reg->mtt_start_time, "12:00");
  EXPECT_EQ(reg->header_msg, "h");
  EXPECT_EQ(reg->deeplink, "d");

  EXPECT_EQ(ParsePush<WinnerPopupListenerTask>("<url>https://w</url>")->url, "https://w");
  EXPECT_EQ(ParsePush<WinnerPopupListenerTask>("")->url, "");
  // Setting a reminder reports nothing back, so both success and failure give null.
  EXPECT_EQ(ParseReply<MTTReminderSetNotifierTask>("", true), nullptr);
  EXPECT_EQ(ParseReply<MTTReminderSetNotifierTask>("", false), nullptr);
}

TEST(TournamentNoticeParse, MttLeaderboards) {
  // The rows stand directly under the query beside total_users and keep their document order. A
  // row with only a rank still counts as a player.
  auto board = ParseReply<MTTLeaderBoardNotifierTask>(
      "<total_users>30</total_users><leaderboard><rank>1</rank><id>a</id><name>A</name><chips>9</chips>"
      "</leaderboard><leaderboard><rank>2</rank></leaderboard><leaderboard><rank>3</rank></leaderboard>");
  ASSERT_EQ(board->players.size(), 3u);
  EXPECT_EQ(board->total_users, "30");
  EXPECT_EQ(board->players[0].chips, "9");
  EXPECT_EQ(board->players[2].rank, "3");
  MttLeaderBoardInfoStruct copy(board.get());
  // The source is destroyed before the copy is read, so the copy must hold its own rows and not
  // refer to those of the source.
  board.reset();
  EXPECT_EQ(copy.players[0].name, "A");
  // Success without a query gives an empty board and no error, so callers get a record and not
  // null.
  auto bare = gametest::Parse("<iq type='result'/>");
  std::unique_ptr<MttLeaderBoardInfoStruct> empty(MTTLeaderBoardNotifierTask::Parse(true, bare.get()));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->players.empty());
  EXPECT_EQ(empty->error, "");
  auto err = gametest::Parse("<iq type='error'><error xmlns='rummy:iq:mttleaderboard'>Late</error></iq>");
  EXPECT_EQ(std::unique_ptr<MttLeaderBoardInfoStruct>(MTTLeaderBoardNotifierTask::Parse(false, err.get()))->error,
            "Late");
  // A failure with a query but no error element gets the default text. The rows are not read on
  // failure, so the player list checked next is empty although a leaderboard element is present.
  EXPECT_EQ(ParseReply<MTTLeaderBoardNotifierTask>("<leaderboard/>", false)->error,
            "Some error occured. Please try after some time.");
  EXPECT_TRUE(ParseReply<MTTLeaderBoardNotifierTask>("<leaderboard/>", false)->players.empty());
}

}  // namespace
}  // namespace Zuver_Ediriz
