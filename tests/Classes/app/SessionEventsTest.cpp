// The application object's side of the session events, on a real session
// object over a scripted server: the logged-out branches (the error code's
// message 3.0 s later over the login screen, the lobby cleaned in its order
// after a lost connection, reconnect or login screen by the stored login,
// the maintenance check first), one "DOLOGOUTNOTIFICATION" per logout even
// when the logout it starts is reported at once, the push token's re-sends,
// the state texts, and the login's own record, requests and analytics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Classes/app/LuaBridge.h"
#include "Classes/model/RummyGame.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "velmo/GameHelper.h"
#include "velmo/LuaHelper.h"
#include "Classes/model/Card.h"
#include "xmpp/records/GroupingFeatureStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CFriend.h"
#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "host/HostClasses.h"
#include "jingle/buzz/StreamError.h"

namespace session_test {
namespace {

namespace cls = host::classes;

constexpr double kNow = 1700000000.0;
constexpr int kConflict = static_cast<int>(buzz::StreamErrorCondition::kConflict);
constexpr int kSystemShutdown = static_cast<int>(buzz::StreamErrorCondition::kSystemShutdown);

void store(const char* key, const std::string& value) {
  engine::UserDefault::getInstance()->setStringForKey(key, value);
}
std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }

class SessionEventsTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    UtcClock::Set([] { return kNow; });
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "DOLOGOUTNOTIFICATION", [this](engine::EventCustom*) { ++notifications_; });
    // Offline: a reconnect shows up as the session object's wait for the network.
    desktop_->setAnswer(cls::kDeviceHelper, "isNetworkAvailable", host::Value(false));
    // No jitter: every reconnect waits its full back-off delay.
    app_->setReconnectJitterSource([] { return 0.0; });
  }
  buzz::XmppClientSettings* settings() const { return session_->app->GetClientSettings(); }
  // A stored account login whose expiry lies `secondsLeft` ahead.
  void storeAccountLogin(double secondsLeft) {
    store("LoginKey", "VelmoLogin");
    store("", "v-5");
    store("0", std::to_string(static_cast<long long>(kNow + secondsLeft)));
    engine::SecureStore::getInstance()->setStringForKey("Velmo_access_token_key", "account-token");
  }
  bool reconnected() const { return !logOf("dialog Waiting for network...").empty(); }
  // The lost connection handled with the network up (the maintenance page can be asked).
  void networkUpWhile(const std::function<void()>& step) {
    desktop_->setAnswer(cls::kDeviceHelper, "isNetworkAvailable", host::Value(true));
    step();
    desktop_->setAnswer(cls::kDeviceHelper, "isNetworkAvailable", host::Value(false));
  }
  // The first reconnect of a cycle waits two seconds.
  bool reconnectedAfterTheFirstDelay() {
    if (reconnected()) return false;  // never at once
    driver_->advance(2.01);
    return reconnected();
  }

  int notifications_ = 0;
};

