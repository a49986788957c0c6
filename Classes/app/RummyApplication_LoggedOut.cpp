// The logged-out handling: the session data a logout drops, then the branch
// of appcore::decideOnLoggedOut (the error code's message over the login
// screen, the login screen, a reconnect or a maintenance check), and the
// end every branch shares ("DOLOGOUTNOTIFICATION").

#include "RummyApplication.h"

#include <memory>
#include <random>

#include "ChatSqliteHelper.h"
#include "RummyApplication_SocialArea_internal.h"
#include "RummyApplication_TableArea_internal.h"
#include "DeferredPopups.h"
#include "LogoutDecision.h"
#include "Orientation.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kCrashTag = "RummyApplication";
constexpr const char* kPhoneTokenKey = "FB_AccessTokenKeyWithPhNo";  // a secret: protected store
constexpr const char* kUserOrientationKey = "userOrientation";
constexpr const char* kExpiryKey = "0";
constexpr int kPointsTableTag = 107;
// The scheduler key of the next reconnect after a lost connection.
constexpr const char* kReconnectKey = "ReconnectAfterLostConnection";

void debugLine(const char* tag, const std::string& text) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, tag, "%s", text.c_str());
}

// Removes the child with clean-up when there is one (a missing panel is no news).
void removeChildIfAny(engine::Node* layer, int tag) {
  if (layer->getChildByTag(tag)) layer->removeChildByTag(tag, true);
}

CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

// Marks the handling as running for the scope.
class RunningScope {
 public:
  explicit RunningScope(bool* running) : running_(running) { *running_ = true; }
  ~RunningScope() { *running_ = false; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

 private:
  bool* running_;
};

}  // namespace

void RummyApplication::OnLoggedOut(int error, int subcode, bool actualLogout, bool checkMaintenance) {
  // The logout this handling starts (a stream conflict logs the player out)
  // reports a closed session at once; that report is this logout's own.
  if (m_loggedOutRunning) return debugLine(kLogTag, "logged out again while handling a logout: ignored");
  RunningScope running(&m_loggedOutRunning);
  // A table held now was the ending session's: the next login rejoins it
  // even when it is shown again before then (a resume shows it from the model).
  if (m_rummyGame) m_tableFromEndedSession = true;
  noteSessionLost(error, subcode, actualLogout);
  releaseSessionDataAtLogout(actualLogout);

  buzz::XmppClientSettings* settings = m_session ? m_session->GetClientSettings() : nullptr;
  const std::string userName = settings ? settings->user : std::string();
  engine::UserDefault* store = engine::UserDefault::getInstance();
  appcore::LogoutFacts facts;
  facts.error = error;
  facts.subcode = subcode;
  facts.actualLogout = actualLogout;
  facts.checkMaintenance = checkMaintenance;
  facts.layer = getSceneLayerKind();
  facts.tableSceneHasTableLayer = getGamePlayLayer() != nullptr;
  facts.storedOrientation = store->getStringForKey(kUserOrientationKey);
  facts.xmppUserNameKnown = !userName.empty();
  facts.storedExpiry = store->getStringForKey(kExpiryKey);
  facts.nowSeconds = CMainApp::GetUTCTimeIntervalSince1970();
  const appcore::LogoutPlan plan = appcore::decideOnLoggedOut(facts);

  if (plan.clearXmppUserName && settings) settings->user.clear();
  if (plan.velmoLogOut) {
    doVelmoLogOut();
    if (plan.switchToPortrait) {
      toOrientation(true, false, appcore::kPortrait);
    }
  }
  cleanScreenAfterLostConnection(plan.cleanLobby, plan.cleanTableScene);
  switch (plan.next) {
    case appcore::LogoutNext::kLoginScreenWithMessage:
      showMessageAfterLogout(plan.message);
      break;
    case appcore::LogoutNext::kLoginScreen:
      if (error == appcore::kLogoutErrorNone) {
        debugLine(actualLogout ? "if (!actual_logout) ELSE" : "N USER.EMPTY else", "login screen");
      }
      showLoginSceneAfterLogout();
      break;
    case appcore::LogoutNext::kReconnect:
      scheduleReconnect(userName);
      break;
    case appcore::LogoutNext::kMaintenanceCheck:
      // Asked once per reconnect cycle, and only where it can be answered (a
      // page address set, a network up): the check completes nothing otherwise,
      // and the client must not sit silent.
      if (m_reconnectBackoff.takeMaintenanceCheck() && !getMaintenancePageUrl().empty() &&
          velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
        checkMaintenanceThenContinue(userName, plan.timeLeft);
      } else {
        continueWithoutMaintenance(userName, plan.timeLeft);
      }
      break;
  }
  if (plan.next != appcore::LogoutNext::kReconnect && plan.next != appcore::LogoutNext::kMaintenanceCheck) {
    cancelReconnect();
  }
  finishLogout();
}

