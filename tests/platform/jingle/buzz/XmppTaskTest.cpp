/*
 * Tests XmppClient and the tasks that run under it, with a fake socket, a fake clock and a runner
 * pumped by hand. Stanzas pass through the engine inside Receive(), where a task may only queue
 * them; the task works on them in the next Run(). A check placed between the two therefore sees
 * what the engine did alone. Tasks are deleted by the runner when they end, so results are passed
 * out through pointers to variables of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeXmppSocket.h"
#include "TestTasks.h"
#include "XmppEngineTestUtil.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/talk_base/Clock.h"
#include "jingle/talk_base/Logging.h"
#include "jingle/talk_base/TaskRunner.h"

namespace buzz {
namespace {

using testing::FakeXmppSocket;
using testing::kFeatures;
using testing::kServerHeader;
using testing::ListenerTask;
using testing::RequestTask;
using testing::ScriptedLoginHook;

// A runner the test pumps by hand.
class ManualRunner : public talk_base::TaskRunner {
 public:
  // Shutting down here, not in the base destructor, means that a wake-up on the way still finds
  // this class's WakeTasks.
  ~ManualRunner() override { Shutdown(); }
  // Only notes the request: no task runs until the test calls Run().
  void WakeTasks() override { woken = true; }
  void Run() {
    woken = false;
    RunTasks();
  }
  bool woken = false;
};

class XmppTaskTest : public ::testing::Test {
 protected:
  XmppTaskTest() {
    client_ = new XmppClient(&runner_);
    client_->SetLoginHookFactory([] { return std::make_unique<ScriptedLoginHook>(); });
    client_->SignalStateChange.connect(&states_, &StateSink::OnState);
    settings_.user = "me";
    settings_.host = "localhost";
    settings_.server = talk_base::SocketAddress("127.0.0.1", 5222);
  }
  ~XmppTaskTest() override {
    // A client that was never started is unknown to the runner and would leak; deleting a started
    // one here would delete it twice.
    if (client_ && !client_->started()) delete client_;  // else the runner deletes it
  }

  // Connects and logs in; the hook binds me@localhost/Rummy at once.
  void LogIn() {
    // The order matters: Connect hands over the socket, Start and Run let the client begin, and
    // only then can the socket open and receive. A test that calls this must not delete socket_.
    socket_ = new FakeXmppSocket();
    ASSERT_EQ(client_->Connect(settings_, "", socket_, nullptr), XMPP_RETURN_OK);
    client_->Start();
    runner_.Run();
    socket_->Open();
    socket_->Receive(std::string(kServerHeader) + kFeatures);
    ASSERT_EQ(client_->GetState(), XmppEngine::STATE_OPEN);
    // Drops the client's stream header, so that tests see only their own stanzas.
    socket_->Take();
  }

  struct StateSink : sigslot::has_slots<> {
    void OnState(XmppEngine::State state) { states.push_back(state); }
    std::vector<int> states;
  };

  // The clock is declared before the runner, so it is still there when the runner's destructor
  // ends the remaining tasks.
  talk_base::FakeClock clock_;
  talk_base::ScopedClockForTesting scoped_clock_{&clock_};
  ManualRunner runner_;
  XmppClient* client_;  // the runner owns it once started
  FakeXmppSocket* socket_ = nullptr;  // owned by the client
  XmppClientSettings settings_;
  StateSink states_;
};

TEST_F(XmppTaskTest, ConnectRefusesBadArgumentsAndASecondSocket) {
  EXPECT_EQ(client_->Connect(settings_, "", nullptr, nullptr), XMPP_RETURN_BADARGUMENT);
  // A refused Connect leaves the client as it was, so LogIn() can still succeed.
  EXPECT_EQ(client_->GetState(), XmppEngine::STATE_NONE);
  LogIn();
  auto* second = new FakeXmppSocket();
  EXPECT_EQ(client_->Connect(settings_, "", second, nullptr), XMPP_RETURN_BADSTATE);
  // A refused socket stays with the caller, who has to delete it.
  delete second;
  EXPECT_EQ(socket_->connected_to, "127.0.0.1:5222");
  EXPECT_EQ(client_->jid().Str(), "me@localhost/Rummy");
  // The client reports STATE_START as well, unlike the engine's own handler, which hears of
  // changes from OPENING on.
  EXPECT_EQ(states_.states, (std::vector<int>{XmppEngine::STATE_START, XmppEngine::STATE_OPENING,
                                              XmppEngine::STATE_OPEN}));
}

TEST_F(XmppTaskTest, SendFailsBeforeConnectAndAfterClose) {
  auto* task = new RequestTask(client_, Jid("table1@game.localhost"));
  int final_state = -1;
  // The task writes its last state here. The task itself may be gone after the run, so its members
  // cannot be asked.
  task->final_state = &final_state;
  task->Start();
  runner_.Run();
  EXPECT_EQ(final_state, talk_base::Task::STATE_ERROR);  // the send failed

  // The earlier failure belonged to the task alone; the client can still connect and log in.
  LogIn();
  client_->engine()->ConnectionClosed(0);
  EXPECT_EQ(client_->GetState(), XmppEngine::STATE_CLOSED);
  XmlElement iq(QN_IQ);
  EXPECT_EQ(client_->SendStanza(&iq), XMPP_RETURN_BADSTATE);
}

// A reply is taken only with the request's id and from its addressee (or,
// for requests to our own server, from the server or our account).
TEST_F(XmppTaskTest, ResponseMatchingByIdAndSender) {
  LogIn();
  // An empty "to" addresses our own server. For such a request no sender, the server's domain or
  // our bare account is accepted; for a request to a table only the table itself is.
  struct Case {
    const char* name;
    const char* to;
    const char* from;  // null: no "from"
    bool right_id;
    const char* type;
    bool taken;
  } cases[] = {
      {"right reply", "table1@game.localhost", "table1@game.localhost", true, "result", true},
      {"error reply", "table1@game.localhost", "table1@game.localhost", true, "error", true},
      {"wrong id", "table1@game.localhost", "table1@game.localhost", false, "result", false},
      {"wrong sender", "table1@game.localhost", "table2@game.localhost", true, "result", false},
      {"no sender for a table", "table1@game.localhost", nullptr, true, "result", false},
      {"a get is no reply", "table1@game.localhost", "table1@game.localhost", true, "get", false},
      {"server answers itself", "", "localhost", true, "result", true},
      {"server without from", "", nullptr, true, "result", true},
      {"account answers for server", "", "me@localhost", true, "result", true},
      {"other user for server", "", "eve@localhost", true, "result", false},
      {"bad from", "", "@@", true, "result", false},
  };
  std::vector<std::string> warnings;
  // The sink holds a reference to the local list, so the previous sink must be put back before the
  // test ends.
  auto previous_sink = talk_base::LogMessage::SetSinkForTesting(
      [&](talk_base::LoggingSeverity, const std::string& line) { warnings.push_back(line); });
  for (const Case& c : cases) {
    auto* task = new RequestTask(client_, Jid(c.to));
    int final_state = -1;
    task->final_state = &final_state;
    task->Start();
    // The request is sent during this run, not by Start().
    runner_.Run();
    const std::string request = socket_->Take();
    // The id is searched for instead of comparing the whole text, because the output may still
    // hold the error that the engine sent for the unhandled "get" of an earlier case.
    EXPECT_NE(request.find("id=\"" + task->task_id() + "\""), std::string::npos) << c.name;
    std::string reply = std::string("<iq type='") + c.type + "' id='" +
                        (c.right_id ? task->task_id() : std::string("other")) + "'" +
                        (c.from ? std::string(" from='") + c.from + "'" : std::string()) + "/>";
    socket_->Receive(reply);
    runner_.Run();
    // A reply that was not taken leaves the value at -1, as the task is still waiting.
    EXPECT_EQ(final_state == talk_base::Task::STATE_DONE, c.taken) << c.name;
    // The task pointer may be used only in this case; once a final state is set the runner may
    // have deleted the task. The run that follows clears the aborted one away.
    if (final_state == -1) task->Abort();  // still waiting: end it
    runner_.Run();
  }
  talk_base::LogMessage::SetSinkForTesting(previous_sink);
  // The wrong senders were logged.
  int dropped = 0;
  // The comparison yields 0 or 1, so the sum counts the matching lines.
  for (const std::string& line : warnings) dropped += line.find("unexpected sender") != std::string::npos;
  // The four are "wrong sender", "no sender for a table", "other user for server" and "bad from".
  // A wrong id or a wrong type is passed over without this warning.
  EXPECT_EQ(dropped, 4);
}

TEST_F(XmppTaskTest, RequestTimesOutOnTheFakeClock) {
  LogIn();
  auto* task = new RequestTask(client_, Jid("table1@game.localhost"));
  task->set_timeout_seconds(30);
  task->Start();
  runner_.Run();
  // One millisecond short of the 30 seconds. The fake clock moves only when told to, so the limit
  // can be tested exactly: nothing at 29999, the time-out at 30000.
  clock_.AdvanceMs(29999);
  runner_.PollTasks();
  runner_.Run();
  // The task can still be read here because it has not ended.
  EXPECT_EQ(task->timeouts, 0);
  clock_.AdvanceMs(1);
  runner_.PollTasks();
  runner_.Run();  // the task is deleted at the end of this run
  EXPECT_EQ(runner_.task_count(), 1u);  // only the client is left
}

// A reply that comes after the time-out finds no request and is dropped.
TEST_F(XmppTaskTest, TimedOutRequestIgnoresALateReply) {
  LogIn();
  int timeouts = 0;
  // Counts in a variable of the test, since the task is deleted once OnTimeout has returned
  // STATE_DONE.
  struct Watched : RequestTask {
    Watched(XmppTaskParentInterface* parent, int* count)
        : RequestTask(parent, Jid("table1@game.localhost")), count_(count) {}
    int OnTimeout() override {
      ++*count_;
      return STATE_DONE;
    }
    int* count_;
  };
  auto* task = new Watched(client_, &timeouts);
  task->set_timeout_seconds(30);
  task->Start();
  runner_.Run();
  // The id is copied while the task exists; the late reply needs it after the task is gone.
  const std::string id = task->task_id();
  clock_.AdvanceMs(30000);
  runner_.PollTasks();
  runner_.Run();
  EXPECT_EQ(timeouts, 1);
  // Removes the request itself, so that the last check sees only a possible answer to the late
  // reply.
  socket_->Take();
  socket_->Receive("<iq type='result' id='" + id + "' from='table1@game.localhost'/>");
  EXPECT_EQ(socket_->Take(), "");  // dropped, and a result gets no answer
}

TEST_F(XmppTaskTest, DisconnectEndsTasksInError) {
  LogIn();
  auto* task = new RequestTask(client_, Jid("table1@game.localhost"));
  task->Start();
  runner_.Run();
  ASSERT_FALSE(task->IsDone());
  int final_state = -1;
  // Setting the pointer after the start is early enough, because it is used only when the task
  // ends.
  task->final_state = &final_state;
  socket_->Receive("</stream:stream>");
  // The client's state and error change inside Receive(), but the task is ended only by the run
  // below.
  EXPECT_EQ(client_->GetState(), XmppEngine::STATE_CLOSED);
  EXPECT_EQ(client_->GetError(nullptr), XmppEngine::ERROR_DOCUMENT_CLOSED);
  EXPECT_EQ(states_.states.back(), XmppEngine::STATE_CLOSED);
  runner_.Run();
  EXPECT_EQ(final_state, talk_base::Task::STATE_ERROR);
  EXPECT_EQ(runner_.task_count(), 1u);  // the task was deleted; the client stays
}

TEST_F(XmppTaskTest, ListenerAnswersSetPushesWithAnEmptyResult) {
  LogIn();
  auto* turns = new ListenerTask(client_, QName("rummy:iq:broadcast:turn", "query"));
  turns->Start();
  runner_.Run();
  // Three requests in one read: t1 and t2 match the listener's query and are queued, t3 has
  // another namespace and finds no taker. That is why the answer to t3 is out before the listener
  // has run.
  socket_->Receive(
      "<iq type='set' id='t1' from='table1@game.localhost'>"
      "<query xmlns='rummy:iq:broadcast:turn'><player>p</player></query></iq>"
      "<iq type='get' id='t2' from='table1@game.localhost'>"
      "<query xmlns='rummy:iq:broadcast:turn'/></iq>"
      "<iq type='set' id='t3' from='game.localhost'><query xmlns='rummy:iq:other'/></iq>");
  // The unknown push was answered at once by the engine.
  EXPECT_EQ(socket_->Take(),
            "<iq type=\"error\" to=\"game.localhost\" id=\"t3\"><error type=\"cancel\" "
            "code=\"503\"><service-unavailable xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/>"
            "</error></iq>");
  runner_.Run();
  // Both the "set" and the "get" are counted, but only t1, the "set", is answered with a result.
  EXPECT_EQ(turns->pushes, 2);
  EXPECT_EQ(socket_->Take(), "<iq type=\"result\" to=\"table1@game.localhost\" id=\"t1\"/>");
}

// A task queues the stanza it takes without copying it: the one it was
// offered is the one it works off.
TEST_F(XmppTaskTest, QueuedStanzaIsTheOneOffered) {
  struct Keeper : XmppTask {
    explicit Keeper(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_TYPE) {}
    bool HandleStanza(const XmlElement* stanza) override {
      offered.push_back(stanza);
      QueueStanza(stanza);
      return true;
    }
    int ProcessStart() override {
      // Works off one stanza per step: STATE_START asks to be called again, and an empty queue
      // blocks the task until another stanza arrives.
      const XmlElement* next = NextStanza();
      if (!next) return STATE_BLOCKED;
      worked.push_back(next);
      // The id is copied while the stanza is in hand. The stored pointers are only compared later,
      // never followed.
      ids.push_back(next->Attr(QN_ID));
      return STATE_START;
    }
    std::vector<const XmlElement*> offered, worked;
    std::vector<std::string> ids;
  };
  LogIn();
  auto* keeper = new Keeper(client_);
  keeper->Start();
  runner_.Run();
  // Both messages are queued before the run, so they exist at the same time and cannot share an
  // address.
  socket_->Receive("<message id='m1'><body>a</body></message><message id='m2'/>");
  runner_.Run();
  EXPECT_EQ(keeper->ids, (std::vector<std::string>{"m1", "m2"}));
  // Equal addresses in the same order show that no copy was made and that the queue is first in,
  // first out.
  EXPECT_EQ(keeper->worked, keeper->offered);
}

// Connect copies what the login needs; later changes to the settings do not
// reach the running connection.
TEST_F(XmppTaskTest, ConnectCopiesTheSettings) {
  settings_.resource = "Rummy";
  settings_.useTls = true;
  // The server differs from the host so that the checks can tell which of them the engine uses:
  // the host for GetTlsServerHostName, the server for GetTlsServerDomain.
  settings_.server = talk_base::SocketAddress("xmpp.example", 5222);
  settings_.platform = "android";
  settings_.version = "1.2.3";
  settings_.device_model = "Pixel";
  settings_.adv_id = "";
  settings_.stream_limits.max_stanza_bytes = 4 << 20;
  settings_.pass = talk_base::CryptString(talk_base::InsecureCryptStringImpl("pw"));
  std::string seen_user;
  size_t seen_password_length = 0;
  // The factory gets the user joined with the host, and the settings that the client copied. Only
  // the password's length is noted, 2 for "pw", and no handler is returned.
  client_->SetSaslHandlerFactory([&](const Jid& user, const XmppClientSettings& copy) {
    seen_user = user.Str();
    seen_password_length = copy.pass.GetLength();
    return std::unique_ptr<SaslHandler>();
  });
  auto* socket = new FakeXmppSocket();
  ASSERT_EQ(client_->Connect(settings_, "", socket, nullptr), XMPP_RETURN_OK);
  // Changed after Connect; the engine and the client must both go on reporting 1.2.3.
  settings_.version = "9.9";
  XmppEngine* engine = client_->engine();
  EXPECT_EQ(engine->GetRequestedResource(), "Rummy");
  EXPECT_TRUE(engine->GetTls());
  EXPECT_EQ(engine->GetTlsServerHostName(), "localhost");
  EXPECT_EQ(engine->GetTlsServerDomain(), "xmpp.example");
  EXPECT_EQ(engine->platform, "android");
  EXPECT_EQ(engine->version, "1.2.3");
  EXPECT_EQ(engine->device_model, "Pixel");
  // 4 << 20 is 4194304 bytes, so the value must arrive without being cut or replaced by a default.
  EXPECT_EQ(engine->GetStreamLimits().max_stanza_bytes, size_t{4} << 20);
  EXPECT_EQ(client_->appVersion(), "1.2.3");
  EXPECT_EQ(client_->get_device_model(), "Pixel");
  client_->Start();
  runner_.Run();
  EXPECT_EQ(seen_user, "me@localhost");
  EXPECT_EQ(seen_password_length, 2u);
  EXPECT_EQ(socket->connected_to, "xmpp.example:5222");
}

TEST_F(XmppTaskTest, TlsThatCannotStartFailsTheLogin) {
  client_->SetLoginHookFactory([] {
    auto hook = std::make_unique<ScriptedLoginHook>();
    hook->on_features = [](XmppEngine* engine, const XmlElement&) { engine->StartTls("d"); };
    return hook;
  });
  auto* socket = new FakeXmppSocket();
  // Makes the socket refuse StartTls, which the hook asks for at the first features.
  socket->tls_result = false;
  std::string in;
  std::string out;
  struct LogSink : sigslot::has_slots<> {
    explicit LogSink(std::string* out) : text(out) {}
    // Appends, because the log signal may deliver the traffic in several pieces.
    void Append(const char* bytes, int len) { text->append(bytes, static_cast<size_t>(len)); }
    std::string* text;
  } in_sink(&in), out_sink(&out);
  client_->SignalLogInput.connect(&in_sink, &LogSink::Append);
  client_->SignalLogOutput.connect(&out_sink, &LogSink::Append);
  client_->Connect(settings_, "", socket, nullptr);
  client_->Start();
  runner_.Run();
  socket->Open();
  socket->Receive(std::string(kServerHeader) + kFeatures);
  EXPECT_EQ(socket->tls_domain, "d");
  EXPECT_EQ(client_->GetError(nullptr), XmppEngine::ERROR_TLS);
  EXPECT_EQ(client_->GetState(), XmppEngine::STATE_CLOSED);
  // The input log has the server's text unchanged. The output log equals the bytes written because
  // no credentials were sent in this login.
  EXPECT_EQ(in, std::string(kServerHeader) + kFeatures);
  EXPECT_EQ(out, socket->written);
}

// The output log signal sees a placeholder for the SASL auth element; the
// socket gets the real bytes.
TEST_F(XmppTaskTest, SaslCredentialsNeverReachTheOutputLog) {
  client_->SetLoginHookFactory([] {
    auto hook = std::make_unique<ScriptedLoginHook>();
    hook->on_features = [](XmppEngine* engine, const XmlElement&) {
      XmlElement auth(QN_SASL_AUTH, true);
      // The body serves as a marker: it must be found in the socket's bytes and nowhere in the
      // log.
      auth.SetBodyText("AG1lAHNlY3JldA==");
      engine->SendLoginStanza(auth);
    };
    return hook;
  });
  std::string logged;
  struct LogSink : sigslot::has_slots<> {
    explicit LogSink(std::string* out) : text(out) {}
    void Append(const char* bytes, int len) { text->append(bytes, static_cast<size_t>(len)); }
    std::string* text;
  } sink(&logged);
  client_->SignalLogOutput.connect(&sink, &LogSink::Append);
  auto* socket = new FakeXmppSocket();
  client_->Connect(settings_, "", socket, nullptr);
  client_->Start();
  runner_.Run();
  socket->Open();
  socket->Receive(std::string(kServerHeader) + kFeatures);
  EXPECT_NE(socket->written.find("AG1lAHNlY3JldA=="), std::string::npos);
  EXPECT_EQ(logged.find("AG1lAHNlY3JldA=="), std::string::npos);
  EXPECT_NE(logged.find("<!-- SASL credentials withheld -->"), std::string::npos);
  // The header still appears, so only the auth element is withheld and not the whole output.
  EXPECT_NE(logged.find("<stream:stream"), std::string::npos);
}

// A task its creator still holds when the client goes cannot reach the dead
// client, and can be deleted safely.
TEST_F(XmppTaskTest, TaskThatOutlivesItsClientCannotReachIt) {
  struct QuietTask : XmppTask {  // no stanza handler level
    explicit QuietTask(XmppTaskParentInterface* parent) : XmppTask(parent) {}
    int ProcessStart() override { return STATE_DONE; }
  };
  LogIn();
  auto* quiet = new QuietTask(client_);  // never started: still ours
  // Not started either, so the runner does not own it and the test has to delete it.
  auto* request = new RequestTask(client_, Jid("table1@game.localhost"));
  runner_.Shutdown();  // aborts and deletes the client
  // Keeps the fixture's destructor from touching the deleted client. The runner's destructor calls
  // Shutdown a second time, which has to be harmless.
  client_ = nullptr;
  EXPECT_EQ(quiet->GetClient(), nullptr);
  EXPECT_EQ(request->GetClient(), nullptr);
  // The destructors run after the client has gone, so they must not go through it, for instance to
  // remove a handler.
  delete quiet;
  delete request;
}

TEST_F(XmppTaskTest, IqBuildersAndRequestMatching) {
  auto iq = XmppTask::MakeIq(STR_SET, Jid("t@game.localhost"), "N12Zuver_Ediriz4TaskE0");
  EXPECT_EQ(iq->Str(),
            "<iq type=\"set\" to=\"t@game.localhost\" id=\"N12Zuver_Ediriz4TaskE0\" "
            "xmlns=\"jabber:client\"/>");
  // An empty address leaves "to" out instead of writing an empty one. The same holds for a result
  // whose request had no "from".
  EXPECT_EQ(XmppTask::MakeIq(STR_GET, JID_EMPTY, "1")->Str(),
            "<iq type=\"get\" id=\"1\" xmlns=\"jabber:client\"/>");
  auto push = XmlElement::ForStr(
      "<iq xmlns='jabber:client' type='set' id='9'><query xmlns='q'/></iq>");
  EXPECT_EQ(XmppTask::MakeIqResult(push.get())->Str(),
            "<iq type=\"result\" id=\"9\" xmlns=\"jabber:client\"/>");
  // No id, no empty one in the answer (as the stanza errors do).
  auto no_id = XmlElement::ForStr("<iq xmlns='jabber:client' type='set'><query xmlns='q'/></iq>");
  EXPECT_EQ(XmppTask::MakeIqResult(no_id.get())->Str(), "<iq type=\"result\" xmlns=\"jabber:client\"/>");
  // The type of the request and the name and namespace of its child must all fit; the next two
  // checks change one of them each.
  EXPECT_TRUE(XmppTask::MatchRequestIq(push.get(), STR_SET, QName("q", "query")));
  EXPECT_FALSE(XmppTask::MatchRequestIq(push.get(), STR_GET, QName("q", "query")));
  EXPECT_FALSE(XmppTask::MatchRequestIq(push.get(), STR_SET, QName("r", "query")));
}

}  // namespace
}  // namespace buzz
