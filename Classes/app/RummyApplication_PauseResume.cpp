// Pause and resume of the application object, the network changes and the
// VPN reports. The decisions are appcore's (PauseResume.h); this file
// gathers what they read and acts in their order on the engine.
#include "RummyApplication.h"

#include <cmath>
#include <ctime>
#include <memory>

#include "DialogRules.h"
#include "LoginDecisions.h"
#include "PauseResume.h"
#include "SceneManager.h"
#include "StartupDecisions.h"
#include "Classes/model/RummyGame.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "velmo/BackgroundRunner.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "velmo/WebManager.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kStartDownloadApkKey = "startDownloadApk";
constexpr float kStartDownloadApkDelay = 1.0f;

// Asks for the instance only once it has been initialised; callers get null before that and must
// handle it.
CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

// The session clock, as the countdown's correction on the way back reads it
// (RummyApplication::otpBackgroundTime): both ends of the stay on one clock.
int localSecondsOfDayNow() {
  // The clock's fractional seconds are cut off before the conversion to local calendar time. For
  // example, 13:05:09 becomes 13 * 3600 + 5 * 60 + 9 = 47109. The count starts again at midnight,
  // so a later moment can have a smaller number.
  const std::time_t now = static_cast<std::time_t>(std::floor(UtcClock::Now()));
  std::tm local{};
  localtime_r(&now, &local);
  return appcore::secondsOfDay(local.tm_hour, local.tm_min, local.tm_sec);
}

bool storedUserIdEmpty() {
  return engine::UserDefault::getInstance()->getStringForKey(appcore::kStoredUserIdKey).empty();
}

// The default of false means that a confirmation never stored counts as not given.
bool importantConfirmation() {
  return engine::UserDefault::getInstance()->getBoolForKey("importantConfirmation", false);
}

}  // namespace

// A web view can hang on the scene layer or on the table layer, so both are searched by the same
// tag.
bool RummyApplication::webViewLayerShowing() const {
  engine::Node* layer = getSceneLayer();
  if (layer && layer->getChildByTag(appcore::kWebViewLayerTag)) return true;
  engine::Node* table = getGamePlayLayer();
  return table && table->getChildByTag(appcore::kWebViewLayerTag);
}

// Session, client settings and name are tested in this order because each may be missing; an empty
// name counts as unknown.
bool RummyApplication::xmppUserNameKnown() const {
  return m_session && m_session->GetClientSettings() && !m_session->GetClientSettings()->user.empty();
}

// ---- Pause ----

void RummyApplication::applicationDidEnterBackground() {
  sendUserJourneyEvent("App_Background");
  deactivateSocialApp();
  velmo::WebManager::getInstance()->setInBackground(true);
  // Open popups go before the facts are gathered, so the decision sees the screen without them.
  removePopupDialogsIfAny();

  appcore::PauseFacts facts;
  facts.layer = getSceneLayerKind();
  facts.tableSceneHasTableLayer = getGamePlayLayer() != nullptr;
  ScreenLayer* login = getSignUp_SignIn_view();
  // The countdown counts as shown only when the login view exists and its countdown text is not
  // empty.
  facts.loginCountdownShown = login && !login->countdownText().empty();
  facts.localSecondsOfDay = localSecondsOfDayNow();
  const appcore::PauseActions actions = appcore::decidePause(facts);
  if (actions.removeTableSceneDialogs) {
    // The table scene removes its dialogs, pauses its table layer (the
    // declaration dialog cleaned first), then pauses itself.
    if (ScreenLayer* table = getRummyGameScene()) table->pauseForBackground();
    if (actions.pauseTableLayer) GameHelper::hideSoftKeys();
  }
  // gatherResumeFacts reads this flag to tell a real return from a foreground call without a
  // pause, and a network change meanwhile reports it as a fact.
  m_inBackground = true;
  GameHelper::logCrash("Application Enter Background", "User Enter Background");
  if (actions.storeTimeFromBackground) {
    engine::UserDefault::getInstance()->setIntegerForKey(appcore::kTimeFromBackgroundKey, actions.timeFromBackground);
    // Written out at once, because the system may end a background process without another chance
    // to save.
    engine::UserDefault::getInstance()->flush();
  }
  // The loop is stopped last, after the dialogs and the table have been dealt with while it was
  // still running.
  engine::Director* director = engine::Director::getInstance();
  director->stopAnimation();
  director->pause();
  // While the loop is paused the host's handler runs the main thread's queue.
  velmo::BackgroundRunner::getInstance()->Start();
}

// ---- Resume ----

