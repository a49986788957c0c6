// Facebook invitations and post pushes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xmpp/tasks/platform/FacebookInvitationTask.h"
#include "xmpp/tasks/platform/GameFBPostListenerTask.h"
#include "tests/xmpp/support/GameTaskHarness.h"

namespace {

using buzz::FacebookInvitationTask;
using buzz::GameFBPostListenerTask;
using gametest::GameTaskTest;
using gametest::Golden;

// The common opening of the expected requests. It stops inside "query", so a test appends the
// players, the request id and the closing tags.
const char kHead[] =
    "<iq type=\"get\" to=\"game.localhost\" id=\"ID\" xmlns=\"jabber:client\">"
    "<query xmlns=\"game:iq:facebook:invitation\">";

// The ids become "player" elements in the order given, followed by the request id. An empty list
// is accepted and leaves the request id alone in the "query".
TEST_F(GameTaskTest, FacebookInvitationRequests) {
  struct Row {
    std::vector<std::string> ids;
    const char* players;
  } rows[] = {
      {{"11", "22", "33"}, "<player>11</player><player>22</player><player>33</player>"},
      {{}, ""},
  };
  for (const Row& row : rows) {
    FacebookInvitationTask task;
    EXPECT_EQ(task.SendFacebookInvitation(row.ids, "req9", "game.localhost"), buzz::XMPP_RETURN_OK);
    EXPECT_EQ(Golden(task), std::string(kHead) + row.players + "<requestid>req9</requestid></query></iq>");
  }
  FacebookInvitationTask one;
  // The overload for a single id builds the same request as a list of one.
  one.SendFacebookInvitation("44", "r", "game.localhost");
  EXPECT_EQ(Golden(one), std::string(kHead) + "<player>44</player><requestid>r</requestid></query></iq>");
}

// Error and result both yield the kept request id; the callback tells them
// apart, and nothing is reported before the server answers.
TEST_F(GameTaskTest, FacebookInvitationReplies) {
  for (const char* type : {"result", "error"}) {
    auto* task = new FacebookInvitationTask();
    // The vector type is spelled out so that the list overload is chosen, not the one taking a
    // single id.
    task->SendFacebookInvitation(std::vector<std::string>{"1"}, "req7", "game.localhost");
    std::vector<std::string> got;
    bool got_ok = false;
    task->callback = [&](bool ok, std::string* id) {
      got_ok = ok;
      got.push_back(*id);
      // The callback owns the string it is given.
      delete id;
    };
    const std::string id = task->packet_id();
    task->Start();
    Pump();
    RunMain();
    EXPECT_TRUE(got.empty());
    // The reply names a different request id, "other", on purpose. The callback must still get
    // "req7", which shows that the id comes from the task and not from the reply.
    Feed("<iq type='" + std::string(type) + "' from='game.localhost' id='" + id +
         "'><query xmlns='game:iq:facebook:invitation'><requestid>other</requestid></query></iq>");
    RunMain();
    EXPECT_EQ(got, std::vector<std::string>{"req7"}) << type;
    EXPECT_EQ(got_ok, std::string(type) == "result");
  }
}

// A second invitation after the start is refused before it changes anything: the request id stays
// "r1", so the coming reply is still reported under the id that was sent. DiscoInfoTask differs
// here, as it records the new kind even when it refuses.
TEST_F(GameTaskTest, FacebookInvitationOnceStarted) {
  auto* task = new FacebookInvitationTask();
  task->SendFacebookInvitation("1", "r1", "game.localhost");
  task->Start();
  Pump();
  EXPECT_EQ(task->SendFacebookInvitation("2", "r2", "game.localhost"), buzz::XMPP_RETURN_BADSTATE);
  EXPECT_EQ(task->requestid(), "r1");
}

// A push of either type reaches the callback. The text of "post" is taken from a "set" only: a
// "get" holding "Hello" delivers an empty string and gets no result back. A "set" without "post"
// delivers an empty string too, but is acknowledged.
TEST_F(GameTaskTest, FacebookPostPushes) {
  struct Row {
    const char* type;
    const char* body;
    const char* text;
    bool acknowledged;
  } rows[] = {
      {"set", "<post>Hello</post>", "Hello", true},
      {"set", "", "", true},
      {"get", "<post>Hello</post>", "", false},
  };
  // One listener takes all the pushes in turn, because a push does not finish it as a reply
  // finishes a request task.
  auto* task = new GameFBPostListenerTask();
  std::vector<std::string> got;
  task->callback = [&got](std::string* text) {
    got.push_back(*text);
    delete text;
  };
  task->Start();
  Pump();
  for (const Row& row : rows) {
    got.clear();
    Feed(std::string("<iq type='") + row.type + "' id='f1' from='game.localhost'><query xmlns='game:iq:fbpost'>" +
         row.body + "</query></iq>");
    // The answer is collected before the callback runs, so acknowledging does not wait for the
    // main thread.
    const std::string out = Pump();
    RunMain();
    EXPECT_EQ(got, std::vector<std::string>{row.text}) << row.type << row.body;
    EXPECT_EQ(out.find("type=\"result\"") != std::string::npos, row.acknowledged) << row.type << row.body;
  }
}

}  // namespace
