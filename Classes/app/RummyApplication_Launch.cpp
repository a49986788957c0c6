// The launch of the application object: the engine's first call, the wiring
// to velmo and the host, the session object, the stored flags and analytics
// of a start, and the small facts of the object itself.
#include "RummyApplication.h"

#include <mutex>
#include <vector>

#include "AnalyticsRules.h"
#include "GameSoundManager.h"
#include "SessionAppHooks.h"
#include "Orientation.h"
#include "PauseResume.h"
#include "SceneManager.h"
#include "RummyViewController.h"
#include "ShowSplash.h"
#include "StartupDecisions.h"
#include "Classes/model/RummyGame.h"
#include "ChatSqliteHelper.h"
#include "engine/core/Device.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "host/NativeCallback.h"
#include "jingle/buzz/Jid.h"
#include "velmo/AppHooks.h"
#include "velmo/DeviceHelper.h"
#include "velmo/FileUtil.h"
#include "velmo/GameHelper.h"
#include "velmo/HostCallbacks.h"
#include "velmo/InstallTracker.h"
#include "velmo/Log.h"
#include "velmo/LuaHelper.h"
#include "velmo/PushNotificationHelper.h"
#include "velmo/WebManager.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

// What a host thread may read of the object, and the launch's own marks.
struct RummyApplication::LifeCycleArea {
  mutable std::mutex lock;
  std::string focusAnswer;  // guarded by lock: the last orientation answer given on the main thread
  bool launched = false;    // main thread
};

namespace {

constexpr const char* kPendingRequestTimeoutKey = "checkPendingRequestTimeout";
constexpr float kPendingRequestCheckSeconds = 1.0f;
constexpr const char* kSpriteSheets[] = {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist",
                                         "plist_3_rummy.plist"};

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

void postToMain(std::function<void()> fn) {
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(fn));
}

CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

// The application's answers to velmo. Each reaches the delegate of the
// moment, so a hook called after the object is gone does nothing. Hooks that
// a host thread calls at once post their work to the main thread.
void fillApplicationHooks(velmo::AppHooks& h, void* target) {
  using App = RummyApplication;
  h.applicationTarget = target;
  h.isApplicationRunningInBackground = [] {
    App* app = App::getDelegate();
    return app && app->IsApplicationRunningInBackground();
  };
  h.isGooglePlayStoreBuild = [] {
    App* app = App::getDelegate();
    return app && app->isgooglePlayStoreBuild();
  };
  h.showErrMsg = [](float delay, std::string text) {
    if (App* app = App::getDelegate()) app->showErrMsg(delay, text);
  };
  h.afterLogInLeaveTable = [](std::string tableId) {
    if (App* app = App::getDelegate()) app->afterLogInLeaveTable(tableId);
  };
  h.callfunctionOfSystemAlert = [](int button) {
    if (App* app = App::getDelegate()) app->callfunctionOfSystemAlert(button);
  };
  h.onVPNConnectionDetected = [](bool connected) {
    postToMain([connected] {
      if (App* app = App::getDelegate()) app->onVPNConnectionDetected(connected);
    });
  };
  h.setSafeArea = [](float p1, float p2, float p3, float p4) {
    postToMain([p1, p2, p3, p4] {
      if (App* app = App::getDelegate()) app->setSafeArea(p1, p2, p3, p4);
    });
  };
  h.sendUserJourneyEvent = [](std::string event) {
    postToMain([event] {
      if (App* app = App::getDelegate()) app->sendUserJourneyEvent(event);
    });
  };
  h.androidFocusChnaged = [] {
    App* app = App::getDelegate();
    return app ? app->androidFocusChnaged() : std::string();
  };
  h.isJabberInitialised = [] { return CJabber::isJabberInitialised(); };
  h.setPushToken = [](std::string token) {
    if (CJabber* jabber = currentJabber()) jabber->SetPushToken(token);
  };
  h.getMyJidNode = [] {
    CJabber* jabber = currentJabber();
    return jabber ? jabber->GetMyJid().node() : std::string();
  };
  h.getSettingsPassword = [] {
    App* app = App::getDelegate();
    CMainApp* session = app ? app->getSession() : nullptr;
    if (!session || !session->GetClientSettings()) return std::string();
    std::vector<unsigned char> raw;
    session->GetClientSettings()->pass.CopyRawTo(&raw);
    return std::string(raw.begin(), raw.end());
  };
  // The phone's answer to an invitation notification, by the invitation's id
  // (its table address); a host thread calls it, the answer goes on the main thread.
  h.replyInvitation = [](std::string invitationId, bool accepted) {
    postToMain([invitationId, accepted] {
      if (App* app = App::getDelegate()) app->replyInvitation(invitationId, accepted);
    });
  };
}

}  // namespace

