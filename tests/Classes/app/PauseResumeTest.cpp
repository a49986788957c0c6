// The pause, resume and network-change decisions, the VPN reports and the countdown after the background.

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/PauseResume.h"

namespace {

using appcore::NetworkChangeFacts;
using appcore::ResumeActions;
using appcore::ResumeFacts;
using appcore::ResumeFinish;
using appcore::ResumeRefresh;
using appcore::ResumeScreen;
using appcore::ResumeSession;
using appcore::SceneLayerKind;

// One facts object is changed step by step, so each part starts from what the part before it left
// behind.
TEST(PauseTest, TheTableIsFrozenAndTheCountdownTimeKept) {
  appcore::PauseFacts facts;
  facts.layer = SceneLayerKind::kTableScene;
  facts.tableSceneHasTableLayer = true;
  facts.declarationDialogExists = true;
  // On the table scene the dialogs go, the layer is paused and the declaration dialog is cleaned;
  // no time is stored, because that belongs to a visible login countdown.
  appcore::PauseActions actions = appcore::decidePause(facts);
  EXPECT_TRUE(actions.removeTableSceneDialogs);
  EXPECT_TRUE(actions.pauseTableLayer);
  EXPECT_TRUE(actions.cleanDeclarationDialog);
  EXPECT_FALSE(actions.storeTimeFromBackground);

  // declarationDialogExists is still true from above, so this shows that the cleaning depends on
  // the table layer too. Removing the scene's dialogs does not.
  facts.tableSceneHasTableLayer = false;
  actions = appcore::decidePause(facts);
  EXPECT_TRUE(actions.removeTableSceneDialogs);
  EXPECT_FALSE(actions.pauseTableLayer);
  EXPECT_FALSE(actions.cleanDeclarationDialog);

  // A fresh object is needed here, or the table flags set above would carry over into the login
  // case.
  facts = appcore::PauseFacts();
  facts.layer = SceneLayerKind::kLogin;
  facts.loginCountdownShown = true;
  // The value kept is the local time as seconds since midnight: 10 * 3600 + 59 * 60 + 30 = 39570.
  // The resume later subtracts it from the time at that moment.
  facts.localSecondsOfDay = appcore::secondsOfDay(10, 59, 30);
  actions = appcore::decidePause(facts);
  EXPECT_TRUE(actions.storeTimeFromBackground);
  EXPECT_EQ(actions.timeFromBackground, 39570);
  EXPECT_FALSE(actions.removeTableSceneDialogs);
  facts.loginCountdownShown = false;
  EXPECT_FALSE(appcore::decidePause(facts).storeTimeFromBackground);
}

// Rows are filled by position and the seven expected values are all bool, so the order of these
// fields must stay in step with the table; a swap would still compile.
struct NetworkCase {
  const char* name;
  NetworkChangeFacts facts;
  bool result;
  bool markAway;
  bool login;
  bool velmoLogOut;
  bool logoutXmpp;
  bool alert;
  bool upi;
};

// The baseline is a network that has come back in the foreground with a stored user id. The rows
// then turn single facts round, so a row's difference from this baseline is what it tests.
NetworkChangeFacts online(SceneLayerKind layer, bool userNameKnown) {
  NetworkChangeFacts facts;
  facts.available = true;
  facts.layer = layer;
  facts.xmppUserNameKnown = userNameKnown;
  facts.storedUserIdEmpty = false;
  return facts;
}

// Works on a copy and returns it, so calls can be nested to change two facts, as the row for a
// loss over a web view does.
NetworkChangeFacts modified(NetworkChangeFacts facts, bool NetworkChangeFacts::*field, bool value) {
  facts.*field = value;
  return facts;
}

class NetworkChangeTest : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkChangeTest, TheNetworkHandler) {
  const NetworkCase& c = GetParam();
  const appcore::NetworkChangeActions actions = appcore::onNetworkConnectivityChanged(c.facts);
  EXPECT_EQ(actions.result, c.result);
  EXPECT_EQ(actions.markChangedWhileAway, c.markAway);
  EXPECT_EQ(actions.loginXmpp, c.login);
  EXPECT_EQ(actions.velmoLogOut, c.velmoLogOut);
  EXPECT_EQ(actions.logoutXmpp, c.logoutXmpp);
  EXPECT_EQ(actions.showNetworkAlert, c.alert);
  EXPECT_EQ(actions.refreshUpiApps, c.upi);
  // Computed from the facts rather than listed, since the rule is the same for every row: the
  // network is up and the application is in the foreground.
  EXPECT_EQ(actions.identifySmsSender, c.facts.available && !c.facts.inBackground);
}