TEST_F(SessionEventsTest, AnErrorCodesMessageShowsOnceThreeSecondsLaterOverTheLoginScreen) {
  struct Row {
    int error, subcode;
    const char* message;
    bool loggedOutOfAccount;
  };
  const Row rows[] = {
      {2, kConflict, "This user has signed in from some other location.", true},
      {3, 1, "This version of Jabber running on the remote sever is not supported.", false},
      {4, 0, "User is not authorised (Check your user name and password)", false},
      {5, 0x1f,
       "TLS could not be negotiated. Error code (0x1f). To continue select \"Ignore bad certificate\" in the "
       "advanced tab of the login settings dialog.",
       false},
      {9, 0, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    log_.clear();
    notifications_ = 0;
    storeAccountLogin(1000);
    store("userOrientation", "portrait");
    settings()->user = "v-5";
    app_->OnLoggedOut(row.error, row.subcode, false, false);
    EXPECT_EQ(settings()->user, "");
    EXPECT_EQ(logOf("login screen").size(), 1u);
    EXPECT_EQ(notifications_, 1);
    EXPECT_FALSE(reconnected());
    EXPECT_EQ(stored("LoginKey"), row.loggedOutOfAccount ? "" : "VelmoLogin");
    EXPECT_EQ(logOf("toOrientation").size(), row.loggedOutOfAccount ? 1u : 0u);
    EXPECT_TRUE(logOf("popup").empty());
    driver_->advance(2.9);
    EXPECT_TRUE(logOf("popup").empty());
    driver_->advance(0.2);
    const Log expected = *row.message ? Log{std::string("popup Quandrelo|") + row.message + "|3211"} : Log{};
    EXPECT_EQ(logOf("popup"), expected);
    driver_->advance(6.0);
    EXPECT_EQ(logOf("popup"), expected);
  }
}

TEST_F(SessionEventsTest, AStreamConflictLogsThePlayerOutAndTurnsToPortraitWhenStored) {
  storeAccountLogin(1000);
  store("userOrientation", "portrait");
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  const std::size_t listeners = dispatcher->getListenerCount();
  app_->OnLoggedOut(2, kConflict, false, false);
  EXPECT_EQ(logOf("toOrientation"), Log{"toOrientation 10 portrait"});
  // A "ShowLoginScene" listener waits, and only removes itself.
  EXPECT_EQ(dispatcher->getListenerCount(), listeners + 1);
  dispatcher->dispatchCustomEvent("ShowLoginScene");
  EXPECT_EQ(dispatcher->getListenerCount(), listeners);
  EXPECT_EQ(stored(""), "");
  EXPECT_EQ(stored("0"), "0");
  EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key"), "");
  // The logout it started reported a closed session at once: still one notification.
  EXPECT_EQ(notifications_, 1);
}

TEST_F(SessionEventsTest, ALostConnectionOnTheLobbyRemovesItsPanelsInTheirOrder) {
  TestScreen* lobby = showScreen(appcore::SceneLayerKind::kLobby);
  // Added in another order than the one they go in; 999 is not the lobby's panel.
  for (int tag : {108, 113, 115, 116, 1314, 1317, 1313, 144, 112, 105, 111, 1402, 2205, 1315, 1316, 1427, 107, 999}) {
    lobby->addChild(RecordingChild::create(tag, &log_));
  }
  storeAccountLogin(1000);
  settings()->user = "v-5";
  log_.clear();
  app_->OnLoggedOut(0, 0, false, false);
  const Log expected = {"107 removed",  "1427 removed", "1316 removed", "1315 removed", "2205 removed",
                        "1402 removed", "111 removed",  "105 removed",  "112 removed",  "144 removed",
                        "1313 removed", "1317 removed", "1314 removed", "116 removed",  "115 removed",
                        "113 removed",  "108 removed",  "connection lost"};
  Log removals;
  for (const std::string& line : log_) {
    if (line.find("removed") != std::string::npos || line == "connection lost") removals.push_back(line);
  }
  EXPECT_EQ(removals, expected);
  EXPECT_NE(lobby->getChildByTag(999), nullptr);
  EXPECT_TRUE(reconnectedAfterTheFirstDelay());
  EXPECT_TRUE(logOf("login screen").empty());
  EXPECT_EQ(notifications_, 1);
}

TEST_F(SessionEventsTest, ALostConnectionAtTheTablePausesTheTableLayerAndKeepsTheModel) {
  TestScreen* table = showScreen(appcore::SceneLayerKind::kTableScene);
  engine::Node* tableLayer = engine::Node::create();
  table->addChild(tableLayer);
  app_->tableLayer = tableLayer;
  int ticks = 0;
  tableLayer->schedule([&ticks](float) { ++ticks; }, 0.1f, "table tick");
  Zuver_Ediriz::TableInfoStruct snapshot;
  snapshot.table_jid = "table1@game.rummy.test";
  snapshot.type = "Public";
  app_->setRummyGame(RummyGame::initWithTableInfoStruct(&snapshot, app_->tableServices()));
  driver_->advance(0.25);
  ASSERT_GT(ticks, 0);
  storeAccountLogin(1000);
  settings()->user = "v-5";
  app_->OnLoggedOut(0, 0, false, false);
  const int before = ticks;
  driver_->advance(1.0);
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(logOf("connection lost").size(), 1u);
  ASSERT_NE(app_->getRummyGame(), nullptr);
  EXPECT_EQ(app_->getRummyGame()->getTableId(), "table1@game.rummy.test");
  app_->tableLayer = nullptr;
}

TEST_F(SessionEventsTest, ALostConnectionReconnectsOnlyWithAUserNameAndALoginNotExpired) {
  struct Row {
    const char* user;
    const char* expiry;  // "+" ahead of now, "-" behind, else stored as is
    bool reconnect;
  };
  const Row rows[] = {{"v-5", "+", true}, {"v-5", "-", false}, {"v-5", "", false},
                      {"v-5", "abc", false}, {"", "+", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.user) + " " + row.expiry);
    log_.clear();
    const std::string expiry = row.expiry;
    store("0", expiry == "+" ? std::to_string(static_cast<long long>(kNow + 60))
               : expiry == "-" ? std::to_string(static_cast<long long>(kNow - 60))
                               : expiry);
    settings()->user = row.user;
    app_->OnLoggedOut(0, 0, false, false);
    EXPECT_EQ(reconnectedAfterTheFirstDelay(), row.reconnect);
    EXPECT_EQ(logOf("login screen").size(), row.reconnect ? 0u : 1u);
    EXPECT_FALSE(app_->isReconnectScheduled());
  }
  EXPECT_EQ(notifications_, 5);
}