RummyApplication::LifeCycleArea& RummyApplication::lifeCycle() {
  if (!m_lifeCycle) m_lifeCycle = std::make_shared<LifeCycleArea>();
  return *m_lifeCycle;
}

void RummyApplication::releaseLifeCycle() {
  engine::Director::getInstance()->getScheduler()->unscheduleEverythingForTarget(this);
  if (!m_lifeCycle || !m_lifeCycle->launched) return;
  // Only a launched object wrote the store; its menus are closed for the next start.
  store()->setBoolForKey("Setting layer open", false);
  store()->setBoolForKey("common layer open", false);
  store()->flush();
}

bool RummyApplication::applicationDidFinishLaunching() {
  lifeCycle().launched = true;
  wirePlatform();
  crcCheckForOrientation();
  initAnalyticsAtLaunch();
  GameHelper::removeCachedDataFromOldVersion();
  velmo::WebManager::getInstance()->setInBackground(false);
  resetStoredFlagsAtLaunch();
  requestReferralCodeAtLaunch();
  m_chatSqliteHelper = std::make_unique<ChatSqliteHelper>();
  engine::Director* director = engine::Director::getInstance();
  if (!director->getOpenGLView()) director->setOpenGLView(engine::GLView::create("My Game"));
  setDesignResolutionByRatio();
  director->setDisplayStats(false);
  setAnimationInterval(1.0f / 60.0f);
  loadSpriteSheets(false);
  engine::FileUtils::getInstance()->addSearchPath("Invalid_Declare");
  makeSession();
  if (CJabber* jabber = currentJabber()) jabber->Clear(false);
  startAttributionAtLaunch();
  sendLaunchEvents();
  if (m_lifeCycleHooks.countLaunchForRating) m_lifeCycleHooks.countLaunchForRating();
  engine::Device::setKeepScreenOn(true);
  SceneManager::getInstance()->addScene(ShowSplash::showSplash());
  applyNotificationPreferences();
  activateSocialAtLaunch();
  setUiUnblockingVector();
  velmo::PushNotificationHelper::getInstance()->EnablePushNotification();
  sendEventOnappOpenAtLogin();
  return true;
}

void RummyApplication::initGLContextAttrs() {
  // 8 bits each of red, green, blue and alpha, a 24-bit depth and an 8-bit stencil buffer.
  m_glContextAttrs = engine::GLContextAttrs();
  engine::GLView::setGLContextAttrs(m_glContextAttrs);
}

void RummyApplication::wirePlatform() {
  m_builtInSettings = appcore::loadBuiltInSettings(appcore::kBuiltInSettingsFile);
  installOwnAppHooks();
  // Host calls meant for the main thread go through the engine's queue;
  // the handlers come after the poster, so kept calls are delivered in order.
  host::setMainThreadPoster([](std::function<void()> fn) { postToMain(std::move(fn)); });
  velmo::HostCallbacks::install();
  velmo::DeviceHelper::getInstance()->setIntentMessageCallback([](const velmo::DeviceHelper::StringMap& values) {
    if (RummyApplication* app = getDelegate()) app->setDeepLinkValue(values);
  });
  FileUtil::PicturePackage package;
  package.isUnpacked = [] {
    RummyApplication* app = getDelegate();
    return app && app->isUnZipCompleated();
  };
  package.folderForGroup = [](const std::string& group) {
    RummyApplication* app = getDelegate();
    return app ? app->getImagePathForKey(group) : std::string();
  };
  FileUtil::setPicturePackage(std::move(package));
  velmo::WebManager::installLuaBridgeHooks();
  ServerContentHosts hosts;
  hosts.staticContentUrl = m_builtInSettings.staticContentUrl;
  hosts.webUrl = m_builtInSettings.webUrl;
  hosts.scriptServers = m_builtInSettings.scriptServers;
  setServerContentHosts(hosts);
  fillOwnHooks();
  // A table request whose reply never came is released after its time-out.
  engine::Director::getInstance()->getScheduler()->schedule(
      [this](float) {
        if (m_rummyGame) m_rummyGame->checkPendingRequestTimeout();
      },
      this, kPendingRequestCheckSeconds, false, kPendingRequestTimeoutKey);
}

void RummyApplication::installOwnAppHooks() {
  // Over the set installed so far: the hooks that the start-up's screens
  // filled (the web side's, the host's) stay; this object's own are renewed.
  velmo::AppHooks hooks = *velmo::AppHooks::get();
  fillApplicationHooks(hooks, this);
  fillSessionAppHooks(&hooks);
  velmo::AppHooks::install(std::move(hooks));
  installReminderHooks();  // the host's reminder callbacks reach this object
  installAnalyticsHooks();
}

