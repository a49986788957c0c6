// Faults in the middle of a round, met through the real table screen over the
// real network stack (Prosody of tools/peers over TLS, the scripted game
// service playing faults.json): the connection dropped and restored, a throw
// whose reply never comes, and the app sent to the background and back.
// Moves are the test driver's drags on the engine's virtual clock; the
// client reaches the server through a relay the test can cut.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <utility>
#include <vector>
#include <cstdio>
#include <string>
#include <thread>

#include "Classes/app/PickCardType.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/SceneLayerKind.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "ServerEnvironment.h"
#include "TableSession.h"
#include "TcpRelay.h"
#include "TestTls.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "velmo/BackgroundRunner.h"
#include "xmpp/session/CJabber.h"

namespace {

const char kUser[] = "appround";
const char kToken[] = "vtok-faults-e2e";
const char kTable[] = "tablea@game.rummy.test";

// Each test gets a server of its own: the service counts its answers over a run.
rummy_test::ServerEnvironment* g_environment = nullptr;

const rummy_test::XmppTestEnv& Env() { return g_environment->env(); }

using rummy_test::HandCards;
using rummy_test::TableSession;

class FaultsE2ETest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_environment || !g_environment->restart())
      GTEST_SKIP() << (g_environment ? g_environment->why() : "no server");
    ASSERT_TRUE(relay_.start(Env().port));
    std::string why;
    ASSERT_TRUE(table_.open(Env(), relay_.port(), kUser, kToken, "faults-e2e", &why)) << why;
    // The login's own active-table check is answered "none"; the join comes after it.
    ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("game:iq:activetable") == 1; }));
  }
  void TearDown() override { table_.close(); }

  RummyGame* game() const { return table_.game(); }
  GamePlayLayer* layer() const { return table_.layer(); }
  // The table shown again from a rebuilt model: my throw, the hand as `hand`.
  void expectTableShownAgainWith(const HandCards& hand) {
    ASSERT_TRUE(table_.playUntil([&] {
      return layer() != nullptr && table_.gameState() == RummyGame::GAME_STATE_MY_THROW && table_.shownHand() == hand;
    }));
    ASSERT_TRUE(table_.playedAll());
    // No loading dialog left over the table, and its timers and actions run again.
    engine::Director* director = engine::Director::getInstance();
    ASSERT_TRUE(table_.playUntil([&] {
      return table_.app().getMessageDialog() == nullptr && !director->getScheduler()->isTargetPaused(layer()) &&
             !director->getActionManager()->isTargetPaused(layer());
    }));
    EXPECT_EQ(table_.modelHand(), hand);
    EXPECT_EQ(table_.shownHand(), hand);
    EXPECT_TRUE(table_.app().getTableController()->isThrowState());
    EXPECT_EQ(game()->getPendingKind(), 0);
    EXPECT_EQ(game()->getOutgoingEventCount(), 0u);
  }
  void screenshot(const std::string& name) {
    std::string why;
    EXPECT_TRUE(table_.screenshot(RUMMY_BINARY_ROOT, "faults", name, &why)) << why;
  }

  rummy_test::TcpRelay relay_;
  TableSession table_;
};

TEST_F(FaultsE2ETest, ADroppedConnectionReconnectsAndTheTableShowsTheSameHand) {
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  ASSERT_TRUE(table_.pickByDragging());
  const HandCards hand = table_.shownHand();
  ASSERT_EQ(hand.size(), 14u);
  ASSERT_TRUE(TableSession::holds(hand, Card(44)));
  screenshot("dropped_before");

  // The network goes: both ends of the connection are reset.
  ASSERT_GE(relay_.cutAll(), 1);
  ASSERT_TRUE(table_.playUntil([&] { return relay_.accepted() >= 2; })) << "no reconnect";
  ASSERT_TRUE(table_.playUntil([&] { return table_.loggedIn(); }));
  // The new session finds the table still running, rejoins it and its snapshot rebuilds the table.
  ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("game:iq:joinactivetable") == 1; }));
  ASSERT_NO_FATAL_FAILURE(expectTableShownAgainWith(hand));
  EXPECT_EQ(game()->getTableId(), kTable);
  screenshot("dropped_reconnected");
}

