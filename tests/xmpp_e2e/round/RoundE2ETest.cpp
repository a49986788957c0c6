// One whole round of a points table against the scripted game service, over
// Prosody with STARTTLS and our own client: join, the table snapshot, a seat
// update, the game start, the dealt hand, turns, a pick, a throw, the other
// player's moves, declaring, the declaration, the results and pool points.
// The client logs in through the session object (CMainApp), whose own push
// listeners deliver the pushes to a recording push listener registered with
// SetPushListener, as they deliver them to the game. Every request goes out
// through a real task on the XMPP thread and every record comes back through
// the engine's main-thread queue; the service's stanza log is the witness of
// what was sent, in which order, and of the client's answers to the pushes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "OnlineMainApp.h"
#include "OtherPlayer.h"
#include "RecordingPushListener.h"
#include "RoundChecks.h"
#include "RoundScript.h"
#include "ServerEnvironment.h"
#include "ServiceLog.h"
#include "TestTls.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"

namespace {

using namespace Zuver_Ediriz;
using namespace rummy_test;

const char kFacebookId[] = "1001";  // the Facebook login of account "fb_1001"
const char kUser[] = "fb_1001";
const char kToken[] = "fbtok-secret";
const char kOtherUser[] = "meera";  // another player on the same server
const char kOtherPassword[] = "meera-secret";

// The program's set-up (main starts it once): the player, another player, the round scenario.
const XmppTestEnv& Env() { return rummy_test::ServerEnv(); }
ServiceLog Log() { return ServiceLog(Env().service_log); }

// The session's events (main thread).
struct SessionEvents : CMainAppListener {
  void OnLoggedIn() override { ++loggedIn; }
  void OnLoggedOut(int, int, bool, bool) override { ++loggedOut; }
  int loggedIn = 0;
  int loggedOut = 0;
};

class RoundE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    RUMMY_E2E_SKIP_WITHOUT_SERVER();
    ASSERT_TRUE(sandbox_.Open("round-e2e-app"));
    TrustRoots(Env().ca);  // the test authority only
    app_ = std::make_unique<OnlineMainApp>();
    app_->SetConfig(MainAppConfig(Env()));
    app_->SetListener(&events_);
    app_->SetPushListener(&recorder_);
    app_->StartApp();
  }
  void TearDown() override {
    if (app_) {
      app_.reset();  // ends the session and joins the XMPP thread
      // Callbacks still queued find no push listener and free their records.
      engine::Director::getInstance()->tick();
    }
    sandbox_.Close();
  }

  CJabber* jabber() const { return app_->GetJabber(); }

  void LogIn() {
    engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", kFacebookId);
    engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", kToken);
    app_->DoLoginMainApp();
    ASSERT_TRUE(TickUntil([&] { return events_.loggedIn + events_.loggedOut > 0; }));
    ASSERT_EQ(events_.loggedIn, 1) << "the login failed";
    me_ = jabber()->GetMyJid().Str();
    ASSERT_EQ(Bare(me_), std::string(kUser) + "@" + Env().host);
  }

  // Queues a request task for the XMPP thread: made there, filled by `send`,
  // its reply recorded under "reply:" + ns.
  template <typename Task, typename Record>
  void Request(const std::string& ns, std::function<void(Task*)> send) {
    RecordingPushListener* recorder = &recorder_;
    jabber()->StartNotifierTask([recorder, ns, send] {
      auto* task = new Task();
      send(task);
      task->callback = recorder->Reply<Record>("reply:" + ns);
      task->Start();
    });
  }

  // One step of the round: notes the time, sends the request and waits
  // until `total` records have reached the main thread.
  void Step(const std::function<void()>& request, size_t total) {
    stepStart_.push_back(CMainApp::GetUTCTimeIntervalSince1970());
    request();
    ASSERT_TRUE(TickUntil([&] { return recorder_.size() >= total; }))
        << "arrived " << recorder_.size() << " of " << total << ": " << Joined(recorder_.Kinds());
  }

  EngineSandbox sandbox_;
  std::string me_;
  RecordingPushListener recorder_;  // outlives the session object, which holds it
  SessionEvents events_;
  std::unique_ptr<CMainApp> app_;
  std::vector<double> stepStart_;  // wall-clock time when each step's request was queued
};