bool RummyApplication::isReconnectScheduled() const { return isKeyScheduled(kReconnectKey); }

void RummyApplication::scheduleReconnect(const std::string& userName) {
  if (!m_reconnectJitter) {
    auto engineRandom = std::make_shared<std::mt19937>(std::random_device{}());
    m_reconnectJitter = [engineRandom] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engineRandom); };
  }
  const double delay = m_reconnectBackoff.nextDelay(m_reconnectJitter());
  debugLine("IN USER.EMPTY IF  userid ", userName);
  ENGINE_LOG_INFO("reconnect %d in %.2f s", m_reconnectBackoff.attempts(), delay);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  scheduleOnceUnderKey(kReconnectKey, static_cast<float>(delay), [this, alive] {
    if (!alive->alive()) return;
    if (m_session) m_session->DoLoginMainApp();
  });
}

double RummyApplication::engineSeconds() {
  const engine::Clock* clock = engine::Director::getInstance()->getClock();
  return clock ? clock->now() : 0.0;
}

void RummyApplication::noteSessionOpened() {
  unscheduleKey(kReconnectKey);
  m_reconnectBackoff.sessionOpened(engineSeconds());
  if (m_reconnectBackoff.attempts() > 0) {
    ENGINE_LOG_INFO("session open again after %d reconnect(s)", m_reconnectBackoff.attempts());
  }
}

void RummyApplication::noteSessionLost(int error, int subcode, bool actualLogout) {
  const bool wasUp = m_reconnectBackoff.sessionUp();
  const bool stable = m_reconnectBackoff.sessionLost(engineSeconds());
  if (actualLogout && error == appcore::kLogoutErrorNone) return;  // the player's own logout is no fault
  if (!wasUp && error == appcore::kLogoutErrorNone) return;  // a failed attempt: its reconnect line tells it
  ENGINE_LOG_WARNING("%s: %s (error %d, subcode %d)%s", wasUp ? "session lost" : "login attempt failed",
                     appcore::logoutReasonFor(error, subcode).c_str(), error, subcode,
                     wasUp && !stable ? "; it was up less than a minute, the back-off goes on" : "");
}

void RummyApplication::cancelReconnect() {
  unscheduleKey(kReconnectKey);
  m_reconnectBackoff.reset();
}

void RummyApplication::continueWithoutMaintenance(const std::string& userName, double timeLeft) {
  if (appcore::decideAfterMaintenanceCheck(false, !userName.empty(), timeLeft) == appcore::AfterMaintenance::kReconnect) {
    scheduleReconnect(userName);
  } else {
    cancelReconnect();
    showLoginSceneAfterLogout();
  }
}

void RummyApplication::releaseSessionDataAtLogout(bool actualLogout) {
  engine::SecureStore::getInstance()->setStringForKey(kPhoneTokenKey, "");
  m_isLoginInProgress = false;
  // The client is torn down without a new login (its thread is joined here).
  if (CJabber* jabber = currentJabber()) jabber->Clear(false);
  dropPictureDownloadsAtLogout();  // the lobby buttons' order and folders too
  releaseLevelsAtLogout();
  if (m_session && m_session->GetFriendStore()) m_session->GetFriendStore()->ClearStore();
  if (CJabber* jabber = currentJabber(); jabber && jabber->GetFriendStore()) jabber->GetFriendStore()->ClearStore();
  writeLocallySavedPdms();
  releaseGameStuffAtLogout();
  releaseRulesScriptAtLogout();
  dropTableRequestsAtLogout();
  releaseLeaderboardAtLogout();
  releasePromotionsAtLogout();
  // The next account's first win or loss is not measured against this one's total.
  m_myTotalMoney.clear();
  // The unread list is emptied without marking: the next count reads the still-unread rows again.
  if (m_chatSqliteHelper) m_chatSqliteHelper->deleteAllIncomingMessages(false);
  forgetAccountStateAtLogout(actualLogout);
}

