// Blocking and unblocking a player's table chat.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xmpp/tasks/platform/GameChatActionsTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"

namespace {

using gametest::ExtractReply;
using gametest::GameTaskTest;
using gametest::Golden;
using talk_common::GameChatActionsTask;

// The action turns into an empty element of the same name, but only for "block" and "unblock". Any
// other tried here, "mute" or an empty string, is left out without an error, and the request then
// names the player alone.
TEST_F(GameTaskTest, ChatActionRequests) {
  struct Row {
    const char* action;
    const char* tail;
  } rows[] = {{"block", "<block/>"}, {"unblock", "<unblock/>"}, {"mute", ""}, {"", ""}};
  for (const Row& row : rows) {
    GameChatActionsTask task;
    task.performChatActionFor("t1@game.localhost", "bob@localhost", row.action);
    EXPECT_EQ(Golden(task), std::string("<iq type=\"set\" to=\"t1@game.localhost\" id=\"ID\" xmlns=\"jabber:client\">"
                                        "<query xmlns=\"game:iq:chatactions\"><playerid>bob@localhost</playerid>") +
                                row.tail + "</query></iq>")
        << row.action;
  }
}

// With ok true the player and the action come from "query"; with ok false both stay empty even
// when the reply repeats them. The sender is filled in either way.
TEST_F(GameTaskTest, ChatActionReplies) {
  struct Row {
    bool ok;
    const char* body;  // null: no "query"
    const char* playerid;
    // When both elements are present "unblock" wins, whichever comes first.
    const char* action;
  } rows[] = {
      {true, "<playerid>bob</playerid><block/>", "bob", "block"},
      {true, "<playerid>bob</playerid><block/><unblock/>", "bob", "unblock"},
      {true, "<unblock/><block/>", "", "unblock"},
      {true, "<playerid/>", "", ""},
      {true, nullptr, "", ""},
      {false, "<playerid>bob</playerid><block/>", "", ""},
  };
  for (const Row& row : rows) {
    std::string xml = "<iq from='t1@game.localhost/dealer'>";
    // The null test is needed before joining, because adding a null char pointer to a std::string
    // is undefined.
    if (row.body) xml += std::string("<query xmlns='game:iq:chatactions'>") + row.body + "</query>";
    xml += "</iq>";
    std::unique_ptr<GameChatActionStruct> r(ExtractReply<GameChatActionsTask>(row.ok, xml));
    ASSERT_TRUE(r) << xml;
    // The resource "/dealer" is cut off.
    EXPECT_EQ(r->from, "t1@game.localhost") << xml;
    EXPECT_EQ(r->playerid, row.playerid) << xml;
    EXPECT_EQ(r->action, row.action) << xml;
    EXPECT_EQ(r->error, "") << xml;
  }
}

// A reply is taken only from the table the request went to (or the service).
TEST_F(GameTaskTest, ChatActionReplyFromAnotherSenderIsDropped) {
  auto* task = new GameChatActionsTask();
  task->performChatActionFor("t1@game.localhost", "bob", "block");
  std::vector<std::string> from;
  task->callback = [&from](bool, GameChatActionStruct* r) {
    from.push_back(r->from);
    delete r;
  };
  // Copied before the start, so the replies can be made up without touching the task again.
  const std::string id = task->packet_id();
  task->Start();
  Pump();
  // Carries the right id, so only the sender can be the reason for dropping it.
  Feed("<iq type='result' from='evil@elsewhere.test' id='" + id + "'/>");
  // The request went to the bare table address and the reply comes from "/d" under it; the
  // resource does not stand in the way of a match.
  Feed("<iq type='result' from='t1@game.localhost/d' id='" + id + "'/>");
  RunMain();
  // One entry shows both that the stranger was ignored and that the task went on waiting for the
  // table.
  EXPECT_EQ(from, std::vector<std::string>{"t1@game.localhost"});
}

}  // namespace
