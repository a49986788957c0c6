// The active-table check and the rejoin request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xmpp/tasks/platform/CheckActiveGameTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/platform/JoinActiveGameTask.h"

namespace {

using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;
using talk_common::ActiveGameCheckStruct;
using talk_common::CheckActiveGameTask;
using talk_common::JoinActiveGameStruct;
using talk_common::JoinActiveGameTask;

// Both requests are built and printed without being started, so nothing goes out. The expected
// text has ID where the generated packet id stands. The check sends an empty "query", while the
// rejoin goes to the table's own address and carries the player's answer as the text of "choice".
TEST_F(GameTaskTest, ActiveTableRequests) {
  CheckActiveGameTask check;
  const buzz::XmlElement* made = check.GetActiveTable(buzz::Jid("game.localhost"));
  // Compared by address: the returned element is the task's own packet, not a copy of it.
  EXPECT_EQ(made, check.packet());
  EXPECT_EQ(Golden(check), "<iq type=\"get\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\">"
                           "<query xmlns=\"game:iq:activetable\"/></iq>");
  JoinActiveGameTask join;
  join.JoinActiveTable(buzz::Jid("t1@game.localhost"), "yes");
  EXPECT_EQ(Golden(join), "<iq type=\"get\" to=\"t1@game.localhost\" id=\"ID\" xmlns=\"jabber:client\">"
                          "<query xmlns=\"game:iq:joinactivetable\"><choice>yes</choice></query></iq>");
}

// The ok flag decides which child of "query" is read. With ok true an "error" is ignored, and with
// ok false a "table" is ignored even when it holds a good address. A reply with no "query" still
// gives a record, with its strings empty.
TEST_F(GameTaskTest, ActiveTableReplies) {
  struct Row {
    bool ok;
    const char* body;
    const char* table;
    // Taken from an "error" inside "query"; one placed directly under "iq" leaves this empty, as
    // the last row shows.
    const char* error;
    // The raw text of the element that was read: "table" when ok, "error" otherwise. It keeps what
    // cannot be a table address: "Tables shuffling" gives an empty table but a full bodyText.
    const char* bodyText;
  } rows[] = {
      {true, "<query xmlns='game:iq:activetable'><table>t1@game.localhost/d</table></query>", "t1@game.localhost/d",
       "", "t1@game.localhost/d"},
      {true, "<query xmlns='game:iq:activetable'><table/></query>", "", "", ""},
      {true, "<query xmlns='game:iq:activetable'><table>Tables shuffling</table></query>", "", "",
       "Tables shuffling"},
      {true, "<query xmlns='game:iq:activetable'><error>x</error></query>", "", "", ""},
      {true, "", "", "", ""},
      {false, "<query xmlns='game:iq:activetable'><error>none</error><table>t1@g</table></query>", "", "none",
       "none"},
      {false, "<error>under iq</error>", "", "", ""},
  };
  for (const Row& row : rows) {
    const std::string xml = std::string("<iq from='game.localhost'>") + row.body + "</iq>";
    std::unique_ptr<ActiveGameCheckStruct> r(ExtractReply<CheckActiveGameTask>(row.ok, xml));
    ASSERT_TRUE(r) << xml;
    EXPECT_EQ(r->table.Str(), row.table) << xml;
    EXPECT_EQ(r->error, row.error) << xml;
    EXPECT_EQ(r->bodyText, row.bodyText) << xml;
  }
}

// Here "choice" is read whether or not the reply is ok, but "error" counts only when ok is false
// and it stands directly under "iq". An error inside "query" is passed over, so the second row
// yields choice "no" and no error.
TEST_F(GameTaskTest, RejoinReplies) {
  struct Row {
    bool ok;
    const char* body;
    const char* choice;
    const char* error;
  } rows[] = {
      {true, "<query xmlns='game:iq:joinactivetable'><choice>yes</choice></query>", "yes", ""},
      {false, "<query xmlns='game:iq:joinactivetable'><choice>no</choice><error>inside</error></query>", "no", ""},
      {false, "<error xmlns='game:iq:joinactivetable'>gone</error>", "", "gone"},
      {true, "<error xmlns='game:iq:joinactivetable'>gone</error>", "", ""},
      {false, "", "", ""},
  };
  for (const Row& row : rows) {
    const std::string xml = std::string("<iq from='t1@game.localhost/dealer'>") + row.body + "</iq>";
    std::unique_ptr<JoinActiveGameStruct> r(ExtractReply<JoinActiveGameTask>(row.ok, xml));
    ASSERT_TRUE(r) << xml;
    EXPECT_EQ(r->from.Str(), "t1@game.localhost") << xml;
    EXPECT_EQ(r->choice, row.choice) << xml;
    EXPECT_EQ(r->error, row.error) << xml;
  }
}

// No reply in 30 s: no callback, and the time-out is reported.
TEST_F(GameTaskTest, ActiveTableTimeout) {
  std::string reported;
  buzz::GameTaskHooks::SetTimeoutReporter([&reported](buzz::XmppTask*, const std::string& name) { reported = name; });
  auto* task = new CheckActiveGameTask();
  task->GetActiveTable(buzz::Jid("game.localhost"));
  int calls = 0;
  task->callback = [&calls](bool, ActiveGameCheckStruct* r) {
    ++calls;
    // The callback receives ownership of the record, so it has to free it.
    delete r;
  };
  task->Start();
  Pump();
  // One second past the 30 s limit. Moving the clock does nothing by itself; PollTasks makes the
  // runner look for overdue tasks.
  clocks_.advanceMs(31000);
  runner_.PollTasks();
  Pump();
  // Runs callbacks waiting for the main thread, so a count of 0 means none was queued, not that
  // one is still to come.
  RunMain();
  EXPECT_EQ(calls, 0);
  EXPECT_NE(reported.find("CheckActiveGameTask"), std::string::npos);
}

}  // namespace
