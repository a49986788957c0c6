/*
 * Decides what the application does when it is paused, resumed, or told of a network or VPN
 * change, and works out how much of a countdown is left after a stay in the background. A resume
 * runs through the session check, then the screen check, then the refresh; either check can end it
 * early with the short finish. The functions fill action records from facts and perform nothing
 * themselves, so the caller must gather the facts first.
 */
#include "PauseResume.h"

#include <cmath>

#include "TextFormats.h"

namespace appcore {

namespace {

constexpr int kSecondsPerDay = 86400;

// The session check. True when the network handler started a login or a
// logout that replaces the rest of the resume.
bool decideSession(const ResumeFacts& facts, ResumeActions* actions) {
  // Being logged out is enough to come here even with a network, because the network handler also
  // decides the new login.
  if (facts.xmppLoggedOut || !facts.networkAvailable) {
    actions->session = ResumeSession::kNetworkHandler;
    NetworkChangeFacts network;
    network.inBackground = false;  // the resume has just left the background
    network.available = facts.networkAvailable;
    network.layer = facts.layer;
    network.xmppUserNameKnown = facts.xmppUserNameKnown;
    network.storedUserIdEmpty = facts.storedUserIdEmpty;
    network.storeBuild = facts.storeBuild;
    network.importantConfirmation = facts.importantConfirmation;
    network.webViewLayerShowing = facts.webViewShowing;
    actions->network = onNetworkConnectivityChanged(network);
    // True only for a lobby with a network but no known user name. A table with a known name may
    // log in here too, yet its resume goes on to the screen check.
    return actions->network.result;
  }
  if (facts.networkChangedWhileAway) {
    actions->session = ResumeSession::kNetworkChangedLogout;
    // Without a known user name the changed network is still recorded as the session outcome, but
    // no logout is asked for.
    actions->logoutXmpp = facts.xmppUserNameKnown;
  } else {
    actions->session = ResumeSession::kPing;
    actions->retryButtonDownload = facts.lobbyButtonCount <= 1;
  }
  return false;
}

// The screen check. True when a held table is shown again, which ends the resume.
bool decideScreen(const ResumeFacts& facts, ResumeActions* actions) {
  switch (facts.layer) {
    case SceneLayerKind::kNone:
      return false;
    case SceneLayerKind::kTutorialTableScene:
      actions->screen = ResumeScreen::kResumeTutorialTable;
      return false;
    case SceneLayerKind::kTableScene:
      actions->screen = ResumeScreen::kResyncTable;
      return false;
    default:
      // On other screens, such as the lobby, a table model still held means the player goes back
      // to that table.
      if (!facts.tableModelHeld) return false;
      actions->screen = ResumeScreen::kShowHeldTable;
      return true;
  }
}

// The refresh of the full finish: nothing without a scene or over a web view.
void decideRefresh(const ResumeFacts& facts, ResumeActions* actions) {
  if (facts.layer == SceneLayerKind::kNone) return;
  if (facts.webViewShowing) {
    // One alert: not again when the network handler has just shown it.
    actions->showNetworkAlertOverWebView = !facts.networkAvailable && !actions->network.showNetworkAlert;
    return;
  }
  if (facts.layer == SceneLayerKind::kLogin) {
    actions->refresh = ResumeRefresh::kLoginScreen;
    // The loading dialog stays when the Facebook button was pressed on the login screen.
    actions->removeLoadingDialog = !facts.fbBtnPressedfromLoginScene;
  } else if (facts.layer == SceneLayerKind::kLobby) {
    actions->refresh = ResumeRefresh::kRebuildLobby;
  }
}

}  // namespace

int secondsOfDay(int hour, int minute, int second) { return hour * 3600 + minute * 60 + second; }

PauseActions decidePause(const PauseFacts& facts) {
  PauseActions actions;
  if (facts.layer == SceneLayerKind::kTableScene) {
    actions.removeTableSceneDialogs = true;
    actions.pauseTableLayer = facts.tableSceneHasTableLayer;
    // Both must exist: the dialog is cleaned only along with a table layer.
    actions.cleanDeclarationDialog = facts.tableSceneHasTableLayer && facts.declarationDialogExists;
  }
  if (facts.layer == SceneLayerKind::kLogin && facts.loginCountdownShown) {
    actions.storeTimeFromBackground = true;
    actions.timeFromBackground = facts.localSecondsOfDay;
  }
  return actions;
}

NetworkChangeActions onNetworkConnectivityChanged(const NetworkChangeFacts& facts) {
  NetworkChangeActions actions;
  // In the background the change is only marked; no login, logout or alert is decided until later.
  if (facts.inBackground) {
    actions.markChangedWhileAway = true;
    return actions;
  }
  if (!facts.available) {
    actions.logoutXmpp = true;
    actions.showNetworkAlert = facts.webViewLayerShowing;
    return actions;
  }
  actions.identifySmsSender = true;
  if (facts.layer == SceneLayerKind::kLogin) {
    actions.refreshUpiApps = true;
    return actions;
  }
  if (facts.layer == SceneLayerKind::kNone) return actions;
  // A known name logs in on any remaining screen and leaves result false, so a resume calling this
  // continues.
  if (facts.xmppUserNameKnown) {
    actions.loginXmpp = true;
    return actions;
  }
  if (facts.layer != SceneLayerKind::kLobby) return actions;
  // Set before the choice below, so it holds for the logout and also when a store build without
  // the confirmation skips the login.
  actions.result = true;
  if (facts.storedUserIdEmpty) {
    actions.velmoLogOut = true;
  } else {
    actions.loginXmpp = !(facts.storeBuild && !facts.importantConfirmation);
  }
  return actions;
}

ResumeActions decideResume(const ResumeFacts& facts) {
  ResumeActions actions;
  // Decided before the background test, so a pending download is scheduled even when nothing is
  // resumed.
  actions.scheduleApkDownload = facts.apkDownloadPending && facts.canRequestPackageInstalls;
  if (!facts.inBackground) return actions;
  actions.resumed = true;
  actions.closeKeyboard = facts.glViewExists;
  // The order matters: when the session check returns true, the screen check is not run and no
  // screen action is set. Session actions already written are kept in the short finish.
  if (decideSession(facts, &actions) || decideScreen(facts, &actions)) {
    actions.finish = ResumeFinish::kShort;
    return actions;
  }
  actions.finish = ResumeFinish::kFull;
  decideRefresh(facts, &actions);
  return actions;
}

VpnStep onVPNConnectionDetected(bool connected, bool vpnConnectedBefore) {
  VpnStep step;
  // The old state is carried over first, so a repeated report of the same state changes nothing
  // and sends no event.
  step.vpnConnected = vpnConnectedBefore;
  if (connected && !vpnConnectedBefore) {
    step.journeyEvent = "VPN_Connection_Detected";
    step.vpnConnected = true;
  } else if (!connected && vpnConnectedBefore) {
    step.journeyEvent = "VPN_Disconnection_Detected";
    step.vpnConnected = false;
  }
  return step;
}

int otpRemainingAfterBackground(const std::string& countdownText, int storedSecondsOfDay, int nowSecondsOfDay) {
  constexpr double kLimit = 1.0e9;  // keeps the sum inside an int
  // The fraction is cut, so "45.9" counts as 45, and the value is limited before it is converted
  // to an integer.
  const double countdown = std::fmax(-kLimit, std::fmin(kLimit, std::trunc(decimalValueOrZero(countdownText))));
  long long away = static_cast<long long>(nowSecondsOfDay) - storedSecondsOfDay;
  // Leaving at 23:59:50 (86390) and returning at 00:00:20 (20) gives -86370, corrected to 30
  // seconds away. Only the time of day is known, so whole days away are not counted.
  if (away < 0) away += kSecondsPerDay;  // the stay crossed midnight
  // A countdown of 45 after 30 seconds leaves 15; one of 10 leaves -20, so callers must expect
  // values below zero.
  return static_cast<int>(static_cast<long long>(countdown) - away);
}

}  // namespace appcore
