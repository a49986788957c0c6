// What follows a logout, the state-change texts, the maintenance reply and the push-token re-sends.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/app/LogoutDecision.h"
#include "jingle/buzz/StreamError.h"

namespace {

constexpr int kConflict = static_cast<int>(buzz::StreamErrorCondition::kConflict);
constexpr int kSystemShutdown = static_cast<int>(buzz::StreamErrorCondition::kSystemShutdown);

using appcore::AfterMaintenance;
using appcore::LogoutFacts;
using appcore::LogoutNext;
using appcore::SceneLayerKind;

struct MessageCase {
  const char* name;
  int error;
  int subcode;
  const char* message;
};

class LogoutMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(LogoutMessageTest, TheErrorCodeChoosesTheMessage) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(appcore::logoutMessageFor(c.error, c.subcode), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Logout, LogoutMessageTest,
    ::testing::Values(
        MessageCase{"none", 0, 0, ""},
        MessageCase{"stream_conflict", 2, kConflict, "This user has signed in from some other location."},
        MessageCase{"stream_system_shutdown", 2, kSystemShutdown,
                    "Unable to connect or disconnect from the server. Check your connection settings."},
        MessageCase{"stream_no_condition", 2, 0,
                    "Unable to connect or disconnect from the server. Check your connection settings."},
        MessageCase{"version", 3, 9, "This version of Jabber running on the remote sever is not supported."},
        MessageCase{"unauthorised", 4, 0, "User is not authorised (Check your user name and password)"},
        MessageCase{"tls_hex_subcode", 5, 0x1a2b,
                    "TLS could not be negotiated. Error code (0x1a2b). To continue select \"Ignore bad certificate\" "
                    "in the advanced tab of the login settings dialog."},
        MessageCase{"tls_negative_subcode", 5, -1,
                    "TLS could not be negotiated. Error code (0xffffffff). To continue select \"Ignore bad "
                    "certificate\" in the advanced tab of the login settings dialog."},
        MessageCase{"unknown", 9, 0, ""}, MessageCase{"socket_error", 1, 0, ""}),
    [](const auto& p) { return std::string(p.param.name); });

constexpr double kNow = 1700000000.0;

LogoutFacts lostConnection(SceneLayerKind layer) {
  LogoutFacts facts;
  facts.layer = layer;
  facts.xmppUserNameKnown = true;
  facts.storedExpiry = "1700003600";
  facts.nowSeconds = kNow;
  return facts;
}

TEST(DecideOnLoggedOutTest, AStreamConflictLogsOutAndShowsTheMessageLater) {
  LogoutFacts facts = lostConnection(SceneLayerKind::kLobby);
  facts.error = 2;
  facts.subcode = kConflict;
  facts.storedOrientation = "portrait";
  const appcore::LogoutPlan plan = appcore::decideOnLoggedOut(facts);
  EXPECT_TRUE(plan.clearXmppUserName);
  EXPECT_TRUE(plan.velmoLogOut);
  EXPECT_TRUE(plan.switchToPortrait);
  EXPECT_EQ(plan.next, LogoutNext::kLoginScreenWithMessage);
  EXPECT_EQ(plan.message, "This user has signed in from some other location.");
  EXPECT_FALSE(plan.cleanLobby);  // only a lost connection cleans the screen
  facts.storedOrientation = "automode";
  EXPECT_FALSE(appcore::decideOnLoggedOut(facts).switchToPortrait);
}

// Every condition a server may give in a stream error, by its wire name:
// only "conflict" (another login took the account) logs the account out and
// shows the message; every other one, and a stream error naming none or one
// we do not know, is a lost connection that reconnects and keeps the login.
TEST(DecideOnLoggedOutTest, EachStreamErrorConditionAndWhatItLeadsTo) {
  struct Row {
    const char* wire;
    bool anotherLogin;
  };
  const Row rows[] = {
      {"bad-format", false},           {"bad-namespace-prefix", false}, {"conflict", true},
      {"connection-timeout", false},   {"host-gone", false},            {"host-unknown", false},
      {"improper-addressing", false},  {"internal-server-error", false}, {"invalid-from", false},
      {"invalid-namespace", false},    {"invalid-xml", false},          {"not-authorized", false},
      {"not-well-formed", false},      {"policy-violation", false},     {"remote-connection-failed", false},
      {"reset", false},                {"resource-constraint", false},  {"restricted-xml", false},
      {"see-other-host", false},       {"system-shutdown", false},      {"undefined-condition", false},
      {"unsupported-encoding", false}, {"unsupported-feature", false},  {"unsupported-stanza-type", false},
      {"unsupported-version", false},  {"a-condition-of-tomorrow", false}, {"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.wire);
    const int subcode = static_cast<int>(buzz::StreamErrorConditionFromName(row.wire));
    if (*row.wire && std::string(row.wire) != "a-condition-of-tomorrow") {
      EXPECT_EQ(buzz::StreamErrorConditionName(static_cast<buzz::StreamErrorCondition>(subcode)), row.wire);
    }
    LogoutFacts facts = lostConnection(SceneLayerKind::kTableScene);
    facts.tableSceneHasTableLayer = true;
    facts.error = appcore::kLogoutErrorStream;
    facts.subcode = subcode;
    const appcore::LogoutPlan plan = appcore::decideOnLoggedOut(facts);
    EXPECT_EQ(appcore::isStreamConflict(facts.error, subcode), row.anotherLogin);
    EXPECT_EQ(appcore::isLostConnection(facts.error, subcode), !row.anotherLogin);
    EXPECT_EQ(plan.velmoLogOut, row.anotherLogin);
    EXPECT_EQ(plan.clearXmppUserName, row.anotherLogin);
    EXPECT_EQ(plan.next, row.anotherLogin ? LogoutNext::kLoginScreenWithMessage : LogoutNext::kReconnect);
    EXPECT_EQ(plan.message, row.anotherLogin ? "This user has signed in from some other location." : "");
    EXPECT_EQ(plan.cleanTableScene, !row.anotherLogin);
    EXPECT_EQ(plan.pauseTableLayer, !row.anotherLogin);
    // With no server address left, the lost connection asks the maintenance page first.
    facts.checkMaintenance = true;
    EXPECT_EQ(appcore::decideOnLoggedOut(facts).next,
              row.anotherLogin ? LogoutNext::kLoginScreenWithMessage : LogoutNext::kMaintenanceCheck);
  }
  // The table covers every condition of the engine's own table.
  EXPECT_EQ(static_cast<int>(buzz::StreamErrorCondition::kUnsupportedVersion) + 2,
            static_cast<int>(sizeof(rows) / sizeof(rows[0])));
}

TEST(DecideOnLoggedOutTest, ErrorsWithoutAMessageGoToTheLoginScreen) {
  LogoutFacts facts = lostConnection(SceneLayerKind::kLobby);
  facts.error = 9;
  const appcore::LogoutPlan plan = appcore::decideOnLoggedOut(facts);
  EXPECT_TRUE(plan.clearXmppUserName);
  EXPECT_FALSE(plan.velmoLogOut);
  EXPECT_EQ(plan.next, LogoutNext::kLoginScreen);
  EXPECT_EQ(plan.message, "");
}

// A network drop under a live session reconnects and keeps the table showing;
// the codes of a refused or ended session still go to the login screen.
TEST(DecideOnLoggedOutTest, ALostTransportIsALostConnectionAndReconnects) {
  struct Row {
    int error;
    bool lost;
  };
  for (const Row row : {Row{8, true}, Row{10, true}, Row{11, true}, Row{1, false}, Row{7, false}, Row{9, false}}) {
    LogoutFacts facts = lostConnection(SceneLayerKind::kTableScene);
    facts.tableSceneHasTableLayer = true;
    facts.error = row.error;
    const appcore::LogoutPlan plan = appcore::decideOnLoggedOut(facts);
    EXPECT_EQ(plan.next, row.lost ? LogoutNext::kReconnect : LogoutNext::kLoginScreen) << row.error;
    EXPECT_EQ(plan.clearXmppUserName, !row.lost) << row.error;
    EXPECT_EQ(plan.cleanTableScene, row.lost) << row.error;
    facts.storedExpiry = "1699999999";
    EXPECT_EQ(appcore::decideOnLoggedOut(facts).next, LogoutNext::kLoginScreen) << row.error << " expired";
  }
}

TEST(DecideOnLoggedOutTest, AnAskedLogoutGoesStraightToTheLoginScreen) {
  LogoutFacts facts = lostConnection(SceneLayerKind::kLobby);
  facts.actualLogout = true;
  const appcore::LogoutPlan plan = appcore::decideOnLoggedOut(facts);
  EXPECT_TRUE(plan.resetBonus);
  EXPECT_FALSE(plan.clearXmppUserName);
  EXPECT_EQ(plan.next, LogoutNext::kLoginScreen);
  EXPECT_FALSE(plan.cleanLobby);
}

struct LostCase {
  const char* name;
  bool userNameKnown;
  const char* expiry;
  bool checkMaintenance;
  LogoutNext next;
};

class LostConnectionTest : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostConnectionTest, ReconnectsOnlyWithAUserAndAnUnexpiredLogin) {
  const LostCase& c = GetParam();
  LogoutFacts facts = lostConnection(SceneLayerKind::kOther);
  facts.xmppUserNameKnown = c.userNameKnown;
  facts.storedExpiry = c.expiry;
  facts.checkMaintenance = c.checkMaintenance;
  const appcore::LogoutPlan plan = appcore::decideOnLoggedOut(facts);
  EXPECT_EQ(plan.next, c.next);
  EXPECT_FALSE(plan.resetBonus);
  EXPECT_FALSE(plan.clearXmppUserName);
}

INSTANTIATE_TEST_SUITE_P(
    Logout, LostConnectionTest,
    ::testing::Values(LostCase{"user_and_time_left", true, "1700003600", false, LogoutNext::kReconnect},
                      LostCase{"expires_right_now", true, "1700000000", false, LogoutNext::kReconnect},
                      LostCase{"expired", true, "1699999999", false, LogoutNext::kLoginScreen},
                      LostCase{"no_user_name", false, "1700003600", false, LogoutNext::kLoginScreen},
                      LostCase{"no_stored_expiry", true, "", false, LogoutNext::kLoginScreen},
                      LostCase{"unreadable_expiry", true, "later", false, LogoutNext::kLoginScreen},
                      LostCase{"maintenance_first", true, "1700003600", true, LogoutNext::kMaintenanceCheck},
                      LostCase{"maintenance_even_when_expired", false, "", true, LogoutNext::kMaintenanceCheck}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DecideOnLoggedOutTest, ALostConnectionCleansTheScreenThatWasShowing) {
  const appcore::LogoutPlan lobby = appcore::decideOnLoggedOut(lostConnection(SceneLayerKind::kLobby));
  EXPECT_TRUE(lobby.cleanLobby);
  EXPECT_FALSE(lobby.cleanTableScene);

  LogoutFacts table = lostConnection(SceneLayerKind::kTableScene);
  table.tableSceneHasTableLayer = true;
  const appcore::LogoutPlan atTable = appcore::decideOnLoggedOut(table);
  EXPECT_FALSE(atTable.cleanLobby);
  EXPECT_TRUE(atTable.cleanTableScene);
  EXPECT_TRUE(atTable.pauseTableLayer);
  table.tableSceneHasTableLayer = false;
  EXPECT_FALSE(appcore::decideOnLoggedOut(table).pauseTableLayer);

  const appcore::LogoutPlan login = appcore::decideOnLoggedOut(lostConnection(SceneLayerKind::kLogin));
  EXPECT_FALSE(login.cleanLobby || login.cleanTableScene);
}

TEST(DecideOnLoggedOutTest, TheSixteenLobbyTagsInTheirOrder) {
  const std::vector<int> tags(std::begin(appcore::kLobbyTagsRemovedOnConnectionLoss),
                              std::end(appcore::kLobbyTagsRemovedOnConnectionLoss));
  EXPECT_EQ(tags,
            (std::vector<int>{1427, 1316, 1315, 2205, 1402, 111, 105, 112, 144, 1313, 1317, 1314, 116, 115, 113, 108}));
}

TEST(DecideOnLoggedOutTest, TheScreenTurnsBackOnlyWithoutATableAfterTheTableTurnedIt) {
  for (int error : {0, 2}) {
    LogoutFacts facts = lostConnection(SceneLayerKind::kLobby);
    facts.error = error;
    facts.tableSwitchedToLandscape = true;
    EXPECT_TRUE(appcore::decideOnLoggedOut(facts).switchBackFromLandscape) << error;
    facts.tableLayerShownAtEnd = true;
    EXPECT_FALSE(appcore::decideOnLoggedOut(facts).switchBackFromLandscape) << error;
    facts.tableLayerShownAtEnd = false;
    facts.tableSwitchedToLandscape = false;
    EXPECT_FALSE(appcore::decideOnLoggedOut(facts).switchBackFromLandscape) << error;
  }
}

// The delays of one reconnect cycle: 2, 4, 8 s, then 15 s each while the
// attempts fail (the server is away), up to 30 s after sessions that opened
// and dropped again; every one shortened by the jitter by at most half (the
// first retry spreads over 1 to 2 s).
TEST(ReconnectBackoffTest, DelaysGrowToTheCapAndTheJitterSpreadsThem) {
  const double failing[] = {2, 4, 8, 15, 15, 15, 15, 15};
  const double dropping[] = {2, 4, 8, 16, 30, 30, 30, 30};
  for (int attempt = 0; attempt < 8; ++attempt) {
    EXPECT_DOUBLE_EQ(appcore::ReconnectBackoff::baseDelay(attempt, 15.0), failing[attempt]) << attempt;
    EXPECT_DOUBLE_EQ(appcore::ReconnectBackoff::baseDelay(attempt), dropping[attempt]) << attempt;
  }
  EXPECT_DOUBLE_EQ(appcore::ReconnectBackoff::baseDelay(100000), 30.0);
  struct Row {
    double unit;
    double factor;
  };
  for (const Row row : {Row{0.0, 1.0}, Row{0.5, 0.75}, Row{0.999, 0.5005}, Row{-3.0, 1.0}, Row{7.0, 0.5}}) {
    appcore::ReconnectBackoff failed, dropped;
    for (int attempt = 0; attempt < 8; ++attempt) {
      EXPECT_NEAR(failed.nextDelay(row.unit), failing[attempt] * row.factor, 1e-9)
          << "unit " << row.unit << " attempt " << attempt;
      dropped.sessionOpened(0.0);
      dropped.sessionLost(1.0);
      EXPECT_NEAR(dropped.nextDelay(row.unit), dropping[attempt] * row.factor, 1e-9)
          << "unit " << row.unit << " attempt " << attempt;
    }
    EXPECT_EQ(failed.attempts(), 8);
    EXPECT_EQ(dropped.attempts(), 8);
  }
  appcore::ReconnectBackoff backoff;
  backoff.nextDelay(0.0);
  backoff.nextDelay(0.0);
  backoff.reset();
  EXPECT_EQ(backoff.attempts(), 0);
  EXPECT_DOUBLE_EQ(backoff.nextDelay(0.0), 2.0);
}

// Only a session that stayed up a minute ends the cycle; a shorter one, or
// an attempt that never opened, lets the delays go on growing.
TEST(ReconnectBackoffTest, OnlyASessionThatStayedUpAMinuteEndsTheCycle) {
  struct Row {
    bool opened;
    double upSeconds;
    bool cycleEnds;
  };
  for (const Row row : {Row{true, 60.0, true}, Row{true, 600.0, true}, Row{true, 59.9, false}, Row{true, 1.0, false},
                        Row{true, 0.0, false}, Row{false, 600.0, false}}) {
    SCOPED_TRACE(row.upSeconds);
    appcore::ReconnectBackoff backoff;
    backoff.nextDelay(0.0);
    backoff.nextDelay(0.0);
    ASSERT_TRUE(backoff.takeMaintenanceCheck());
    if (row.opened) backoff.sessionOpened(1000.0);
    EXPECT_EQ(backoff.sessionLost(1000.0 + row.upSeconds), row.cycleEnds);
    EXPECT_FALSE(backoff.sessionUp());
    EXPECT_EQ(backoff.attempts(), row.cycleEnds ? 0 : 2);
    EXPECT_EQ(backoff.takeMaintenanceCheck(), row.cycleEnds);
    EXPECT_DOUBLE_EQ(backoff.nextDelay(0.0), 8.0 * (row.cycleEnds ? 0.25 : 1.0));
  }
}

// The times of a client's logins against a server that drops each session
// `upSeconds` after it opened, on the virtual clock, each wait drawn with
// the jitter unit `unit`: the first login at 0, every later one when its
// delay has passed.
std::vector<double> flappingLogins(double unit, double upSeconds, double until) {
  appcore::ReconnectBackoff backoff;
  std::vector<double> logins;
  for (double now = 0.0; now < until;) {
    logins.push_back(now);
    backoff.sessionOpened(now);
    now += upSeconds;
    backoff.sessionLost(now);
    now += backoff.nextDelay(unit);
  }
  return logins;
}

// A reset one second after each login: at most 8 logins in 70 s whatever
// the jitter draws (the shortest waits give the most); a server that keeps
// each session a minute is met again at the first delay every time.
TEST(ReconnectBackoffTest, AFlappingConnectionBacksOffInsteadOfLoggingInEverySecond) {
  for (double unit : {0.0, 0.25, 0.5, 0.75, 0.999}) {
    SCOPED_TRACE(unit);
    const std::vector<double> logins = flappingLogins(unit, 1.0, 70.0);
    EXPECT_LE(logins.size(), 8u);
    EXPECT_GE(logins.size(), 6u);
    std::printf("[ flapping ] jitter unit %.3f: %zu logins in 70 s\n", unit, logins.size());
  }
  const std::vector<double> steady = flappingLogins(0.0, 60.0, 600.0);
  for (std::size_t i = 1; i < steady.size(); ++i) EXPECT_NEAR(steady[i] - steady[i - 1], 62.0, 1e-9) << i;
}

// After an outage of any length, the first attempt once the server is back
// comes within the outage cap (15 s): no client waits longer for its table.
TEST(ReconnectBackoffTest, AfterAServerReturnsEveryClientIsBackWithinTheCap) {
  for (double outage : {5.0, 30.0, 45.0, 120.0, 600.0}) {
    for (double unit : {0.0, 0.5, 0.999}) {
      appcore::ReconnectBackoff backoff;
      double now = backoff.nextDelay(unit);  // lost at 0, the server down until `outage`
      while (now < outage) now += backoff.nextDelay(unit);
      EXPECT_LE(now - outage, appcore::ReconnectBackoff::kOutageMaxDelaySeconds) << outage << " " << unit;
    }
  }
}

// The reason a log line gives for a session's end: the error's kind, the
// stream error's condition, a TLS close told from any other; never the
// server's own text.
TEST(LogoutReasonTest, EachEndHasItsShortReason) {
  struct Row {
    int error, subcode;
    const char* reason;
  };
  const int shutdown = static_cast<int>(buzz::StreamErrorCondition::kSystemShutdown);
  for (const Row row : {Row{0, 0, "closed by the client (a request or ping timed out)"},
                        Row{2, shutdown, "stream error system-shutdown"}, Row{3, 0, "stream version refused"},
                        Row{4, 0, "login refused"}, Row{5, 0, "TLS refused"}, Row{8, 0, "connection closed"},
                        Row{8, 104, "connection closed"},
                        Row{8, -1, "connection closed by TLS (certificate refused or handshake failed)"},
                        Row{10, 0, "socket error"}, Row{11, 0, "network time-out"}, Row{42, 0, "error 42"}}) {
    EXPECT_EQ(appcore::logoutReasonFor(row.error, row.subcode), row.reason) << row.error << " " << row.subcode;
  }
}

TEST(ReconnectBackoffTest, TheMaintenancePageIsAskedOncePerCycle) {
  appcore::ReconnectBackoff backoff;
  EXPECT_TRUE(backoff.takeMaintenanceCheck());
  EXPECT_FALSE(backoff.takeMaintenanceCheck());
  EXPECT_FALSE(backoff.takeMaintenanceCheck());
  backoff.reset();
  EXPECT_TRUE(backoff.takeMaintenanceCheck());
}

TEST(AfterMaintenanceTest, MaintenanceThenReconnectThenLoginScreen) {
  EXPECT_EQ(appcore::decideAfterMaintenanceCheck(true, true, 10), AfterMaintenance::kShowMaintenancePopup);
  EXPECT_EQ(appcore::decideAfterMaintenanceCheck(false, true, 0), AfterMaintenance::kReconnect);
  EXPECT_EQ(appcore::decideAfterMaintenanceCheck(false, true, -1), AfterMaintenance::kLoginScreen);
  EXPECT_EQ(appcore::decideAfterMaintenanceCheck(false, false, 10), AfterMaintenance::kLoginScreen);
}

TEST(StateChangeTest, EachStateHasItsText) {
  EXPECT_FALSE(appcore::stateChangeFor(0).act);
  EXPECT_EQ(appcore::stateChangeFor(1).text, "Connecting...");
  EXPECT_EQ(appcore::stateChangeFor(2).text, "Logging In...");
  EXPECT_EQ(appcore::stateChangeFor(3).text, "Logged In");
  EXPECT_TRUE(appcore::stateChangeFor(3).hideReconnecting);
  EXPECT_FALSE(appcore::stateChangeFor(2).hideReconnecting);
  EXPECT_EQ(appcore::stateChangeFor(4).text, "Logged Out");
  const appcore::StateChangeStep other = appcore::stateChangeFor(7);
  EXPECT_TRUE(other.act);
  EXPECT_EQ(other.text, "");
}

TEST(PushTokenRetriesTest, AtMostThreeResendsOverAnOpenSessionWithAToken) {
  appcore::PushTokenRetries retries;
  EXPECT_FALSE(retries.onSetPushTokenError(2, "token"));  // not open
  EXPECT_FALSE(retries.onSetPushTokenError(3, ""));       // no token
  EXPECT_EQ(retries.resends(), 0);
  EXPECT_TRUE(retries.onSetPushTokenError(3, "token"));
  EXPECT_TRUE(retries.onSetPushTokenError(3, "token"));
  EXPECT_TRUE(retries.onSetPushTokenError(3, "token"));
  EXPECT_FALSE(retries.onSetPushTokenError(3, "token"));  // the fourth error
  EXPECT_EQ(retries.resends(), 3);
}

}  // namespace