void RummyApplication::fillOwnHooks() {
  installOwnAppHooks();
  // The rules scripts' bridge: downloads and uploads through the web
  // manager, packets to the server through the session's client (which
  // sends nothing while no client exists); hooks set before are kept.
  const velmo::LuaBridgeHooks& lua = velmo::LuaHelper::bridgeHooks();
  if (!lua.getWebPage || !lua.cancelRequest || !lua.isFileExist || !lua.getCompleteFileName || !lua.uploadData) {
    velmo::WebManager::installLuaBridgeHooks();
  }
  if (!velmo::LuaHelper::bridgeHooks().sendLuaInfo) CJabber::InstallSendLuaInfoHook();
  fillHooksWithOwnOperations();
  fillServiceSeamsWithOwnOperations();
  fillTutorialSeamsWithOwnOperations();
}

// The seams of earlier areas that this object answers itself, where no
// screen has filled them yet.
void RummyApplication::fillHooksWithOwnOperations() {
  // The table controller's previous hand and tournament leaderboard: it asks
  // with its own table id, round count and event id, and keeps and shows the
  // answer on its table screen.
  TournamentHooks& tournament = m_tournamentHooks;
  if (!tournament.getAndShowPreviousHandInfo) tournament.getAndShowPreviousHandInfo = [this] {
    if (m_tableController) m_tableController->getAndShowPreviousHandInfo();
  };
  if (!tournament.previousHandArrived) {
    tournament.previousHandArrived = [this](const Zuver_Ediriz::RummyResultStruct& result) {
      if (m_tableController) m_tableController->OnGetPreviousHandInfoSuccess(&result);
    };
  }
  if (!tournament.previousHandFailed) tournament.previousHandFailed = [this](const std::string& error) {
    if (m_tableController) m_tableController->OnGetPreviousHandInfoError(error);
  };
  if (!tournament.getAndShowLeaderBoardInfo) tournament.getAndShowLeaderBoardInfo = [this] {
    if (m_tableController) m_tableController->getAndShowLeaderBoardInfo();
  };
  if (!tournament.leaderBoardArrived) {
    tournament.leaderBoardArrived = [this](const Zuver_Ediriz::MttLeaderBoardInfoStruct& board) {
      if (m_tableController) m_tableController->OnGetLeaderBoardInfoSuccess(&board);
    };
  }
  if (!tournament.leaderBoardFailed) tournament.leaderBoardFailed = [this](const std::string& error) {
    if (m_tableController) m_tableController->OnGetLeaderBoardInfoError(error);
  };
  if (!tournament.showTourneyWinnerPopup) tournament.showTourneyWinnerPopup = [this](const std::string& url) {
    if (m_screens) m_screens->createAndShowTourneyWinenrPopup(url);
  };
  if (!m_joinHooks.showTableShufflePopup) {
    m_joinHooks.showTableShufflePopup = [this](const std::string& title, const std::string& message, float seconds,
                                               int tag) {
      if (m_screens) m_screens->createPersonalisedTableShufflePopup(title, message, seconds, tag);
    };
  }
  // The network came back on the login screen: the installed UPI apps are listed and reported.
  if (!m_lifeCycleHooks.refreshInstalledUpiApps) m_lifeCycleHooks.refreshInstalledUpiApps = [this] {
    setInstalledUpiList();
    sendInstalledUpiAppsList();
  };
  // The OTP panel rebuilt after the background counts down from what is left.
  if (!m_lifeCycleHooks.recomputeOtpCountdown) {
    m_lifeCycleHooks.recomputeOtpCountdown = [this](engine::Node*) { otpBackgroundTime(); };
  }
  // The install tracker's orientation report and its install mark.
  if (!m_contentHooks.reportOrientation) {
    m_contentHooks.reportOrientation = [](int requestType, const std::string& orientation) {
      velmo::InstallTracker::getInstance()->notifyOrientation(
          static_cast<velmo::InstallTracker::RequestType>(requestType), orientation);
    };
  }
  // The configuration's web-view header colours are kept for the next page.
  if (!m_contentHooks.setWebviewHeaderInfo) {
    m_contentHooks.setWebviewHeaderInfo = [this](const std::string& r, const std::string& g, const std::string& b,
                                                 const std::string& a, const std::string& textColour) {
      setWebviewHeaderInfo({r, g, b, a, textColour});
    };
  }
  // The orientation schedule's switch: the table's orientation state is reset, then the screen turns.
  if (!m_contentHooks.switchOrientation) {
    m_contentHooks.switchOrientation = [this](const std::string& target) {
      resetVariableForGamePlay(false);
      toOrientation(true, true, target);
    };
  }
  if (!m_contentHooks.isInstallNotified) {
    m_contentHooks.isInstallNotified = [] { return velmo::InstallTracker::getInstance()->is_install_notified(); };
  }
  LoginHooks& login = m_loginHooks;
  if (!login.startMainScene) login.startMainScene = [this] { StartMainScene(); };
  if (!login.showLoginScene) login.showLoginScene = [this] { showLoginScene(); };
  if (!login.isLoginSceneShown) login.isLoginSceneShown = [this] { return getSignUp_SignIn_view() != nullptr; };
  if (!login.isTableSceneShown) login.isTableSceneShown = [this] { return getRummyGameScene() != nullptr; };
  if (!login.isLobbyShown) login.isLobbyShown = [this] { return getMainScene() != nullptr; };
  if (!login.removeMessageDialog) login.removeMessageDialog = [this] { removeMessageDialog(); };
  if (!m_pictureHooks.isLobbyRunning) m_pictureHooks.isLobbyRunning = [this] { return getMainScene() != nullptr; };
  if (!m_pictureHooks.removeMessageDialogForced) {
    m_pictureHooks.removeMessageDialogForced = [this] { removeMessageDialogForced(); };
  }
  if (!m_contentHooks.isMessageDialogShown) {
    m_contentHooks.isMessageDialogShown = [this] { return getMessageDialog() != nullptr; };
  }
  if (!m_contentHooks.showLoadingDialog) {
    m_contentHooks.showLoadingDialog = [this](const std::string& text) { showMessageDialog(text); };
  }
  if (!m_contentHooks.showPermissionDisclosure) {
    m_contentHooks.showPermissionDisclosure = [this] { showPermissionDisclosurePopup(); };
  }
  if (!m_contentHooks.scheduleAttPopup) {
    m_contentHooks.scheduleAttPopup = [this](const std::string& header, const std::string& message,
                                             const std::string& button) {
      scheduleOnceUnderKey("att_popup", 2.0f,
                           [this, header, message, button] { showAttPopUpWithDelay(0, header, message, button, false); });
    };
  }
  if (!m_contentHooks.showPopup) {
    m_contentHooks.showPopup = [this](const ContentPopup& popup, std::function<void(int)> onValue) {
      if (!m_screens) return;
      TwoButtonPopup dialog;
      dialog.title = popup.title;
      dialog.message = popup.message;
      dialog.firstButton = popup.firstButton;
      dialog.secondButton = popup.secondButton;
      dialog.cross = popup.cross;
      dialog.cancelable = popup.cancelable;
      dialog.tag = popup.tag;
      dialog.callback = std::move(onValue);
      m_screens->createAndShowPopUpDialog(dialog);
    };
  }
}

