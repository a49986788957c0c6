#pragma once
// A logged-in XMPP client over a scripted socket, for testing game tasks
// without a network: the test feeds the server's stanzas, reads what the
// client wrote, pumps the task runner and drains the main-thread queue.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/platform/jingle/buzz/FakeXmppSocket.h"
#include "tests/support/TestClocks.h"
#include "xmpp/tasks/GameTaskHooks.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "jingle/buzz/XmlElement.h"
#include "jingle/buzz/XmppClient.h"
#include "jingle/buzz/XmppEngine.h"
#include "jingle/buzz/XmppLoginHook.h"
#include "jingle/talk_base/Clock.h"
#include "jingle/talk_base/TaskRunner.h"

namespace gametest {

inline constexpr char kServiceDomain[] = "game.localhost";
inline constexpr double kNow = 1700000000.25;


// Binds me@localhost/Rummy on the first features.
class InstantLogin : public buzz::XmppLoginHook {
 public:
  void OnStreamFeatures(buzz::XmppEngine* engine, const buzz::XmlElement&) override {
    engine->LoginSucceeded(buzz::Jid("me@localhost/Rummy"));
  }
  void OnElement(buzz::XmppEngine*, const buzz::XmlElement&) override {}
};

class ManualRunner : public talk_base::TaskRunner {
 public:
  ~ManualRunner() override { Shutdown(); }
  void WakeTasks() override {}
  void Run() { RunTasks(); }
};

// Fixture: a logged-in client that is the game tasks' parent, the game
// service on "game.localhost", and test clocks (wall and jingle) starting at kNow.
class GameTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance()->getScheduler()->removeAllFunctionsToBePerformed();
    client_ = new buzz::XmppClient(&runner_);
    client_->SetLoginHookFactory([] { return std::make_unique<InstantLogin>(); });
    buzz::XmppClientSettings settings;
    settings.user = "me";
    settings.host = "localhost";
    settings.server = talk_base::SocketAddress("127.0.0.1", 5222);
    socket_ = new buzz::testing::FakeXmppSocket();
    ASSERT_EQ(client_->Connect(settings, "", socket_, nullptr), buzz::XMPP_RETURN_OK);
    client_->Start();
    runner_.Run();
    socket_->Open();
    socket_->Receive(
        "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
        "id='abc' from='localhost' version='1.0'><stream:features/>");
    ASSERT_EQ(client_->GetState(), buzz::XmppEngine::STATE_OPEN);
    socket_->written.clear();
    buzz::GameTaskHooks::SetParent(client_);
    buzz::GameTaskHooks::SetGameServiceDomain(kServiceDomain);
    buzz::GameTaskHooks::SetTimeoutReporter(nullptr);
  }
  void TearDown() override {
    buzz::GameTaskHooks::SetParent(nullptr);
    buzz::GameTaskHooks::SetTimeoutReporter(nullptr);
    engine::Director::getInstance()->getScheduler()->removeAllFunctionsToBePerformed();
  }

  // Steps the tasks, then returns what the client wrote meanwhile.
  std::string Pump() {
    runner_.Run();
    std::string out;
    out.swap(socket_->written);
    return out;
  }
  // Feeds one stanza from the server and steps the tasks.
  void Feed(const std::string& stanza) {
    socket_->Receive(stanza);
    runner_.Run();
  }
  // Runs the main-thread callbacks posted so far; returns how many ran.
  std::size_t RunMain() { return engine::Director::getInstance()->getScheduler()->runFunctionsToPerform(); }

  // The wall clock starts at kNow; the jingle clock moves with it.
  testing_support::TestClocks clocks_{kNow};
  ManualRunner runner_;
  buzz::XmppClient* client_ = nullptr;  // owned by the runner once started
  buzz::testing::FakeXmppSocket* socket_ = nullptr;    // owned by the client
};

// Parses the text of one element (a golden request or a fixture).
inline std::unique_ptr<buzz::XmlElement> Parse(const std::string& xml) { return buzz::XmlElement::ForStr(xml); }

}  // namespace gametest

namespace gametest {

// Opens a task's parser to a test: Probe<JoinPublicTableTask> probe;
// probe.ExtractFromPacket(ok, iq).
template <typename Task>
struct Probe : Task {
  using Task::ExtractFromPacket;
};

// Parses `xml` and runs a request task's parser on it; the caller owns the result.
template <typename Task>
auto ExtractReply(bool ok, const std::string& xml) {
  Probe<Task> probe;
  auto iq = Parse(xml);
  EXPECT_NE(iq, nullptr) << xml;
  return iq ? probe.ExtractFromPacket(ok, iq.get()) : nullptr;
}

// The same for a push task.
template <typename Task>
auto ExtractPush(const std::string& xml) {
  Probe<Task> probe;
  auto iq = Parse(xml);
  EXPECT_NE(iq, nullptr) << xml;
  return iq ? probe.ExtractFromPacket(iq.get()) : nullptr;
}

// The request a task built, printed, with its id replaced by "ID".
template <typename Task>
std::string Golden(const Task& task) {
  std::string text = task.packet()->Str();
  const std::string id = task.packet_id();
  for (std::size_t at = text.find(id); at != std::string::npos; at = text.find(id)) text.replace(at, id.size(), "ID");
  return text;
}

}  // namespace gametest

namespace gametest {

// Runs a push task's parser on a "set" from table t1@game.localhost whose
// "query" in `ns` holds `body`; the record is owned by the result.
template <typename Task>
auto ParsePush(const std::string& ns, const std::string& body) {
  using Record = std::remove_pointer_t<decltype(ExtractPush<Task>(""))>;
  return std::unique_ptr<Record>(ExtractPush<Task>("<iq type='set' from='t1@game.localhost/d'><query xmlns='" + ns +
                                                   "'>" + body + "</query></iq>"));
}

}  // namespace gametest
