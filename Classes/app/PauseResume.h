#pragma once
// Decides what the application object does when the host pauses or resumes
// the app, when the network comes or goes and when the VPN state changes;
// also the local time of day kept at pause and the one-time-password
// countdown corrected after the stay in the background.
//
// Called by the application object on the main thread from its pause and
// resume callbacks, onNetworkConnectivityChanged and onVPNConnectionDetected;
// it gathers the state these read, asks here, then acts in the order given.
// Namespace appcore: the application core's plain decisions.

#include <cstddef>
#include <string>

#include "SceneLayerKind.h"

namespace appcore {

inline constexpr const char* kTimeFromBackgroundKey = "time_from_background";
inline constexpr const char* kConnectingToTablesText = "Connecting to rummy tables...";

// hour x 3600 + minute x 60 + second.
int secondsOfDay(int hour, int minute, int second);

// ---- Pause ----

struct PauseFacts {
  SceneLayerKind layer = SceneLayerKind::kNone;
  bool tableSceneHasTableLayer = false;
  bool declarationDialogExists = false;  // the table layer's declaration dialog box
  bool loginCountdownShown = false;      // LoginScene::getTimer is not empty
  int localSecondsOfDay = 0;
};

// Besides what every pause does ("App_Background", the social SDK and web
// manager to the background, the popups removed, the loop stopped and the
// background runner started).
struct PauseActions {
  bool removeTableSceneDialogs = false;  // RummyGameScene::removedialoges, then pause its layer
  bool cleanDeclarationDialog = false;   // dialogs again, its confirmation not showing, the wild card gone
  bool pauseTableLayer = false;          // and hide the host's soft keys
  bool storeTimeFromBackground = false;  // "time_from_background" = timeFromBackground, flushed
  int timeFromBackground = 0;
};
PauseActions decidePause(const PauseFacts& facts);

// ---- Network change ----

struct NetworkChangeFacts {
  bool inBackground = false;
  bool available = false;
  SceneLayerKind layer = SceneLayerKind::kNone;  // kNone: no scene runs
  bool xmppUserNameKnown = false;
  bool storedUserIdEmpty = true;
  bool storeBuild = false;             // isgooglePlayStoreBuild
  bool importantConfirmation = false;  // stored "importantConfirmation"
  bool webViewLayerShowing = false;
};

struct NetworkChangeActions {
  bool result = false;  // onNetworkConnectivityChanged's answer: a login or logout replaces the resume path
  bool markChangedWhileAway = false;
  bool identifySmsSender = false;
  bool refreshUpiApps = false;    // setInstalledUpiList, sendInstalledUpiAppsList
  bool loginXmpp = false;         // CMainApp::DoLoginMainApp
  bool velmoLogOut = false;       // doVelmoLogOut
  bool logoutXmpp = false;        // CMainApp::DoLogoutMainApp(false)
  bool showNetworkAlert = false;  // "Network Issue" / "Check your phone network"
};
NetworkChangeActions onNetworkConnectivityChanged(const NetworkChangeFacts& facts);

// ---- Resume ----

struct ResumeFacts {
  bool apkDownloadPending = false;
  bool canRequestPackageInstalls = false;
  bool inBackground = false;  // false: the app never really went away
  bool glViewExists = false;
  bool xmppLoggedOut = false;
  bool networkAvailable = false;
  bool networkChangedWhileAway = false;
  bool xmppUserNameKnown = false;
  std::size_t lobbyButtonCount = 0;  // buttonOrder
  SceneLayerKind layer = SceneLayerKind::kNone;
  bool tutorialHasTableLayer = false;
  bool tableModelHeld = false;  // rummyGame
  bool webViewShowing = false;  // an in-app web view layer
  bool fbBtnPressedfromLoginScene = false;
  // Read by the network handler the resume may call.
  bool storedUserIdEmpty = true;
  bool storeBuild = false;
  bool importantConfirmation = false;
};

enum class ResumeSession {
  kNone,                  // stopped before the session check
  kNetworkHandler,        // logged out or offline: textures reloaded, the network handler called
  kNetworkChangedLogout,  // the network changed while away
  kPing,                  // one CJabber::StartSinglePing
};

enum class ResumeScreen {
  kNone,
  kResumeTutorialTable,  // dialogs removed; table layer resumed and re-checked; layer resumed
  kResyncTable,          // syncRummyTable with an empty message
  kShowHeldTable,        // breadcrumb, showRummyTable with the held model
};

enum class ResumeFinish {
  kNone,   // the resume stopped at once
  kShort,  // networkChangedWhileAway false, loop started, director resumed
  kFull,   // the same, then the refresh below
};

enum class ResumeRefresh {
  kNone,
  kLoginScreen,  // otpTimerResyncPending = true; the loading dialog removed unless the Facebook button was pressed
  // tableForcesLandscape false, textures reloaded, a new lobby whose "ShowMainScene" listener runs the
  // pending deep link (client initialised) and shows kConnectingToTablesText while a join is requested.
  kRebuildLobby,
};

struct ResumeActions {
  bool scheduleApkDownload = false;  // startDownloadApk every 1.0 s
  bool resumed = false;              // false: only the download step ran
  bool closeKeyboard = false;        // the GL view exists
  ResumeSession session = ResumeSession::kNone;
  NetworkChangeActions network;      // for kNetworkHandler
  bool logoutXmpp = false;           // kNetworkChangedLogout with a user name: DoLogoutMainApp(false)
  bool retryButtonDownload = false;  // kPing with at most one lobby button
  ResumeScreen screen = ResumeScreen::kNone;
  ResumeFinish finish = ResumeFinish::kNone;
  bool showNetworkAlertOverWebView = false;  // isNetworkAvailableOnWebview's alert
  ResumeRefresh refresh = ResumeRefresh::kNone;
  bool removeLoadingDialog = false;  // kLoginScreen
};

// The resume decision matrix. The apk-download step always empties the
// pending deposit and clears the pending download.
ResumeActions decideResume(const ResumeFacts& facts);

// ---- VPN ----

struct VpnStep {
  const char* journeyEvent = nullptr;  // "VPN_Connection_Detected" / "VPN_Disconnection_Detected" or none
  bool vpnConnected = false;           // the new state
};
// Only a change of state sends its event.
VpnStep onVPNConnectionDetected(bool connected, bool vpnConnectedBefore);

// ---- One-time-password countdown after the background ----

// The countdown text read as whole seconds, plus the time of day stored at
// pause, minus the time of day now. A stay across midnight counts the day
// that began (23:59:50 to 00:00:10 is 20 s). Negative results are passed on.
int otpRemainingAfterBackground(const std::string& countdownText, int storedSecondsOfDay, int nowSecondsOfDay);

}  // namespace appcore
