// The first scene after the splash and the two scenes the application
// object builds itself: the lobby and the login screen (made through
// AppScreens, switched through SceneManager).
#include "RummyApplication.h"

#include "DeferredPopups.h"
#include "LoginDecisions.h"
#include "RummyApplication_SocialArea_internal.h"
#include "SceneManager.h"
#include "StartupDecisions.h"
#include "Classes/model/RummyGame.h"
#include "RummyViewController.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";

void logLine(const char* text) { velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", text); }

}  // namespace

void RummyApplication::listenOnceForShowMainScene(std::function<void()> followUp) {
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  lifeCycle();
  std::weak_ptr<LifeCycleArea> alive = m_lifeCycle;
  dispatcher->addCustomEventListener(appcore::kShowMainSceneEvent,
                                     [alive, followUp = std::move(followUp)](engine::EventCustom*) {
                                       // One shot: every listener of the event goes, this one included.
                                       engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(
                                           appcore::kShowMainSceneEvent);
                                       if (!alive.expired()) followUp();
                                     });
}

void RummyApplication::showPopupOnceLobbyEntered(const std::string& title, const std::string& text, int tag) {
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive, title, text, tag] {
    if (alive->alive() && m_screens) m_screens->createAndShowPopUpDialog(title, text, tag);
  });
}

void RummyApplication::showStartingScene() {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // The login kind is read and plays no part: the session's login chooses by it later.
  const std::string loginKind = store->getStringForKey(appcore::kLoginKindKey);
  const std::string userId = store->getStringForKey(appcore::kStoredUserIdKey);
  const std::string expiry = store->getStringForKey(appcore::kStoredExpiryKey);
  const double now = CMainApp::GetUTCTimeIntervalSince1970();
  logLine(appcore::storedLoginTimeLeft(expiry, now) >= 0.0 ? "stored login still valid" : "stored login expired");
  if (appcore::showStartingScene(userId, expiry, now) == appcore::FirstScene::kLogin) {
    showLoginScene();
    return;
  }
  listenOnceForShowMainScene([this] {
    if (m_tableController && !IsApplicationRunningInBackground()) m_tableController.reset();
    if (m_session) m_session->DoLoginMainApp();
  });
  StartMainScene();
}

void RummyApplication::StartMainScene() {
  if (m_rummyGame && !m_isBuildingTable) {
    // The table is left: a shuffle it was waiting on is over for this
    // player, so the lobby does not reopen its popup (which takes every
    // touch and key and would never close there).
    setTableShufflingPopupStatus(false);
    if (m_layerState == appcore::kSubLayerTableShuffle) setLayerState(appcore::kNoSubLayer);
    setRummyGame(nullptr);
  }
  GameHelper::logCrash("StartMainScene", "createScene before");
  engine::Scene* lobby = m_screens ? m_screens->createLobbyScene() : nullptr;
  GameHelper::logCrash("StartMainScene", "createScene after");
  removeMessageDialog();
  if (lobby) SceneManager::getInstance()->addScene(lobby);
}

void RummyApplication::showLoginScene() {
  // The invitations held for the last account go; the list stays.
  if (m_social && m_social->invitationList) m_social->invitationList->clear();
  unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kLoseChips).key);
  removeMessageDialog();
  removePopupDialogsIfAny();
  GameHelper::logCrash("showLoginScene", "createScene before");
  engine::Scene* login = m_screens ? m_screens->createLoginScene() : nullptr;
  GameHelper::logCrash("showLoginScene", "createScene after");
  if (login) {
    if (!engine::Director::getInstance()->getRunningScene()) {
      SceneManager::getInstance()->runAScene(login);
      return;
    }
    // The login screen already showing stays; the new scene is dropped.
    if (!getSignUp_SignIn_view()) SceneManager::getInstance()->addScene(login);
  }
  setRummyGame(nullptr);
  m_tableController.reset();
}