TEST_F(FaultsE2ETest, AThrowWhoseReplyNeverComesIsReleasedAndTheTableShownAgain) {
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  ASSERT_TRUE(table_.pickByDragging());
  const HandCards hand = table_.shownHand();

  // The service loses the throw: no reply and none of its pushes.
  ASSERT_TRUE(table_.throwByDragging(Card(8)));
  ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("rummy:iq:cardthrow") == 1; }));
  EXPECT_EQ(game()->getPendingKind(), SEND_CARD_THROW);
  screenshot("lost_throw_waiting");

  // Thirty-one seconds on: the application's once-a-second check releases
  // the request and the table is asked for again.
  for (int second = 0; second < 31 && game()->getPendingKind() != 0; ++second) {
    table_.driver().advance(1.0);
    game()->checkPendingRequestTimeout();
  }
  ASSERT_TRUE(table_.playUntil([&] { return table_.requestCount("game:iq:joinactivetable") == 1; }));
  ASSERT_NO_FATAL_FAILURE(expectTableShownAgainWith(hand));
  EXPECT_TRUE(TableSession::holds(table_.shownHand(), Card(8))) << "the lost throw's card is back in my hand";
  screenshot("lost_throw_resynced");

  // The table is not stuck: the throw made again is answered and the round goes on.
  ASSERT_TRUE(table_.throwByDragging(Card(8)));
  ASSERT_TRUE(table_.playUntil([&] { return table_.gameState() == RummyGame::GAME_STATE_MY_PICK; }));
  ASSERT_TRUE(table_.playedAll());
  EXPECT_EQ(layer()->getRummyCardCount(), 13);
  EXPECT_FALSE(TableSession::holds(table_.shownHand(), Card(8)));
  screenshot("lost_throw_played_on");
}

TEST_F(FaultsE2ETest, ThePickAnsweredWhileInTheBackgroundShowsOnReturn) {
  ASSERT_TRUE(table_.joinAndDeal(kTable));
  // The deck card dragged, and the app leaves the foreground before the answer.
  ASSERT_TRUE(table_.dragDeckCardIntoHand());
  table_.app().applicationDidEnterBackground();
  EXPECT_TRUE(table_.app().IsApplicationRunningInBackground());
  EXPECT_TRUE(engine::Director::getInstance()->isPaused());
  // The engine loop stands; the host's background tick delivers the answer and its push to the model.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (table_.gameState() != RummyGame::GAME_STATE_MY_THROW && std::chrono::steady_clock::now() < deadline) {
    velmo::BackgroundRunner::HandlerCallback();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(table_.gameState(), RummyGame::GAME_STATE_MY_THROW);
  const HandCards hand = table_.modelHand();
  ASSERT_EQ(hand.size(), 14u);
  EXPECT_TRUE(TableSession::holds(hand, Card(44)));
  EXPECT_TRUE(table_.session().GetJabber()->IsLoggedIn()) << "the session stays open in the background";

  // Back in the foreground: the loop runs again and the table is shown from the model.
  table_.app().applicationWillEnterForeground();
  EXPECT_FALSE(table_.app().IsApplicationRunningInBackground());
  EXPECT_FALSE(engine::Director::getInstance()->isPaused());
  ASSERT_NO_FATAL_FAILURE(expectTableShownAgainWith(hand));
  EXPECT_TRUE(table_.loggedIn());
  screenshot("background_returned");
}

// A connection reset one second (engine time) after each login, against
// the real Prosody through the relay: the back-off goes on across those
// short sessions, so at most 8 logins come in 70 s instead of one every
// two seconds; once the cuts stop, the session stays up.
TEST_F(FaultsE2ETest, AConnectionResetASecondAfterEachLoginBacksOff) {
  const engine::Clock* clock = engine::Director::getInstance()->getClock();
  const double start = clock->now();
  auto elapsed = [&] { return clock->now() - start; };
  int logins = 1;  // the fixture's own
  while (elapsed() < 70.0) {
    const double upAt = clock->now();
    ASSERT_TRUE(table_.playUntil([&] { return clock->now() - upAt >= 1.0; }));
    ASSERT_GE(relay_.cutAll(), 1);
    ASSERT_TRUE(table_.playUntil([&] { return !table_.loggedIn(); }));
    ASSERT_TRUE(table_.playUntil([&] { return table_.loggedIn() || elapsed() >= 70.0; }, 120));
    if (table_.loggedIn() && elapsed() < 70.0) ++logins;
  }
  std::printf("[ flapping ] %d logins in 70 s of engine time over Prosody (%d connections)\n", logins,
              relay_.accepted());
  EXPECT_LE(logins, 8);
  EXPECT_GE(logins, 5);
  ASSERT_TRUE(table_.playUntil([&] { return table_.loggedIn(); }, 60));
  const int connections = relay_.accepted();
  const double steadyFrom = clock->now();
  ASSERT_TRUE(table_.playUntil([&] { return clock->now() - steadyFrom >= 5.0; }));
  EXPECT_TRUE(table_.loggedIn());
  EXPECT_EQ(relay_.accepted(), connections);
}