void RummyApplication::crcCheckForOrientation() {
  const appcore::OrientationChoice choice =
      appcore::crcCheckForOrientation(store()->getStringForKey(appcore::kUserOrientationKey));
  m_isAutomaticOrientation = choice.isAutomaticOrientation;
  if (choice.mustStore) {
    store()->setStringForKey(appcore::kUserOrientationKey, choice.orientation);
    store()->flush();
  }
  GameHelper::setOrientationValue(choice.orientation);
}

void RummyApplication::resetStoredFlagsAtLaunch() {
  engine::UserDefault* s = store();
  s->setBoolForKey("Setting layer open", false);
  s->setBoolForKey("common layer open", false);
  s->setStringForKey("OTP", "");
  s->setBoolForKey("VELMO_PASSWORD_EDITBOX_VISIBLE", false);
  s->setStringForKey("DISPLAY_POPUP_NAME", "");
  s->setStringForKey("DISPLAY_POPUP_CODE", "");
  s->setBoolForKey("DISPLAY_POPUP_CHECKBOX_ISSELECTED", false);
  s->setStringForKey("VELMO_USER_CURRENT_BGFG_NUMBER", "");
  s->flush();
  m_showingVideo = false;
  // The session's fields start empty: a fresh object holds no table, records or lists.
  setMyMoney("0");
  m_inBackground = false;
  m_networkChangedWhileAway = false;
  m_isRequestedForJoinTable = false;
  m_tournamentStarted = false;
}

void RummyApplication::setDesignResolutionByRatio() {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size frame = director->getFrameSize();
  const bool fixedWidth =
      appcore::designResolutionPolicyFor(frame.width, frame.height) == appcore::ResolutionPolicy::kFixedWidth;
  director->setDesignResolutionSize(appcore::kDesignWidth, appcore::kDesignHeight,
                                    fixedWidth ? engine::ResolutionPolicy::FIXED_WIDTH
                                               : engine::ResolutionPolicy::FIXED_HEIGHT);
}