TEST_F(SessionEventsTest, AnAskedLogoutGoesStraightToTheLoginScreen) {
  storeAccountLogin(1000);
  settings()->user = "v-5";
  app_->OnLoggedOut(0, 0, true, true);
  EXPECT_EQ(logOf("login screen").size(), 1u);
  EXPECT_FALSE(reconnected());
  EXPECT_TRUE(logOf("maintenance").empty());
  driver_->advance(4.0);
  EXPECT_TRUE(logOf("popup").empty());
}

// What one account leaves must not reach the next: its pending join, its
// grouping record, its invitations, its invalid declaration, and after the
// player's own logout its bonus. A lost connection keeps the bonus for the
// reconnect; the login screen alone empties the invitation list.
TEST_F(SessionEventsTest, ALogoutForgetsTheLastAccountsStateAndAnAskedOneItsBonus) {
  for (const bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "asked logout" : "lost connection");
    session_->app->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Asha", "asha", "asha@rummy.test", "online"));
    app_->setNextBonuxTimeoutTime(50);
    app_->setShowBonusFlag(true);
    app_->setIsRequestedForJoinTable(true);
    app_->OnGroupingFeatureInfoReceived(new Zuver_Ediriz::GroupingFeatureStruct());
    auto* invite = new CPPInviteReceived();
    invite->tableid = "pt1@game.rummy.test";
    invite->sender = "asha@rummy.test";
    app_->OnFriendInvitationReceived(invite);
    ASSERT_NE(app_->getInvitationList(), nullptr);
    ASSERT_EQ(app_->getInvitationList()->size(), 1u);
    Zuver_Ediriz::InvalidDeclareResult declaration;
    const Card card(5);
    app_->storeInvalidDeclareData(&declaration, &card);
    ASSERT_TRUE(app_->hasInvalidDeclareData());

    app_->OnLoggedOut(0, 0, asked, false);
    EXPECT_FALSE(app_->getIsRequestedForJoinTable());
    EXPECT_EQ(app_->getGroupingFeatureStruct(), nullptr);
    EXPECT_EQ(app_->getInvitationList(), nullptr);
    EXPECT_FALSE(app_->hasInvalidDeclareData());
    EXPECT_EQ(app_->isShowBonus(), !asked);
    app_->OnLoggedOut(0, 0, true, false);  // ends a reconnect cycle
  }
}

TEST_F(SessionEventsTest, TheLoginScreenDeletesTheHeldInvitationsAndKeepsTheList) {
  session_->app->GetFriendStore()->AddFriend(std::make_unique<CFriend>("Asha", "asha", "asha@rummy.test", "online"));
  auto* invite = new CPPInviteReceived();
  invite->tableid = "pt1@game.rummy.test";
  invite->sender = "asha@rummy.test";
  app_->OnFriendInvitationReceived(invite);
  ASSERT_EQ(app_->getInvitationList()->size(), 1u);
  app_->showLoginScene();
  ASSERT_NE(app_->getInvitationList(), nullptr);
  EXPECT_TRUE(app_->getInvitationList()->empty());
}

