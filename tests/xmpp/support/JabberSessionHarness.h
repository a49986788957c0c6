#pragma once
// Drives a real CJabber session on its own XMPP thread against a scripted
// server: the connection's socket is a FakeXmppSocket the test plays the
// server on, the login is the scripted hook (binds me@localhost/Rummy on the
// first features), and the jingle clock is a FakeClock, so connect, login,
// poll and ping time-outs are exact and instant.
//
// Main thread = the test thread: Tick() drains the engine's main-thread queue,
// where the client raises its signals. OnXmpp() runs a function on the XMPP
// thread after everything posted there before it.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/jingle/buzz/FakeXmppSocket.h"
#include "tests/platform/jingle/buzz/XmppEngineTestUtil.h"
#include "xmpp/session/CJabber.h"
#include "engine/core/Director.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/talk_base/Clock.h"
#include "tests/support/TestClocks.h"
#include "jingle/talk_base/Thread.h"

namespace session_testing {

// Records the client's signals in order, as text.
struct SignalLog : sigslot::has_slots<sigslot::single_threaded> {
  void Attach(CJabber* jabber) {
    jabber->SignalStateChange.connect(this, &SignalLog::OnState);
    jabber->SignalLoggedIn.connect(this, &SignalLog::OnLoggedIn);
    jabber->SignalLoggedOut.connect(this, &SignalLog::OnLoggedOut);
    jabber->SignalCheckForMaintenance.connect(this, &SignalLog::OnMaintenance);
  }
  void OnState() { events.push_back("state"); }
  void OnLoggedIn() { events.push_back("in"); }
  void OnLoggedOut(int const& error, int const& subcode, bool const& actual, bool noServer) {
    events.push_back("out");
    this->error = error;
    this->subcode = subcode;
    actualLogout = actual;
    noServerLeft = noServer;
  }
  void OnMaintenance() { events.push_back("maintenance"); }
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e == name;
    return n;
  }
  std::vector<std::string> events;
  int error = -1;
  int subcode = -1;
  bool actualLogout = false;
  bool noServerLeft = false;
};

// Runs a function when its message is handled.
class FunctionRunner : public talk_base::MessageHandler {
 public:
  void OnMessage(talk_base::Message* message) override {
    auto* data = static_cast<talk_base::TypedMessageData<std::function<void()>>*>(message->pdata);
    data->data()();
    delete data;
    message->pdata = nullptr;
  }
};

// Runs `f` on the client's XMPP thread after everything already posted there; waits.
inline void RunOnXmppThread(CJabber* jabber, FunctionRunner* runner, const std::function<void()>& f) {
  talk_base::Thread* thread = jabber->GetThreadForTesting();
  ASSERT_NE(thread, nullptr);
  std::promise<void> done;
  std::function<void()> wrapped = [&] {
    f();
    done.set_value();
  };
  thread->Post(runner, 0, new talk_base::TypedMessageData<std::function<void()>>(wrapped));
  ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
}

// Gives every connection of `jabber` a FakeXmppSocket (stored in *socket,
// owned by the kit client) and the scripted login hook.
inline void UseScriptedConnection(CJabber* jabber, buzz::testing::FakeXmppSocket** socket) {
  jabber->SetConnectionFactoryForTesting(
      [socket](const buzz::XmppClientSettings&) -> buzz::AsyncSocket* {
        *socket = new buzz::testing::FakeXmppSocket();
        return *socket;
      },
      [](buzz::XmppClient* client) {
        client->SetLoginHookFactory([] { return std::make_unique<buzz::testing::ScriptedLoginHook>(); });
      });
}

class JabberSessionHarness {
 public:
  JabberSessionHarness() {
    auto* settings = new buzz::XmppClientSettings();
    settings->host = "localhost";
    settings->server = talk_base::SocketAddress("127.0.0.1", 5222);
    settings->resource = "Rummy";
    talk_base::SocketAddress::clearCache();
    CJabber::init(settings);
    jabber = CJabber::getInstance();
    UseScriptedConnection(jabber, &socket);
    log.Attach(jabber);
  }
  ~JabberSessionHarness() {
    CJabber::destruct();
    engine::Director::getInstance()->resetForTesting();
  }

  // Runs `f` on the XMPP thread after everything already posted there; waits.
  void OnXmpp(const std::function<void()>& f) { RunOnXmppThread(jabber, &runner, f); }
  void Flush() {
    OnXmpp([] {});
  }
  void Tick() { engine::Director::getInstance()->tick(); }
  // Advances the clocks in poll-sized steps, letting the XMPP thread
  // handle what fell due at each step, then drains the main queue.
  void Advance(int ms) {
    while (ms > 0) {
      const int step = ms < CJabber::kPollPeriodMs ? ms : CJabber::kPollPeriodMs;
      clocks.advanceMs(step);
      ms -= step;
      Flush();
      Flush();  // what the first pass posted (task runs woken by the poll)
    }
    Tick();
  }
  // Login, socket connected, server header and features: the session opens.
  void OpenSession() {
    jabber->LoginGuest("me", "secret");
    Flush();
    OnXmpp([this] { socket->Open(); });
    OnXmpp([this] { socket->Receive(std::string(buzz::testing::kServerHeader) + buzz::testing::kFeatures); });
    Flush();
    Tick();
  }
  std::string TakeWritten() {
    std::string out;
    OnXmpp([&] { out = socket->Take(); });
    return out;
  }
  void Receive(const std::string& bytes) {
    OnXmpp([&] { socket->Receive(bytes); });
    Flush();
    Tick();
  }

  testing_support::TestClocks clocks;
  CJabber* jabber = nullptr;
  buzz::testing::FakeXmppSocket* socket = nullptr;  // owned by the kit client
  FunctionRunner runner;
  SignalLog log;
};

}  // namespace session_testing