appcore::ResumeFacts RummyApplication::gatherResumeFacts() {
  // A snapshot of the state on return. It has to be taken before applicationWillEnterForeground
  // resets the download, background and network flags, or the decision would see the cleared
  // values.
  appcore::ResumeFacts facts;
  facts.apkDownloadPending = m_apkDownloadPending;
  // The permission is queried only when a download is pending; otherwise the fact is simply false.
  facts.canRequestPackageInstalls = m_apkDownloadPending && GameHelper::canRequestPackageInstalls();
  facts.inBackground = m_inBackground;
  CJabber* jabber = currentJabber();
  // A connection object that was never initialised counts as logged out.
  facts.xmppLoggedOut = !jabber || jabber->IsLoggedOut();
  facts.networkAvailable = velmo::DeviceHelper::getInstance()->IsNetworkAvailable();
  facts.networkChangedWhileAway = m_networkChangedWhileAway;
  facts.xmppUserNameKnown = xmppUserNameKnown();
  facts.lobbyButtonCount = getButtonOrder().size();
  facts.layer = getSceneLayerKind();
  facts.tutorialHasTableLayer = getGamePlayLayer() != nullptr;
  facts.tableModelHeld = m_rummyGame != nullptr;
  facts.webViewShowing = webViewLayerShowing();
  facts.fbBtnPressedfromLoginScene = m_fbBtnPressedfromLoginScene;
  facts.storedUserIdEmpty = storedUserIdEmpty();
  facts.storeBuild = isgooglePlayStoreBuild();
  facts.importantConfirmation = importantConfirmation();
  return facts;
}

void RummyApplication::applicationWillEnterForeground() {
  const appcore::ResumeFacts facts = gatherResumeFacts();
  const appcore::ResumeActions actions = appcore::decideResume(facts);

  // Comes before the resumed test, so a pending download can start even when no pause preceded
  // this call.
  if (actions.scheduleApkDownload) {
    scheduleOnceUnderKey(kStartDownloadApkKey, kStartDownloadApkDelay, [this] {
      if (m_lifeCycleHooks.startDownloadApk) m_lifeCycleHooks.startDownloadApk();
    });
  }
  // Both pending values are spent by this call, whether or not it turns out to be a real resume.
  m_pendingDepositValue.clear();
  m_apkDownloadPending = false;
  if (!actions.resumed) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", "resumed without a pause");
    return;
  }
  sendUserJourneyEvent("App_Foreground");
  GameHelper::logCrash("Application Enter Foreground", "User Enter Foreground");
  if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
    view->setIMEKeyboardState(false);
    view->setCursorVisible(false);
  }
  activateSocialApp();
  velmo::WebManager::getInstance()->setInBackground(false);
  // The background runner hands the main thread's queue back before finishResume starts the engine
  // loop again.
  velmo::BackgroundRunner::getInstance()->Stop();
  GameHelper::startVPNMonitoring();
  // Must be cleared before resumeSession, which may call onNetworkConnectivityChanged. That call
  // reads the flag and would otherwise see the application as still in the background.
  m_inBackground = false;

  // A login or logout of the network handler, or a held table shown again, ends it short.
  const bool full = resumeSession(actions, facts.networkAvailable) && resumeScreen(actions);
  // Runs on the short path as well as the full one; without it the engine loop would stay stopped.
  finishResume();
  if (!full) {
    m_adminMessagesWhileAway.clear();  // the session is logged in or out anew
    return;
  }
  if (actions.showNetworkAlertOverWebView) {
    showSystemAlert(appcore::kNetworkIssueTitle, appcore::kNetworkIssueMessage);
  }
  if (actions.refresh == appcore::ResumeRefresh::kLoginScreen) {
    // Set before otpBackgroundTime, which clears it. Without a countdown on screen it stays set,
    // so the correction is still pending.
    m_otpTimerResyncPending = true;
    // A countdown on screen stood still in the background: it is corrected
    // now (which clears the flag), so a rebuild that follows copies the
    // corrected time and does not correct it twice.
    ScreenLayer* login = getSignUp_SignIn_view();
    if (login && !login->countdownText().empty()) otpBackgroundTime();
    if (actions.removeLoadingDialog) removeMessageDialog();
  } else if (actions.refresh == appcore::ResumeRefresh::kRebuildLobby) {
    // Returns afterwards because the rebuild shows the held admin messages itself, once the new
    // lobby is up. Showing them here would put them on the old scene.
    rebuildLobbyAfterResume();
    return;
  }
  showAdminMessagesHeldWhileAway();
}

// The session check; false when the network handler took over (the short finish follows).
bool RummyApplication::resumeSession(const appcore::ResumeActions& actions, bool networkAvailable) {
  switch (actions.session) {
    case appcore::ResumeSession::kNetworkHandler:
      loadSpriteSheets(true);
      // The handler's result is inverted: true means it took over the session, so this returns
      // false and the screen check is skipped.
      return !onNetworkConnectivityChanged(networkAvailable);
    case appcore::ResumeSession::kNetworkChangedLogout:
      // The logged-out handling logs in again.
      if (actions.logoutXmpp && m_session) m_session->DoLogoutMainApp(false);
      return true;
    case appcore::ResumeSession::kPing:
      if (CJabber* jabber = currentJabber()) jabber->StartSinglePing();
      if (actions.retryButtonDownload) {
        // The flag is set before the hook is called, so the request stays recorded even when no
        // hook is installed.
        m_retryButtonDownloadNeeded = true;
        if (m_pictureHooks.retryButtonDownload) m_pictureHooks.retryButtonDownload();
      }
      return true;
    case appcore::ResumeSession::kNone:
      break;
  }
  return true;
}