TEST_F(RoundE2ETest, AWholeRoundArrivesOnTheMainThreadInTheOrderSent) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  ASSERT_NO_FATAL_FAILURE(Step(
      [&] {
        Request<JoinPublicTableTask, JoinPublicTableStruct>(kJoin, [](JoinPublicTableTask* t) {
          t->requestPublicTable("", {}, "WIFI", "", "3", false);
        });
      },
      6));
  ASSERT_NO_FATAL_FAILURE(Step(
      [&] {
        Request<PickCardTask, PickCardStruct>(kPick, [](PickCardTask* t) { t->SendPick(kTable, "", false, "1"); });
      },
      8));
  ASSERT_NO_FATAL_FAILURE(Step(
      [&] {
        Request<ThrowCardTask, TableCardReceivedStruct>(kThrow, [](ThrowCardTask* t) {
          t->SendThrow(kTable, "8", HandAfterThrow(), "2", "", 40, "v3");
        });
      },
      14));
  ASSERT_NO_FATAL_FAILURE(Step(
      [&] {
        Request<SignalDeclareTask, PlayerDeclaringStruct>(
            kDeclaring, [](SignalDeclareTask* t) { t->SignalDeclaring(kTable, "21", "6", "3"); });
      },
      16));
  ASSERT_NO_FATAL_FAILURE(Step(
      [&] {
        Request<SendDeclareCardsTask, DeclareSuccessStruct>(kDeclare, [](SendDeclareCardsTask* t) {
          t->SendDeclareCards(kTable, "android", "4.2.1", DeclaredGroups(), "6");
        });
      },
      20));

  // Every "set" push is answered with an empty result to its sender. A push
  // is posted before it is answered, so once all answers are out one more
  // turn of the queue has every record (and any stray extra one).
  ASSERT_TRUE(TickUntil([&] { return UnansweredPushes(Log().Read(), me_).empty(); }))
      << "not acknowledged: " << Joined(UnansweredPushes(Log().Read(), me_));
  engine::Director::getInstance()->tick();

  const std::thread::id mainThread = std::this_thread::get_id();
  for (const RecordingPushListener::Arrival& a : recorder_.arrivals()) EXPECT_EQ(a.thread, mainThread) << a.kind;
  EXPECT_EQ(Joined(recorder_.Kinds()), Joined(ExpectedKinds()));
  const std::vector<ServiceLogLine> log = Log().Read();
  EXPECT_EQ(Joined(recorder_.Kinds()), Joined(KindsSentTo(log, me_))) << "the service's order differs";

  ASSERT_NO_FATAL_FAILURE(CheckJoinPhase(recorder_, stepStart_[0], log, me_));
  ASSERT_NO_FATAL_FAILURE(CheckMovePhases(recorder_, stepStart_));
  ASSERT_NO_FATAL_FAILURE(CheckDeclarePhases(recorder_, stepStart_));
  ASSERT_NO_FATAL_FAILURE(CheckRequestsSent(log, me_, Env().service_domain));
}

TEST_F(RoundE2ETest, APushFromOutsideTheAllowedDomainsIsIgnored) {
  GTEST_SKIP() << "the game service can only send from its own domain through Prosody (which ends a "
                  "component's stream for any other sender) and the set-up has no server-to-server link, "
                  "so no push from another domain can reach the client here";
}

// Another player's client can send iqs to ours through the server; a game
// push is the table's to send, so one from a player must not be taken.
TEST_F(RoundE2ETest, AGamePushFromAnotherPlayerIsIgnored) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  OtherPlayer other;
  ASSERT_TRUE(other.LogIn(Env(), kOtherUser, kOtherPassword));
  const std::string forged = "<iq type='set' id='forged1' to='" + me_ +
                             "'><query xmlns='rummy:iq:broadcast:results'><player><playerid>meera</playerid>"
                             "<winloss>win</winloss></player><timeout>9000</timeout></query></iq>";
  ASSERT_TRUE(other.Send(forged, "forged1"));
  ASSERT_TRUE(TickUntil([&] {
    other.Pump();
    return !other.answerType().empty();
  }));
  engine::Director::getInstance()->tick();  // a record posted before the answer is queued by now
  EXPECT_EQ(other.answerType(), "error");
  EXPECT_EQ(Joined(recorder_.Kinds()), "");
  other.LogOut();
}

}  // namespace

int main(int argc, char** argv) {
  return rummy_test::runTests(
      argc, argv,
      new rummy_test::ServerEnvironment(
          "round-e2e", {std::string(kUser) + ":" + kToken, std::string(kOtherUser) + ":" + kOtherPassword},
          std::string(RUMMY_ROUND_DIR) + "/round.json"));
}