// The server's certificate changes under a live session (the client no
// longer trusts its authority) and the connection drops, against the real
// Prosody: every reconnect is refused the same way (a connection closed by
// TLS, never the login screen), each refusal is a warning line with its
// reason, the reconnects back off, and the stored login stays whole; once
// the certificate is trusted again the client comes back by itself.
TEST_F(FaultsE2ETest, AChangedServerCertificateIsRefusedOneWayAndTheLoginKept) {
  engine::UserDefault* plain = engine::UserDefault::getInstance();
  auto storedLogin = [plain] {
    return plain->getStringForKey("LoginKey") + "|" + plain->getStringForKey("") + "|" +
           plain->getStringForKey("0") + "|" +
           engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key");
  };
  const std::string before = storedLogin();
  std::mutex mutex;
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  engine::setLogSinkForTesting([&](engine::LogLevel level, const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    lines.emplace_back(level, line);
  });
  rummy_test::TrustRoots("");  // the built-in roots alone: the test authority's certificate is refused
  ASSERT_GE(relay_.cutAll(), 1);
  const int connectionsBefore = relay_.accepted();
  const engine::Clock* clock = engine::Director::getInstance()->getClock();
  const double start = clock->now();
  ASSERT_TRUE(table_.playUntil([&] { return clock->now() - start >= 20.0; }, 60));
  const int refusedAttempts = relay_.accepted() - connectionsBefore;
  EXPECT_FALSE(table_.loggedIn());
  EXPECT_EQ(storedLogin(), before);
  EXPECT_NE(table_.app().getSceneLayerKind(), appcore::SceneLayerKind::kLogin);
  EXPECT_TRUE(table_.app().isReconnectScheduled());
  rummy_test::TrustRoots(Env().ca);
  ASSERT_TRUE(table_.playUntil([&] { return table_.loggedIn(); }, 60)) << "not back once trusted again";
  engine::setLogSinkForTesting(nullptr);
  EXPECT_EQ(storedLogin(), before);

  // Attempts at 1-2, 3-6, 7-14 s... of engine time: a few, not one a second.
  EXPECT_GE(refusedAttempts, 2);
  EXPECT_LE(refusedAttempts, 5);
  std::size_t refusals = 0, failedAttempts = 0;
  for (const auto& line : lines) {
    if (line.second.find("server certificate refused for ") != std::string::npos) {
      EXPECT_EQ(line.first, engine::LogLevel::Warning);
      ++refusals;
    }
    if (line.second.find("login attempt failed: connection closed by TLS") != std::string::npos) ++failedAttempts;
    EXPECT_EQ(line.second.find("vtok-faults-e2e"), std::string::npos) << "a secret in a log line: " << line.second;
  }
  std::printf("[ certificate ] %d refused attempts in 20 s, %zu refusal lines, %zu failed-attempt lines\n",
              refusedAttempts, refusals, failedAttempts);
  EXPECT_GE(refusals, static_cast<std::size_t>(refusedAttempts));
  EXPECT_GE(failedAttempts, static_cast<std::size_t>(refusedAttempts));
}

}  // namespace

int main(int argc, char** argv) {
  g_environment =
      new rummy_test::ServerEnvironment("faults-e2e-server", {std::string(kUser) + ":" + kToken}, RUMMY_FAULTS_SCENARIO,
                                        rummy_test::ServerEnvironment::Start::kPerTest);
  return rummy_test::runTests(argc, argv, g_environment);
}