using F = NetworkChangeFacts;

// In the background the change is only marked, with no login or logout. In the foreground a loss
// logs out, and a web view adds the alert. On a return only the lobby rows give true: an empty
// stored id means velmoLogOut instead of a login, and a store build logs in only once confirmed. A
// table with a known user also logs in, yet the result stays false, which matters to the resume
// tests below.
INSTANTIATE_TEST_SUITE_P(
    Network, NetworkChangeTest,
    ::testing::Values(NetworkCase{"in_background_only_remembered",
                                  modified(online(SceneLayerKind::kLobby, true), &F::inBackground, true), false, true,
                                  false, false, false, false, false},
                      NetworkCase{"lost_logs_out", modified(online(SceneLayerKind::kLobby, true), &F::available, false),
                                  false, false, false, false, true, false, false},
                      NetworkCase{"lost_over_web_view_alerts",
                                  modified(modified(online(SceneLayerKind::kLobby, true), &F::available, false),
                                           &F::webViewLayerShowing, true),
                                  false, false, false, false, true, true, false},
                      NetworkCase{"back_on_login_screen", online(SceneLayerKind::kLogin, true), false, false, false,
                                  false, false, false, true},
                      NetworkCase{"back_without_scene", online(SceneLayerKind::kNone, true), false, false, false, false,
                                  false, false, false},
                      NetworkCase{"back_with_user_on_table", online(SceneLayerKind::kTableScene, true), false, false,
                                  true, false, false, false, false},
                      NetworkCase{"back_without_user_off_lobby", online(SceneLayerKind::kTableScene, false), false,
                                  false, false, false, false, false, false},
                      NetworkCase{"back_on_lobby_without_user", online(SceneLayerKind::kLobby, false), true, false,
                                  true, false, false, false, false},
                      NetworkCase{"back_on_lobby_without_stored_id",
                                  modified(online(SceneLayerKind::kLobby, false), &F::storedUserIdEmpty, true), true,
                                  false, false, true, false, false, false},
                      NetworkCase{"store_build_without_confirmation",
                                  modified(online(SceneLayerKind::kLobby, false), &F::storeBuild, true), true, false,
                                  false, false, false, false, false},
                      NetworkCase{"store_build_confirmed",
                                  modified(modified(online(SceneLayerKind::kLobby, false), &F::storeBuild, true),
                                           &F::importantConfirmation, true),
                                  true, false, true, false, false, false, false}),
    [](const auto& p) { return std::string(p.param.name); });

// A resume after a real stay in the background, online, logged in, nothing changed.
ResumeFacts backFromBackground(SceneLayerKind layer) {
  // Each resume test starts from this state and changes only the facts it is about, so a new fact
  // that affects the resume needs its ordinary value here.
  ResumeFacts facts;
  // Without this flag decideResume stops after the download check, and no other action would be
  // decided.
  facts.inBackground = true;
  facts.glViewExists = true;
  facts.networkAvailable = true;
  facts.xmppUserNameKnown = true;
  // More than one button, so the lobby does not ask for its downloads again unless a test lowers
  // the count.
  facts.lobbyButtonCount = 5;
  facts.layer = layer;
  facts.storedUserIdEmpty = false;
  return facts;
}

