// The game task templates: ids and shared counters, reply matching, the
// time-out, disconnects, push answering and dispatch order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/xmpp/support/GameTaskHarness.h"
#include "xmpp/tasks/XmppListenerTask.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace tpl {

// Drives small request and listener tasks through the harness client and checks which stanzas
// reach a callback and what the client writes back. A request is built first, which gives it its
// id, and goes out only after Start and Pump. Feed then hands the client a stanza as if the server
// had sent it, and RunMain runs the functions queued for the main thread. Callbacks travel through
// that queue, so a test must call RunMain before it looks at their effects. Records are heap
// objects that belong to the callback, which is why the callbacks here delete them.
const buzz::QName kPingQuery("test:iq:ping", "query");

// Two request classes over one payload type share one counter.
class PingTask : public buzz::XmppNotifierTask<std::string> {
 public:
  // This only builds the packet, and nothing is written until Start. MakePacket assigns the id, so
  // packet_id() can be read straight after this call. The packet takes ownership of the new query
  // element.
  void SendPing(const buzz::Jid& to) { MakePacket("set", to)->AddElement(new buzz::XmlElement(kPingQuery, true)); }

 protected:
  // The text depends on the ok flag alone, so a test can tell a result ("ok") from an error
  // ("failed") by the record itself. The caller receives a fresh heap string that somebody must
  // delete.
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement*) override {
    return new std::string(ok ? "ok" : "failed");
  }
};
// The payload type is inherited and so is its counter; only the class name in the id differs.
class OtherPingTask : public PingTask {};
class VoidTask : public buzz::XmppNotifierTask<void> {
 protected:
  // A void payload has no record to hand over. The test below only builds packets with this task
  // and never starts it.
  void* ExtractFromPacket(bool, const buzz::XmlElement*) override { return nullptr; }
};
class PingListenerTask : public buzz::XmppListenerTask<std::string> {
 public:
  PingListenerTask() : XmppListenerTask(kPingQuery) {}

 protected:
  // The push's id is copied into the record so that a test can see which push arrived. A push
  // without an id gives an empty string.
  std::string* ExtractFromPacket(const buzz::XmlElement* push) override {
    return new std::string(push->Attr(buzz::QN_ID));
  }
};

}  // namespace tpl