void RummyApplication::loadSpriteSheets(bool reload) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  if (reload) engine::TextureCache::getInstance()->removeAllTextures();
  for (const char* sheet : kSpriteSheets) {
    // A sheet that is loaded already is not read again: forget it first, so
    // its texture comes back into the emptied texture cache.
    if (reload) frames->removeSpriteFramesFromFile(sheet);
    frames->addSpriteFramesWithFile(sheet);
  }
}

void RummyApplication::makeSession() {
  if (m_session) return;
  setAppPath(GameHelper::getAppPath());
  m_ownedSession = std::make_unique<CMainApp>();
  CMainApp::Config config;
  if (!m_builtInSettings.xmppHost.empty()) config.serverHost = m_builtInSettings.xmppHost;
  config.serverPort = m_builtInSettings.xmppPort;
  if (!m_builtInSettings.xmppDomain.empty()) config.xmppDomain = m_builtInSettings.xmppDomain;
  if (!m_builtInSettings.gameServiceDomain.empty()) config.gameServiceDomain = m_builtInSettings.gameServiceDomain;
  config.billingKey = m_builtInSettings.billingKey;
  m_ownedSession->SetConfig(config);
  m_ownedSession->SetListener(this);
  registerWithSession(m_ownedSession.get());
  m_ownedSession->StartApp();
}

void RummyApplication::sendLaunchEvents() {
  const bool firstLaunch = !store()->getBoolForKey(appcore::kAppInstalledKey, false);
  if (firstLaunch) store()->setBoolForKey(appcore::kAppInstalledKey, true);
  const std::string version = firstLaunch ? velmo::DeviceHelper::getAppVersion() : std::string();
  const int count = store()->getIntegerForKey(appcore::kLaunchCountKey, 0);
  const appcore::LaunchCountStep step = appcore::nextLaunchCount(count);
  if (step.store) store()->setIntegerForKey(appcore::kLaunchCountKey, step.newValue);
  for (const appcore::LaunchEvent& event : appcore::launchEvents(firstLaunch, version, count)) {
    if (event.kind == appcore::LaunchEvent::Kind::kConfigured) {
      logConfiguredEvent(event.name, event.parameters);
    } else {
      sendEventsToAppsFlyerAndSingular(event.name, event.parameters);
    }
  }
}

void RummyApplication::applyNotificationPreferences() {
  engine::UserDefault* s = store();
  CMainApp* session = m_session;
  if (s->getBoolForKey("AppConfigured", false)) {
    if (session) {
      session->m_pushEnabled = s->getBoolForKey("android_push", false);
      session->m_notificationActivityEnabled = s->getBoolForKey("player_notification_activity", false);
      session->m_chatActivityEnabled = s->getBoolForKey("player_chat_activity", false);
    }
    return;
  }
  for (const char* key : {"AppConfigured", "android_push", "player_notification_activity", "player_chat_activity"}) {
    s->setBoolForKey(key, true);
  }
  s->flush();
  if (session) {
    session->m_pushEnabled = true;
    session->m_notificationActivityEnabled = true;
    session->m_chatActivityEnabled = true;
  }
  GameSoundManager::getInstance()->updateApplicationSounds();
}

void RummyApplication::checkRefCountAndRelease(engine::Ref* object) {
  if (object && object->getReferenceCount() != 0) object->release();
}

bool RummyApplication::isgooglePlayStoreBuild() const {
  return appcore::isStoreBuildPackage(velmo::DeviceHelper::getInstance()->getPackageName());
}

void RummyApplication::setDeepLinkValue(const std::map<std::string, std::string>& values) {
  if (&values == &m_deepLinkValues) return;
  m_deepLinkValues = values;
}

void RummyApplication::rememberFocusAnswer(const std::string& answer) {
  LifeCycleArea& area = lifeCycle();
  std::lock_guard<std::mutex> guard(area.lock);
  area.focusAnswer = answer;
}

std::string RummyApplication::lastFocusAnswer() const {
  if (!m_lifeCycle) return std::string();
  std::lock_guard<std::mutex> guard(m_lifeCycle->lock);
  return m_lifeCycle->focusAnswer;
}

const std::vector<Zuver_Ediriz::GameMessageStruct*>* RummyApplication::getIncomingMessageList() const {
  return m_chatSqliteHelper ? m_chatSqliteHelper->getIncomingMessageList() : nullptr;
}