// inBackground keeps its default here, which is what makes this a resume without a pause. The
// download needs both the pending flag and the permission to install packages; with the permission
// withdrawn the schedule is dropped.
TEST(ResumeTest, AResumeWithoutAPauseOnlyHandlesTheDownload) {
  ResumeFacts facts;
  facts.apkDownloadPending = true;
  facts.canRequestPackageInstalls = true;
  const ResumeActions actions = appcore::decideResume(facts);
  EXPECT_TRUE(actions.scheduleApkDownload);
  EXPECT_FALSE(actions.resumed);
  EXPECT_EQ(actions.session, ResumeSession::kNone);
  EXPECT_EQ(actions.finish, ResumeFinish::kNone);
  facts.canRequestPackageInstalls = false;
  EXPECT_FALSE(appcore::decideResume(facts).scheduleApkDownload);
}

// The baseline path: a live session only gets a ping, no screen needs repair, and the full finish
// leads on to rebuilding the lobby.
TEST(ResumeTest, TheLobbyIsPingedAndRebuilt) {
  const ResumeActions actions = appcore::decideResume(backFromBackground(SceneLayerKind::kLobby));
  EXPECT_TRUE(actions.resumed);
  EXPECT_TRUE(actions.closeKeyboard);
  EXPECT_EQ(actions.session, ResumeSession::kPing);
  EXPECT_FALSE(actions.retryButtonDownload);
  EXPECT_EQ(actions.screen, ResumeScreen::kNone);
  EXPECT_EQ(actions.finish, ResumeFinish::kFull);
  EXPECT_EQ(actions.refresh, ResumeRefresh::kRebuildLobby);
}

// 0 and 1 are the counts at and below the limit; the other side is covered by the baseline's 5 in
// the test above. The count is streamed into the message so that a failure shows which one broke.
TEST(ResumeTest, ALobbyWithAtMostOneButtonRetriesItsDownloads) {
  for (std::size_t buttons : {0u, 1u}) {
    ResumeFacts facts = backFromBackground(SceneLayerKind::kLobby);
    facts.lobbyButtonCount = buttons;
    EXPECT_TRUE(appcore::decideResume(facts).retryButtonDownload) << buttons;
  }
}

// The remembered change takes precedence over the ping, even though the network is up again by
// now. The table is then synchronised anew, because the session it was using is being logged out.
TEST(ResumeTest, ANetworkChangeAtTheTableLogsOutAndResynchronises) {
  ResumeFacts facts = backFromBackground(SceneLayerKind::kTableScene);
  facts.networkChangedWhileAway = true;
  const ResumeActions actions = appcore::decideResume(facts);
  EXPECT_EQ(actions.session, ResumeSession::kNetworkChangedLogout);
  EXPECT_TRUE(actions.logoutXmpp);
  EXPECT_EQ(actions.screen, ResumeScreen::kResyncTable);
  EXPECT_EQ(actions.finish, ResumeFinish::kFull);  // which clears networkChangedWhileAway
  EXPECT_EQ(actions.refresh, ResumeRefresh::kNone);
  // Without a known user name there is nobody to log out, so the XMPP logout is left out.
  facts.xmppUserNameKnown = false;
  EXPECT_FALSE(appcore::decideResume(facts).logoutXmpp);
}

// decideResume runs the network handler's decision inside its own and keeps it in actions.network.
// On the lobby without a user name that result is true, and true ends the resume early: no screen
// check, the short finish and no rebuild.
TEST(ResumeTest, ALoggedOutLobbyLogsInAgainAndTakesTheShortFinish) {
  ResumeFacts facts = backFromBackground(SceneLayerKind::kLobby);
  facts.xmppLoggedOut = true;
  facts.xmppUserNameKnown = false;
  const ResumeActions actions = appcore::decideResume(facts);
  EXPECT_EQ(actions.session, ResumeSession::kNetworkHandler);
  EXPECT_TRUE(actions.network.result);
  EXPECT_TRUE(actions.network.loginXmpp);
  EXPECT_EQ(actions.screen, ResumeScreen::kNone);
  EXPECT_EQ(actions.finish, ResumeFinish::kShort);
  EXPECT_EQ(actions.refresh, ResumeRefresh::kNone);
}