namespace {

using gametest::GameTaskTest;
using tpl::OtherPingTask;
using tpl::PingListenerTask;
using tpl::PingTask;

// An empty sender leaves the from attribute out altogether, which is a different case from an
// attribute with an empty value.
std::string Reply(const std::string& id, const std::string& from, const std::string& type) {
  std::string from_attr = from.empty() ? "" : " from='" + from + "'";
  return "<iq type='" + type + "' id='" + id + "'" + from_attr + "/>";
}

TEST_F(GameTaskTest, IdsAreClassNamePlusASharedCounter) {
  PingTask first;
  OtherPingTask second;
  tpl::VoidTask third;
  first.SendPing(buzz::Jid("t@game.localhost"));
  // The id starts with the class's mangled type name, where 3 and 8 are the lengths of "tpl" and
  // "PingTask". The number is read rather than assumed, because other tests in the same process
  // may already have advanced the counter.
  const int base = std::stoi(first.packet_id().substr(std::string("N3tpl8PingTaskE").size()));
  EXPECT_EQ(first.packet_id(), "N3tpl8PingTaskE" + std::to_string(base));
  second.SendPing(buzz::Jid("t@game.localhost"));
  EXPECT_EQ(second.packet_id(), "N3tpl13OtherPingTaskE" + std::to_string(base + 1));
  third.MakePacket("set", buzz::Jid());
  const std::string void_id = third.packet_id();
  ASSERT_EQ(void_id.rfind("N3tpl8VoidTaskE", 0), 0u);
  third.MakePacket("set", buzz::Jid());  // a counter of its own, shared only by void payloads
  // 15 is the length of "N3tpl8VoidTaskE", so substr leaves only the number. A second MakePacket
  // on the same task takes a new id.
  EXPECT_EQ(third.packet_id(), "N3tpl8VoidTaskE" + std::to_string(std::stoi(void_id.substr(15)) + 1));
  PingTask fourth;
  fourth.SendPing(buzz::Jid("t@game.localhost"));
  // The two void packets made in between did not move the string counter: first took base, second
  // base + 1 and this one base + 2.
  EXPECT_EQ(fourth.packet_id(), "N3tpl8PingTaskE" + std::to_string(base + 2));
  EXPECT_EQ(first.packet()->Attr(buzz::QN_TYPE), "set");
  EXPECT_EQ(first.packet()->Attr(buzz::QN_TO), "t@game.localhost");
  // An empty Jid produces no addressee attribute at all.
  EXPECT_FALSE(third.packet()->HasAttr(buzz::QN_TO));
}

// Which replies a request takes: its id, type result or error, and from its
// addressee or the game service's domain.
TEST_F(GameTaskTest, ReplyMatching) {
  struct Row {
    const char* name;
    const char* from;
    bool right_id;
    const char* type;
    bool taken;
    // Only looked at when taken is true; it is the flag the callback must receive.
    bool ok;
  } rows[] = {
      {"result from the table", "t1@game.localhost/x", true, "result", true, true},
      {"error from the table", "t1@game.localhost", true, "error", true, false},
      {"another table answers", "t2@game.localhost", true, "result", true, true},
      {"the service itself", "game.localhost", true, "result", true, true},
      {"wrong id", "t1@game.localhost", false, "result", false, false},
      {"stranger", "eve@evil.test", true, "result", false, false},
      {"other user of our server", "eve@localhost", true, "result", false, false},
      {"no sender", "", true, "result", false, false},
      {"a set is no reply", "t1@game.localhost", true, "set", false, false},
  };
  for (const Row& row : rows) {
    std::vector<std::string> got;
    auto* task = new PingTask();
    task->SendPing(buzz::Jid("t1@game.localhost"));
    task->callback = [&got](bool ok, std::string* record) {
      got.push_back(std::string(ok ? "T:" : "F:") + *record);
      delete record;
    };
    const std::string id = task->packet_id();
    task->Start();
    // The client writes attributes in double quotes, while the stanzas fed in here use single
    // quotes. The search has to follow the client's form.
    EXPECT_NE(Pump().find("id=\"" + id + "\""), std::string::npos) << row.name;
    // Appending a digit keeps the real id as a prefix (E4 becomes E49), so matching on the prefix
    // alone would wrongly take this reply.
    Feed(Reply(row.right_id ? id : id + "9", row.from, row.type));
    Pump();  // a set/get nobody takes is answered by the engine
    RunMain();
    if (row.taken) {
      ASSERT_EQ(got.size(), 1u) << row.name;
      EXPECT_EQ(got[0], row.ok ? "T:ok" : "F:failed") << row.name;
      // The first reply ended the task, so the same id no longer has a taker and nothing is
      // queued.
      Feed(Reply(id, row.from, row.type));  // a second reply finds nobody
      EXPECT_EQ(RunMain(), 0u) << row.name;
    } else {
      EXPECT_TRUE(got.empty()) << row.name;
      // An untaken reply leaves the request waiting. It is ended here because its callback refers
      // to got, which goes out of scope with this row.
      task->Abort();
      Pump();
    }
  }
}

TEST_F(GameTaskTest, TimeOutReportsTheTaskAndNeverCallsBack) {
  std::vector<std::string> reported;
  buzz::GameTaskHooks::SetTimeoutReporter(
      [&reported](buzz::XmppTask*, const std::string& name) { reported.push_back(name); });
  bool called = false;
  auto* task = new PingTask();
  task->SendPing(buzz::Jid("t1@game.localhost"));
  task->callback = [&called](bool, std::string* record) {
    called = true;
    delete record;
  };
  const std::string id = task->packet_id();
  task->Start();
  Pump();
  // The limit is 30000 ms after Start: at 29999 nothing is reported, and one more millisecond
  // triggers it. Moving the clock is not enough, as the runner has to be polled to notice.
  clocks_.advanceMs(29999);
  runner_.PollTasks();
  Pump();
  EXPECT_TRUE(reported.empty());
  clocks_.advanceMs(1);
  runner_.PollTasks();
  Pump();
  // The reporter receives the bare type name without the counter, so time-outs of one class share
  // one name.
  EXPECT_EQ(reported, std::vector<std::string>{"N3tpl8PingTaskE"});
  Feed(Reply(id, "t1@game.localhost", "result"));  // too late: dropped
  RunMain();
  EXPECT_FALSE(called);
}

TEST_F(GameTaskTest, DisconnectEndsARequestWithoutCallback) {
  bool called = false;
  auto* task = new PingTask();
  task->SendPing(buzz::Jid("t1@game.localhost"));
  task->callback = [&called](bool, std::string* record) {
    called = true;
    delete record;
  };
  task->Start();
  Pump();
  // Closing the connection ends the request silently. The callback is not even called with false,
  // so a caller cannot rely on it for clean-up.
  client_->engine()->ConnectionClosed(0);
  Pump();
  RunMain();
  EXPECT_FALSE(called);
}

TEST_F(GameTaskTest, SendFailureEndsWithoutCallback) {
  client_->engine()->ConnectionClosed(0);
  Pump();
  bool called = false;
  auto* task = new PingTask();
  task->SendPing(buzz::Jid("t1@game.localhost"));
  task->callback = [&called](bool, std::string* record) {
    called = true;
    delete record;
  };
  task->Start();
  Pump();
  RunMain();
  EXPECT_FALSE(called);
}

TEST_F(GameTaskTest, ATaskMadeWithoutAClientIsInert) {
  // The parent must be cleared before the task is constructed. With no runner to own it, the task
  // can live on the stack here, unlike the started tasks in the other tests.
  buzz::GameTaskHooks::SetParent(nullptr);
  bool called = false;
  {
    PingTask task;  // a detached parent stands in; nothing crashes
    task.SendPing(buzz::Jid("t1@game.localhost"));
    task.callback = [&called](bool, std::string* record) {
      called = true;
      delete record;
    };
    task.Start();  // no runner: refused
    EXPECT_EQ(task.GetClient(), nullptr);
  }
  EXPECT_EQ(Pump(), "");
  RunMain();
  EXPECT_FALSE(called);
}

TEST_F(GameTaskTest, ACallbackLessReplyFreesItsRecord) {
  auto* task = new PingTask();  // ASan reports the record if it leaked
  task->SendPing(buzz::Jid("t1@game.localhost"));
  const std::string id = task->packet_id();
  task->Start();
  Pump();
  Feed(Reply(id, "t1@game.localhost", "result"));
  // Zero means that no function was queued at all when there is no callback to call.
  EXPECT_EQ(RunMain(), 0u);
}

// Pushes: only "set" and "get" are taken; only "set" is answered; wrong
// namespaces and strangers are left to the engine.
TEST_F(GameTaskTest, PushesAreTakenAndAnswered) {
  std::vector<std::string> got;
  // One listener serves all the rows: unlike a request, it stays registered after it has taken a
  // stanza.
  auto* listener = new PingListenerTask();
  listener->callback = [&got](std::string* id) {
    got.push_back(*id);
    delete id;
  };
  listener->Start();
  Pump();
  struct Row {
    const char* name;
    std::string push;
    bool taken;
    // Empty means nothing may be written. Otherwise it is a part of the expected output; the rows
    // with type="error" are sets that no task took, which the engine refuses.
    std::string answer;  // what the client writes back
  } rows[] = {
      {"set from a table", "<iq type='set' id='p1' from='t1@game.localhost/r'><query xmlns='test:iq:ping'/></iq>", true,
       "<iq type=\"result\" to=\"t1@game.localhost/r\" id=\"p1\"/>"},
      {"get is not answered", "<iq type='get' id='p2' from='game.localhost'><query xmlns='test:iq:ping'/></iq>", true,
       ""},
      {"from our server, query not first", "<iq type='set' id='p3'><x xmlns='y'/><query xmlns='test:iq:ping'/></iq>",
       true, "<iq type=\"result\" id=\"p3\"/>"},
      {"a result is no push", "<iq type='result' id='p4' from='game.localhost'><query xmlns='test:iq:ping'/></iq>",
       false, ""},
      {"other namespace", "<iq type='set' id='p5' from='game.localhost'><query xmlns='test:iq:pong'/></iq>", false,
       "type=\"error\""},
      {"stranger", "<iq type='set' id='p6' from='eve@evil.test'><query xmlns='test:iq:ping'/></iq>", false,
       "type=\"error\""},
      {"our server by name", "<iq type='set' id='p7' from='localhost'><query xmlns='test:iq:ping'/></iq>", true,
       "<iq type=\"result\" to=\"localhost\" id=\"p7\"/>"},
      // Another player on our server is not the server: a forged broadcast.
      {"a user of our server", "<iq type='set' id='p8' from='mallory@localhost/r'><query xmlns='test:iq:ping'/></iq>",
       false, "type=\"error\""},
      {"our server with a resource", "<iq type='set' id='p9' from='localhost/x'><query xmlns='test:iq:ping'/></iq>",
       false, "type=\"error\""},

      // Every iq carries an id and its answer the same one: none could name this one.
      {"a table push without an id", "<iq type='set' from='t1@game.localhost/r'><query xmlns='test:iq:ping'/></iq>",
       true, ""},
  };
  for (const Row& row : rows) {
    got.clear();
    Feed(row.push);
    // The answer is collected before RunMain, so it does not wait for the game's callback to run.
    const std::string written = Pump();
    RunMain();
    EXPECT_EQ(got.size(), row.taken ? 1u : 0u) << row.name;
    if (row.answer.empty()) {
      EXPECT_EQ(written, "") << row.name;
    } else {
      EXPECT_NE(written.find(row.answer), std::string::npos) << row.name << ": " << written;
    }
  }
}

TEST_F(GameTaskTest, APushWinsOverARequestOnTheSameName) {
  int pushes = 0;
  auto* listener = new PingListenerTask();
  listener->callback = [&pushes](std::string* id) {
    ++pushes;
    delete id;
  };
  listener->Start();
  bool replied = false;
  auto* task = new PingTask();
  task->SendPing(buzz::Jid("t1@game.localhost"));
  task->callback = [&replied](bool, std::string* record) {
    replied = true;
    delete record;
  };
  const std::string id = task->packet_id();
  task->Start();
  Pump();
  // The push carries the pending request's own id and comes from its addressee. Only the type
  // "set" shows that it is not the reply.
  Feed("<iq type='set' id='" + id + "' from='t1@game.localhost'><query xmlns='test:iq:ping'/></iq>");
  RunMain();
  EXPECT_EQ(pushes, 1);
  EXPECT_FALSE(replied);
  // The request is still waiting for its reply, so it has to be ended before the locals its
  // callback refers to disappear.
  task->Abort();
  Pump();
}

}  // namespace