TEST_F(SessionEventsTest, WithNoServerLeftTheMaintenancePageIsAskedBeforeAReconnect) {
  ServerContentHosts hosts;
  hosts.webUrl = "https://web.rummy.test";
  app_->setServerContentHosts(hosts);
  struct Row {
    bool inMaintenance;
    double secondsLeft;
    const char* expected;
  };
  // The popup and the login screen end the cycle; the reconnect, last, waits its delay.
  const Row rows[] = {{true, 1000, "maintenance popup Back at five"},
                      {false, -1000, "login screen"},
                      {false, 1000, "dialog Waiting for network..."}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    log_.clear();
    notifications_ = 0;
    storeAccountLogin(row.secondsLeft);
    settings()->user = "v-5";
    networkUpWhile([&] { app_->OnLoggedOut(0, 0, false, true); });
    EXPECT_EQ(log_.back(), "maintenance check https://web.rummy.test/quandreloprod/scheduled_maintenance.php?client=1");
    EXPECT_EQ(notifications_, 1);  // not waiting for the page
    ASSERT_TRUE(app_->maintenanceDone);
    app_->maintenanceDone(row.inMaintenance, "Back at five");
    app_->maintenanceDone = nullptr;
    if (row.inMaintenance || row.secondsLeft < 0) {
      EXPECT_EQ(log_.back(), row.expected);
      EXPECT_FALSE(app_->isReconnectScheduled());
    } else {
      EXPECT_TRUE(app_->isReconnectScheduled());
      EXPECT_TRUE(reconnectedAfterTheFirstDelay());
    }
  }
}

// A planned restart of the server ends the stream with "system-shutdown":
// the connection is lost, not the account. The stored login stays whole and
// the client reconnects after its back-off delay, without a message.
TEST_F(SessionEventsTest, AStreamErrorOtherThanAConflictKeepsTheLoginAndReconnects) {
  for (int condition : {kSystemShutdown, static_cast<int>(buzz::StreamErrorCondition::kConnectionTimeout),
                        static_cast<int>(buzz::StreamErrorCondition::kNone)}) {
    SCOPED_TRACE(condition);
    log_.clear();
    storeAccountLogin(1000);
    settings()->user = "v-5";
    app_->OnLoggedOut(2, condition, false, false);
    EXPECT_EQ(settings()->user, "v-5");
    EXPECT_EQ(stored("LoginKey"), "VelmoLogin");
    EXPECT_EQ(stored(""), "v-5");
    EXPECT_EQ(stored("0"), std::to_string(static_cast<long long>(kNow + 1000)));
    EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key"), "account-token");
    EXPECT_TRUE(logOf("login screen").empty());
    EXPECT_TRUE(reconnectedAfterTheFirstDelay());
    driver_->advance(4.0);
    EXPECT_TRUE(logOf("popup").empty());
    app_->OnLoggedOut(0, 0, true, false);  // the player's own logout ends the cycle
  }
}