// The counterpart of the test above: the handler logs in as well, but off the lobby its result is
// false, so the resume goes on to the screen check and the full finish.
TEST(ResumeTest, ALoggedOutTableWithAUserLogsInAndGoesOnWithTheScreenCheck) {
  ResumeFacts facts = backFromBackground(SceneLayerKind::kTableScene);
  facts.xmppLoggedOut = true;
  const ResumeActions actions = appcore::decideResume(facts);
  EXPECT_EQ(actions.session, ResumeSession::kNetworkHandler);
  EXPECT_FALSE(actions.network.result);
  EXPECT_TRUE(actions.network.loginXmpp);
  EXPECT_EQ(actions.screen, ResumeScreen::kResyncTable);
  EXPECT_EQ(actions.finish, ResumeFinish::kFull);
}

// Being offline sends the resume through the network handler, whose result is false, so the finish
// is still the full one. The rebuild is held back by the web view, which a new lobby would
// otherwise replace.
TEST(ResumeTest, OfflineOverAWebViewShowsOneAlertAndKeepsTheLobby) {
  ResumeFacts facts = backFromBackground(SceneLayerKind::kLobby);
  facts.networkAvailable = false;
  facts.webViewShowing = true;
  const ResumeActions actions = appcore::decideResume(facts);
  EXPECT_EQ(actions.session, ResumeSession::kNetworkHandler);
  EXPECT_TRUE(actions.network.logoutXmpp);
  EXPECT_TRUE(actions.network.showNetworkAlert);
  EXPECT_FALSE(actions.showNetworkAlertOverWebView);  // shown once, by the network handler
  EXPECT_EQ(actions.finish, ResumeFinish::kFull);
  EXPECT_EQ(actions.refresh, ResumeRefresh::kNone);
}

// Only the web view differs from the plain lobby case, so it alone turns kRebuildLobby into kNone.
// The session is still pinged.
TEST(ResumeTest, AWebViewWithTheNetworkUpIsLeftAsItIs) {
  ResumeFacts facts = backFromBackground(SceneLayerKind::kLobby);
  facts.webViewShowing = true;
  const ResumeActions actions = appcore::decideResume(facts);
  EXPECT_EQ(actions.session, ResumeSession::kPing);
  EXPECT_FALSE(actions.showNetworkAlertOverWebView);
  EXPECT_EQ(actions.refresh, ResumeRefresh::kNone);
}

// modelHeld is crossed with the layer because a held table model means different things on
// different screens.
struct ScreenCase {
  const char* name;
  SceneLayerKind layer;
  bool modelHeld;
  ResumeScreen screen;
  ResumeFinish finish;
  ResumeRefresh refresh;
};

class ResumeScreenTest : public ::testing::TestWithParam<ScreenCase> {};

// The session facts stay at the baseline, so whatever changes between rows comes from the layer
// and the held model.
TEST_P(ResumeScreenTest, TheScreenThatWasShowing) {
  const ScreenCase& c = GetParam();
  ResumeFacts facts = backFromBackground(c.layer);
  facts.tableModelHeld = c.modelHeld;
  const ResumeActions actions = appcore::decideResume(facts);
  EXPECT_EQ(actions.screen, c.screen);
  EXPECT_EQ(actions.finish, c.finish);
  EXPECT_EQ(actions.refresh, c.refresh);
}

// The held model matters on the lobby: there the table is shown again and the short finish skips
// the rebuild. The tutorial table resumes itself although a model is held, and without a scene a
// held model leads to nothing, so the layer has to be looked at before the model.
INSTANTIATE_TEST_SUITE_P(
    Resume, ResumeScreenTest,
    ::testing::Values(ScreenCase{"tutorial_table", SceneLayerKind::kTutorialTableScene, true,
                                 ResumeScreen::kResumeTutorialTable, ResumeFinish::kFull, ResumeRefresh::kNone},
                      ScreenCase{"table", SceneLayerKind::kTableScene, true, ResumeScreen::kResyncTable,
                                 ResumeFinish::kFull, ResumeRefresh::kNone},
                      ScreenCase{"lobby_with_held_table", SceneLayerKind::kLobby, true, ResumeScreen::kShowHeldTable,
                                 ResumeFinish::kShort, ResumeRefresh::kNone},
                      ScreenCase{"lobby", SceneLayerKind::kLobby, false, ResumeScreen::kNone, ResumeFinish::kFull,
                                 ResumeRefresh::kRebuildLobby},
                      ScreenCase{"login", SceneLayerKind::kLogin, false, ResumeScreen::kNone, ResumeFinish::kFull,
                                 ResumeRefresh::kLoginScreen},
                      ScreenCase{"other_screen", SceneLayerKind::kOther, false, ResumeScreen::kNone,
                                 ResumeFinish::kFull, ResumeRefresh::kNone},
                      ScreenCase{"no_scene_with_held_table", SceneLayerKind::kNone, true, ResumeScreen::kNone,
                                 ResumeFinish::kFull, ResumeRefresh::kNone}),
    [](const auto& p) { return std::string(p.param.name); });