// What the last account leaves behind that the next one must not find:
// its banner, its bonus (only when the player asked to leave: a lost
// connection keeps it for the reconnect), a pending join, its grouping
// record, its invitations, the welcome popup's counts and the invalid
// declaration it was shown.
void RummyApplication::forgetAccountStateAtLogout(bool actualLogout) {
  m_bannerImgUrl.clear();
  if (actualLogout) {
    m_nextBonuxTimeoutTime = 0;
    m_showBonusFlag = false;
  }
  m_isRequestedForJoinTable = false;
  forgetOwnJoin();  // the next login's check asks again
  if (m_tableArea) m_tableArea->grouping.reset();
  showBonus(m_showBonusFlag);
  if (m_social) {
    m_social->invitationList.reset();
    m_social->welcomePopupAssetsArrived = 0;
    m_social->welcomePopupAssetsExpected = 0;
    m_social->welcomePopupPendingAfterWebview = false;
  }
  clearInvalideDeclareData();
}

void RummyApplication::showMessageAfterLogout(const std::string& message) {
  const appcore::DeferredPopupRow& row = appcore::popupWithDelay(true);
  scheduleOncePopup(row.key, row.delaySeconds, [this, message] { showPopUpWithDelay(0, message); });
  engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      appcore::kShowLoginSceneEvent, [](engine::EventCustom*) {
        engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(
            appcore::kShowLoginSceneEvent);
      });
  showLoginSceneAfterLogout();
}

void RummyApplication::cleanScreenAfterLostConnection(bool lobby, bool tableScene) {
  if (lobby) {
    removePopupDialogsIfAny();
    engine::Node* layer = getSceneLayer();
    removeChildIfAny(layer, kPointsTableTag);
    for (int tag : appcore::kLobbyTagsRemovedOnConnectionLoss) removeChildIfAny(layer, tag);
    getMainScene()->onConnectionLost();  // the lobby's tutorial layer
  }
  if (tableScene) {
    getRummyGameScene()->onConnectionLost();  // the table scene's dialogs
    if (engine::Node* table = getGamePlayLayer()) {
      table->pause();  // its actions, timers and touches, until the rejoin road ends
      m_tablePausedByLostConnection = true;
    }
  }
}

void RummyApplication::endTablePauseAfterLostConnection() {
  if (!m_tablePausedByLostConnection) return;
  m_tablePausedByLostConnection = false;
  // The layer paused is the one on screen unless a rejoined table replaced it
  // (a new layer runs already: resuming it changes nothing).
  if (engine::Node* table = getGamePlayLayer()) table->resume();
}

void RummyApplication::checkMaintenanceThenContinue(const std::string& userName, double timeLeft) {
  GameHelper::logCrash(kCrashTag, "OnLoggedOut checkMaintainanceDetails");
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  checkMaintainanceDetails(getMaintenancePageUrl(), [this, alive, userName, timeLeft](bool inMaintenance,
                                                                                      const std::string& message) {
    if (!alive->alive()) return;
    switch (appcore::decideAfterMaintenanceCheck(inMaintenance, !userName.empty(), timeLeft)) {
      case appcore::AfterMaintenance::kShowMaintenancePopup:
        GameHelper::logCrash(kCrashTag, "OnLoggedOut showMaintainancePopupDialog");
        cancelReconnect();
        showMaintainancePopupDialog(message);
        break;
      case appcore::AfterMaintenance::kReconnect:
        scheduleReconnect(userName);
        break;
      case appcore::AfterMaintenance::kLoginScreen:
        cancelReconnect();
        showLoginSceneAfterLogout();
        break;
    }
  });
}

void RummyApplication::finishLogout() {
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(appcore::kLogoutNotification);
  setLayerState(appcore::kNoSubLayer);
  if (!getGamePlayLayer() && isTableLandscape()) {
    resetTableOrientationState();
    if (m_sessionSeams.tableSwitchToLandscape) m_sessionSeams.tableSwitchToLandscape(false);
  }
}

void RummyApplication::showLoginSceneAfterLogout() {
  if (m_loginHooks.showLoginScene) m_loginHooks.showLoginScene();
}