// The screen check; false when a held table was shown again (the short finish follows).
bool RummyApplication::resumeScreen(const appcore::ResumeActions& actions) {
  switch (actions.screen) {
    case appcore::ResumeScreen::kResumeTutorialTable:
      if (ScreenLayer* layer = dynamic_cast<ScreenLayer*>(getSceneLayer())) layer->resumeFromBackground();
      return true;
    case appcore::ResumeScreen::kResyncTable:
      syncRummyTable("");
      return true;
    case appcore::ResumeScreen::kShowHeldTable:
      GameHelper::logCrash("Application Enter Foreground", "showRummyTable 4");
      // The table gets a borrowed pointer; m_rummyGame stays the owner.
      showRummyTable(m_rummyGame.get());
      return false;
    case appcore::ResumeScreen::kNone:
      break;
  }
  return true;
}

// Undoes the stopAnimation and pause calls made on entering the background. The network mark is
// cleared too, since the decision already worked from its snapshot.
void RummyApplication::finishResume() {
  m_networkChangedWhileAway = false;
  engine::Director* director = engine::Director::getInstance();
  director->startAnimation();
  director->resume();
}

void RummyApplication::rebuildLobbyAfterResume() {
  // Reset before the sprite sheets are loaded and the lobby is created, so both steps run with the
  // table's landscape state gone.
  m_tableLandscape = false;
  loadSpriteSheets(true);
  engine::Scene* lobby = m_screens ? m_screens->createLobbyScene() : nullptr;
  // Registered before the scene is added at the end, so the main-scene event cannot pass before
  // anyone listens.
  listenOnceForShowMainScene([this] {
    if (CJabber::isJabberInitialised() && m_lifeCycleHooks.processDeepLinkURL) m_lifeCycleHooks.processDeepLinkURL();
    if (m_isRequestedForJoinTable) showMessageDialog(appcore::kConnectingToTablesText);
    // On the next frame, once the new lobby is the running scene.
    std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
    // The flag is captured as a shared pointer and tested first, because the application's content
    // may be gone by the time the scheduler runs this; only then is the object used.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive] {
      if (alive->alive()) showAdminMessagesHeldWhileAway();
    });
  });
  if (lobby) SceneManager::getInstance()->addScene(lobby);
}

// ---- Network change and VPN ----

bool RummyApplication::onNetworkConnectivityChanged(bool available) {
  appcore::NetworkChangeFacts facts;
  facts.inBackground = m_inBackground;
  facts.available = available;
  facts.layer = getSceneLayerKind();
  facts.xmppUserNameKnown = xmppUserNameKnown();
  facts.storedUserIdEmpty = storedUserIdEmpty();
  facts.storeBuild = isgooglePlayStoreBuild();
  facts.importantConfirmation = importantConfirmation();
  facts.webViewLayerShowing = webViewLayerShowing();
  const appcore::NetworkChangeActions actions = appcore::onNetworkConnectivityChanged(facts);
  // In the background the change is only noted and false is returned. The next resume reads the
  // mark through its facts and decides what to do about the session.
  if (actions.markChangedWhileAway) {
    m_networkChangedWhileAway = true;
    return false;
  }
  if (actions.identifySmsSender) GameHelper::identifySmsSender();
  if (actions.refreshUpiApps && m_lifeCycleHooks.refreshInstalledUpiApps) m_lifeCycleHooks.refreshInstalledUpiApps();
  if (actions.loginXmpp && m_session) m_session->DoLoginMainApp();
  if (actions.velmoLogOut) doVelmoLogOut();
  if (actions.logoutXmpp && m_session) m_session->DoLogoutMainApp(false);
  if (actions.showNetworkAlert) showSystemAlert(appcore::kNetworkIssueTitle, appcore::kNetworkIssueMessage);
  // resumeSession relies on this value: true ends the resume short, false lets it go on to the
  // screen check.
  return actions.result;
}

void RummyApplication::onVPNConnectionDetected(bool connected) {
  // The previous state goes in and the new one is stored, so the rules can tell a change from a
  // repeated report. A null event name means there is nothing to send.
  const appcore::VpnStep step = appcore::onVPNConnectionDetected(connected, m_vpnConnected);
  m_vpnConnected = step.vpnConnected;
  if (step.journeyEvent) sendUserJourneyEvent(step.journeyEvent);
}