// A changed server certificate: every refusal reaches the application as a
// connection closed by TLS (8, the TLS adapter's subcode -1), the one road for
// it whatever the timing. It is a lost connection: the stored login stays
// whole, the client retries after its back-off delay, and each failed attempt
// is one warning line naming TLS (the adapter's own line gives the reason).
TEST_F(SessionEventsTest, ARefusedCertificateKeepsTheLoginAndRetriesWithBackOff) {
  storeAccountLogin(1000);
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  engine::setLogSinkForTesting(
      [&lines](engine::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
  for (double delay : {2.0, 4.0, 8.0}) {
    SCOPED_TRACE(delay);
    settings()->user = "v-5";
    app_->OnLoggedOut(8, -1, false, false);
    EXPECT_EQ(settings()->user, "v-5");
    EXPECT_EQ(stored("LoginKey"), "VelmoLogin");
    EXPECT_EQ(stored(""), "v-5");
    EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key"), "account-token");
    EXPECT_TRUE(logOf("login screen").empty());
    EXPECT_TRUE(logOf("popup").empty());
    driver_->advance(delay - 0.05);
    EXPECT_TRUE(app_->isReconnectScheduled());
    driver_->advance(0.1);
    EXPECT_FALSE(app_->isReconnectScheduled());
  }
  engine::setLogSinkForTesting(nullptr);
  std::size_t warnings = 0;
  for (const auto& line : lines) {
    if (line.first != engine::LogLevel::Warning) continue;
    ++warnings;
    EXPECT_NE(line.second.find("login attempt failed: connection closed by TLS"), std::string::npos) << line.second;
  }
  EXPECT_EQ(warnings, 3u);
  app_->OnLoggedOut(0, 0, true, false);
}

// The delays between the failing reconnects of one cycle grow 2, 4, 8 s up
// to 15 s, on the engine's clock; the player's logout ends the cycle.
TEST_F(SessionEventsTest, ReconnectsOfOneCycleWaitGrowingDelaysUpToTheCap) {
  storeAccountLogin(100000);
  for (double delay : {2.0, 4.0, 8.0, 15.0, 15.0, 15.0, 15.0}) {
    SCOPED_TRACE(delay);
    settings()->user = "v-5";
    app_->OnLoggedOut(0, 0, false, false);  // the last attempt failed too
    ASSERT_TRUE(app_->isReconnectScheduled());
    driver_->advance(delay - 0.05);
    EXPECT_TRUE(app_->isReconnectScheduled());
    driver_->advance(0.1);
    EXPECT_FALSE(app_->isReconnectScheduled());
  }
  EXPECT_EQ(app_->reconnectBackoff().attempts(), 7);
  settings()->user = "v-5";
  app_->OnLoggedOut(0, 0, false, false);
  ASSERT_TRUE(app_->isReconnectScheduled());
  app_->OnLoggedOut(0, 0, true, false);
  EXPECT_FALSE(app_->isReconnectScheduled());
  EXPECT_EQ(app_->reconnectBackoff().attempts(), 0);
}

// The jitter shortens each delay by up to half, so clients that lost the
// same server do not come back at the same moment.
TEST_F(SessionEventsTest, TheJitterShortensTheDelayByUpToHalf) {
  storeAccountLogin(100000);
  double unit = 0.0;
  app_->setReconnectJitterSource([&unit] { return unit; });
  for (double u : {0.0, 0.5, 0.98}) {
    SCOPED_TRACE(u);
    unit = u;
    settings()->user = "v-5";
    app_->OnLoggedOut(0, 0, false, false);
    const double delay = 2.0 - 1.0 * u;
    driver_->advance(delay - 0.02);
    EXPECT_TRUE(app_->isReconnectScheduled());
    driver_->advance(0.04);
    EXPECT_FALSE(app_->isReconnectScheduled());
    app_->OnLoggedOut(0, 0, true, false);  // a new cycle starts at the first delay
  }
}

// A server that lets the client in and drops it a second later, on the
// engine's clock: the back-off goes on across those short sessions (at most
// 8 logins in 70 s, not one every 2 s), each loss is one warning line at the
// default level and each reconnect one info line; a session that then stays
// up a minute ends the cycle, and the next loss waits the first delay again.
TEST_F(SessionEventsTest, AConnectionResetASecondAfterEachLoginBacksOff) {
  storeAccountLogin(100000);
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  engine::setLogSinkForTesting(
      [&lines](engine::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
  const engine::Clock* clock = engine::Director::getInstance()->getClock();
  const double start = clock->now();
  int logins = 0;
  while (clock->now() - start < 70.0) {
    app_->OnLoggedIn();
    ++logins;
    driver_->advance(1.0);
    settings()->user = "v-5";
    app_->OnLoggedOut(8, 0, false, false);  // the server closed the connection
    ASSERT_TRUE(app_->isReconnectScheduled());
    while (app_->isReconnectScheduled()) driver_->advance(0.05);
  }
  engine::setLogSinkForTesting(nullptr);
  std::printf("[ flapping ] %d logins in 70 s of the engine's clock\n", logins);
  EXPECT_LE(logins, 8);
  std::size_t lost = 0, reconnects = 0;
  for (const auto& line : lines) {
    if (line.second.find("session lost: connection closed (error 8, subcode 0)") != std::string::npos) {
      EXPECT_EQ(line.first, engine::LogLevel::Warning);
      ++lost;
    }
    if (line.second.find("reconnect ") != std::string::npos && line.first == engine::LogLevel::Info) ++reconnects;
  }
  EXPECT_EQ(lost, static_cast<std::size_t>(logins));
  EXPECT_EQ(reconnects, static_cast<std::size_t>(logins));

  app_->OnLoggedIn();
  driver_->advance(60.0);
  settings()->user = "v-5";
  app_->OnLoggedOut(8, 0, false, false);
  EXPECT_EQ(app_->reconnectBackoff().attempts(), 1);
  driver_->advance(1.95);
  EXPECT_TRUE(app_->isReconnectScheduled());
  driver_->advance(0.1);
  EXPECT_FALSE(app_->isReconnectScheduled());
  app_->OnLoggedOut(0, 0, true, false);
}

// The app's own jitter: the first retries of many losses spread over the
// whole window of 1 to 2 s, not bunched in one part of it.
TEST_F(SessionEventsTest, TheFirstRetryOfALossSpreadsOverItsWholeWindow) {
  storeAccountLogin(100000);
  app_->setReconnectJitterSource(nullptr);  // the app's random source
  double first = 10.0, last = 0.0;
  for (int loss = 0; loss < 40; ++loss) {
    settings()->user = "v-5";
    app_->OnLoggedOut(8, 0, false, false);
    double waited = 0.0;
    while (app_->isReconnectScheduled()) {
      driver_->advance(0.02);
      waited += 0.02;
    }
    first = std::min(first, waited);
    last = std::max(last, waited);
    app_->OnLoggedOut(0, 0, true, false);  // a new cycle: the next loss is a first retry again
  }
  EXPECT_GE(first, 0.98);
  EXPECT_LE(last, 2.04);
  EXPECT_GE(last - first, 0.7);
}

// With no server address left the maintenance page is asked once per cycle;
// without a page address the client reconnects all the same and never sits silent.
TEST_F(SessionEventsTest, TheMaintenancePageIsAskedOncePerCycleAndOnlyWithAnAddress) {
  storeAccountLogin(100000);
  settings()->user = "v-5";
  app_->OnLoggedOut(0, 0, false, true);  // no page address
  EXPECT_TRUE(logOf("maintenance check").empty());
  EXPECT_TRUE(reconnectedAfterTheFirstDelay());
  app_->OnLoggedOut(0, 0, true, false);

  ServerContentHosts hosts;
  hosts.webUrl = "https://web.rummy.test";
  app_->setServerContentHosts(hosts);
  for (int loss = 0; loss < 4; ++loss) {
    SCOPED_TRACE(loss);
    settings()->user = "v-5";
    networkUpWhile([&] { app_->OnLoggedOut(0, 0, false, true); });
    if (app_->maintenanceDone) {
      app_->maintenanceDone(false, "");
      app_->maintenanceDone = nullptr;
    }
    ASSERT_TRUE(app_->isReconnectScheduled());
    driver_->advance(31.0);
  }
  EXPECT_EQ(logOf("maintenance check").size(), 1u);
  app_->OnLoggedOut(0, 0, true, false);

  // Offline the page cannot answer: the reconnect (which waits for the network) comes all the same.
  log_.clear();
  settings()->user = "v-5";
  app_->OnLoggedOut(0, 0, false, true);
  EXPECT_TRUE(logOf("maintenance check").empty());
  EXPECT_TRUE(reconnectedAfterTheFirstDelay());
}

TEST_F(SessionEventsTest, OneLogoutNotificationPerLogoutWhenTheSessionReportsAtOnce) {
  // No session is open: the session object reports the logout inside doVelmoLogOut.
  app_->doVelmoLogOut();
  EXPECT_EQ(notifications_, 1);
  EXPECT_EQ(logOf("login screen").size(), 1u);
  app_->dologout();
  EXPECT_EQ(notifications_, 2);
}

TEST_F(SessionEventsTest, TheServersConflictEndsTheSessionWithOneNotificationAndTheMessageLater) {
  storeAccountLogin(1000);
  logIn();
  log_.clear();
  session_->Receive("<stream:error><conflict xmlns='urn:ietf:params:xml:ns:xmpp-streams'/></stream:error>");
  for (int i = 0; i < 5 && notifications_ == 0; ++i) driver_->tick();
  EXPECT_EQ(notifications_, 1);
  EXPECT_EQ(logOf("dialog Logged Out").size(), 1u);
  EXPECT_EQ(stored("LoginKey"), "");
  EXPECT_FALSE(session_->jabber()->isMainThreadActive());
  driver_->advance(3.1);
  EXPECT_EQ(logOf("popup"), Log{"popup Quandrelo|This user has signed in from some other location.|3211"});
  EXPECT_EQ(notifications_, 1);
}

// A reply that never came: the table is asked for again a few seconds
// later, unless the session ends first (the request's own time-out closes
// it); then the reconnect's rejoin is the one snapshot, and this check is
// dropped with the session.
TEST_F(SessionEventsTest, TheTableIsAskedAgainAfterALostReplyUnlessTheSessionEndsFirst) {
  storeAccountLogin(1000);
  logIn();
  written();
  const auto asked = [this] { return written().find("game:iq:activetable") != std::string::npos; };
  app_->resyncAfterLostReply("Error occured while syncing game");
  driver_->advance(RummyApplication::kLostReplyResyncSeconds - 0.1f);
  EXPECT_FALSE(asked());
  driver_->advance(0.2);
  EXPECT_TRUE(asked());

  app_->resyncAfterLostReply("Error occured while syncing game");
  driver_->advance(1.0);
  settings()->user = "v-5";
  app_->OnLoggedOut(0, 0, false, false);  // the session closed under the lost reply
  driver_->advance(RummyApplication::kLostReplyResyncSeconds);
  EXPECT_FALSE(session_->jabber()->isMainThreadActive());
  EXPECT_FALSE(app_->isKeyScheduled("ResyncAfterLostReply"));
}

TEST_F(SessionEventsTest, ARefusedPushTokenIsSentAgainAtMostThreeTimes) {
  velmo::PushNotificationHelper* push = velmo::PushNotificationHelper::getInstance();
  CJabber* jabber = session_->jabber();
  // Neither a closed session nor a missing token re-sends (nor counts).
  push->OnPushTokenReceived("");
  jabber->SetStateForTesting(CJabber::kStateOpen);
  app_->OnSetPushTokenError();
  push->OnPushTokenReceived("push-token-1");
  jabber->SetStateForTesting(CJabber::kStateClosed);
  app_->OnSetPushTokenError();
  jabber->SetStateForTesting(CJabber::kStateOpen);
  driver_->tick();
  const int handed = pushTokensHanded_;
  for (int i = 0; i < 5; ++i) {
    app_->OnSetPushTokenError();
    driver_->tick();  // the token is handed to the client from the main-thread queue
  }
  EXPECT_EQ(pushTokensHanded_ - handed, 3);
  app_->OnSetPushTokenSuccess();
  driver_->tick();
  EXPECT_EQ(pushTokensHanded_ - handed, 3);
  jabber->SetStateForTesting(CJabber::kStateNone);
}

TEST_F(SessionEventsTest, EachClientStateHasItsLoadingText) {
  const std::pair<int, const char*> rows[] = {
      {1, "Connecting..."}, {2, "Logging In..."}, {3, "Logged In"}, {4, "Logged Out"}, {6, ""}};
  CJabber* jabber = session_->jabber();
  jabber->SetStateForTesting(CJabber::kStateNone);
  app_->OnStateChange();
  EXPECT_TRUE(logOf("dialog").empty());
  for (const auto& [state, text] : rows) {
    log_.clear();
    GameHelper::getInstance()->clearBreadcrumbsForTesting();
    jabber->SetStateForTesting(state);
    app_->OnStateChange();
    EXPECT_EQ(log_, Log{std::string("dialog ") + text}) << state;
    Log crumbs;
    for (const auto& [tag, step] : GameHelper::getInstance()->breadcrumbs()) {
      if (tag == "STATE CHANGE") crumbs.push_back(step);
    }
    EXPECT_EQ(crumbs, (Log{"OnStateChange 1", "OnStateChange 2", text, "OnStateChange 3"})) << state;
  }
  jabber->SetStateForTesting(CJabber::kStateNone);
}

// The id of the iq the client wrote with a query in `ns`.
std::string idOf(const std::string& written, const std::string& ns) {
  const std::size_t at = written.find("xmlns=\"" + ns + "\"");
  if (at == std::string::npos) return "";
  const std::size_t iq = written.rfind("<iq ", at);
  std::smatch match;
  const std::string head = written.substr(iq, at - iq);
  return std::regex_search(head, match, std::regex("id=\"([^\"]+)\"")) ? match[1].str() : "";
}

TEST_F(SessionEventsTest, ALoginMakesTheOwnRecordAndSendsItsRequestsInOrder) {
  storeAccountLogin(1000);
  app_->onLaunchedFromPush("{\"k\":1}", "msg-7", "30", "");
  logIn();
  const CFriend* mine = app_->getMineInfo();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->GetFriendId(), "v-5");
  EXPECT_EQ(mine->GetJid().Str(), "me@localhost/Rummy");
  EXPECT_FALSE(mine->isOnline());
  ASSERT_NE(LuaBridge::getLuaBridge()->getLuaHelper(), nullptr);
  EXPECT_EQ(logOf("external id"), Log{"external id me"});
  EXPECT_EQ(logOf("attribution"), Log{"attribution Guest Login Success Yes"});
  EXPECT_EQ(logOf("configured"), Log{"configured guest_login_success Yes"});
  EXPECT_TRUE(logOf("facebook friends").empty());

  const std::string out = written();
  const char* order[] = {"rummy:iq:gamestuff", "rummy:iq:levels", "game:iq:giftshash", "game:iq:pdm",
                         "rummy:iq:leaderboard", "rummy:iq:invitations", "game:iq:promotions", "game:iq:push_info"};
  std::size_t last = 0;
  for (const char* ns : order) {
    const std::size_t at = out.find(std::string("xmlns=\"") + ns + "\"");
    ASSERT_NE(at, std::string::npos) << ns << "\n" << out;
    EXPECT_GT(at, last) << ns;
    last = at;
  }
  EXPECT_NE(out.find("<payload>{\"k\":1}</payload><g_msg_id>msg-7</g_msg_id>"), std::string::npos) << out;

  // The post-login replies reach their handlers on the main thread.
  log_.clear();
  session_->Receive("<iq type='result' id='" + idOf(out, "game:iq:giftshash") +
                    "' from='localhost'><query xmlns='game:iq:giftshash'><giftshash>H1</giftshash></query></iq>");
  session_->Receive("<iq type='result' id='" + idOf(out, "game:iq:pdm") +
                    "' from='game.rummy.test'><query xmlns='game:iq:pdm'><pdm>Hi</pdm><pdm>Bye</pdm></query></iq>");
  session_->Receive("<iq type='result' id='" + idOf(out, "rummy:iq:leaderboard") +
                    "' from='game.rummy.test'><query xmlns='rummy:iq:leaderboard'><leader rank='1'><user>u1</user>"
                    "</leader></query></iq>");
  session_->Receive("<iq type='result' id='" + idOf(out, "rummy:iq:invitations") +
                    "' from='game.rummy.test'><query xmlns='rummy:iq:invitations'><invitation><tableid>t9@game."
                    "rummy.test</tableid><sender>bob</sender><name>\xc3\xa9</name><time>5</time></invitation>"
                    "</query></iq>");
  driver_->tick();
  EXPECT_EQ(log_, (Log{"gift store hash H1", "pdms 2", "leaderboard 1", "invitations t9@game.rummy.test/bob"}));
  EXPECT_EQ(app_->getPdmsArray(), (std::vector<std::string>{"Hi", "Bye"}));
}

TEST_F(SessionEventsTest, TheOwnIdComesFromTheGuestKeyForOtherLoginKindsAndEachLoginMakesItAnew) {
  store("LoginKey", "google");
  store("", "v-5");
  store("GuestLoginKey", "guest-3");
  logIn();
  ASSERT_NE(app_->getMineInfo(), nullptr);
  EXPECT_EQ(app_->getMineInfo()->GetFriendId(), "guest-3");
  // The next login makes the record anew; an id that is not UTF-8 is kept as its bytes.
  store("GuestLoginKey", "guest-\xff\xfe");
  app_->OnLoggedIn();
  EXPECT_EQ(app_->getMineInfo()->GetFriendId(), "guest-\xff\xfe");
}

}  // namespace
}  // namespace session_test