// Both calls use the same login facts; the button flag alone keeps the dialog on the screen.
TEST(ResumeTest, TheLoginScreenKeepsItsDialogAfterTheFacebookButton) {
  ResumeFacts facts = backFromBackground(SceneLayerKind::kLogin);
  EXPECT_TRUE(appcore::decideResume(facts).removeLoadingDialog);
  facts.fbBtnPressedfromLoginScene = true;
  EXPECT_FALSE(appcore::decideResume(facts).removeLoadingDialog);
}

// The first argument is the state just reported and the second the state known so far. An event
// comes out only when they differ, and a null journeyEvent means there is nothing to send. The
// four calls go through all combinations of the two.
TEST(VpnTest, OnlyAChangeOfStateSendsItsEvent) {
  appcore::VpnStep step = appcore::onVPNConnectionDetected(true, false);
  EXPECT_STREQ(step.journeyEvent, "VPN_Connection_Detected");
  EXPECT_TRUE(step.vpnConnected);
  // The returned state is fed back in, as a caller has to do: if it were not kept, every repeated
  // report would look like a change and send its event again.
  step = appcore::onVPNConnectionDetected(true, step.vpnConnected);  // a second report in a row
  EXPECT_EQ(step.journeyEvent, nullptr);
  EXPECT_TRUE(step.vpnConnected);
  step = appcore::onVPNConnectionDetected(false, true);
  EXPECT_STREQ(step.journeyEvent, "VPN_Disconnection_Detected");
  EXPECT_FALSE(step.vpnConnected);
  step = appcore::onVPNConnectionDetected(false, false);
  EXPECT_EQ(step.journeyEvent, nullptr);
}

// The countdown is the text shown on the screen, while stored and now are seconds since midnight,
// as kept by the pause and read at the resume.
struct CountdownCase {
  const char* name;
  const char* countdown;
  int stored;
  int now;
  int remaining;
};

class OtpCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

// The result is the countdown minus the time between stored and now. It may be negative, so a
// caller has to treat values below zero as run out.
TEST_P(OtpCountdownTest, TheTimeAwayIsTakenOff) {
  const CountdownCase& c = GetParam();
  EXPECT_EQ(appcore::otpRemainingAfterBackground(c.countdown, c.stored, c.now), c.remaining);
}

// From 10:59:50 to 11:00:10 is 39610 - 39590 = 20 seconds, so 45 becomes 25. Across midnight the
// difference is 10 - 86390 = -86380, and adding a day of 86400 gives 20 again. A long stay is not
// cut off at zero: 30 - 300 = -270. Text that is no number counts as 0, hence 0 - 10 = -10, and
// 1e20 is limited to 1000000000, which still fits a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Resume, OtpCountdownTest,
                         ::testing::Values(CountdownCase{"across_an_hour", "45", appcore::secondsOfDay(10, 59, 50),
                                                         appcore::secondsOfDay(11, 0, 10), 25},
                                           CountdownCase{"fraction_truncated", "45.9", 100, 110, 35},
                                           CountdownCase{"long_stay_goes_negative", "30", 100, 400, -270},
                                           CountdownCase{"across_midnight", "45", appcore::secondsOfDay(23, 59, 50),
                                                         appcore::secondsOfDay(0, 0, 10), 25},
                                           CountdownCase{"unreadable_countdown", "soon", 100, 110, -10},
                                           CountdownCase{"huge_countdown_clamped", "1e20", 0, 0, 1000000000}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
