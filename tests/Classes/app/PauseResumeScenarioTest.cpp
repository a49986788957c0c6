// Pause and resume of the launched application object on the engine, with
// the desktop host and the real session object, logged in over a scripted
// XMPP connection where the matrix needs a session: one ping on an ordinary
// resume, the logout after a network change while away, the table
// re-synchronised, the sprite sheets' textures back after the background, the
// lobby rebuilt with the join-pending loading text, the network alert only
// over a web view; network loss in the background; the VPN reports.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/Classes/app/LifeCycleTestSupport.h"
#include "tests/xmpp/support/JabberSessionHarness.h"
#include "velmo/BackgroundRunner.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/UserDefault.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace lifecycle_test {
namespace {

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

std::size_t hostCalls(const char* className, const char* method) {
  return host::HostBridge::getInstance().callsTo(className, method).size();
}

class PauseResumeScenarioTest : public LifeCycleFixture {
 protected:
  void SetUp() override {
    LifeCycleFixture::SetUp();
    app->holdStartingScene = true;
    launch();
    PictureHooks pictures;
    pictures.retryButtonDownload = [this] { screens.log.push_back("retry buttons"); };
    app->setPictureHooks(pictures);
  }

  CJabber* jabber() const { return CJabber::getInstance(); }
  void onXmpp(const std::function<void()>& f) { session_testing::RunOnXmppThread(jabber(), &runner_, f); }

  // The session object logs in over a scripted connection (me@localhost/Rummy).
  void logIn() {
    session_testing::UseScriptedConnection(jabber(), &socket_);
    buzz::XmppClientSettings* settings = app->getSession()->GetClientSettings();
    settings->host = "localhost";
    settings->user = "me";
    jabber()->LoginGuest("me", "secret");
    onXmpp([] {});
    onXmpp([this] { socket_->Open(); });
    onXmpp([this] { socket_->Receive(std::string(buzz::testing::kServerHeader) + buzz::testing::kFeatures); });
    onXmpp([] {});
    driver_->tick();
    ASSERT_EQ(jabber()->GetJabberState(), CJabber::kStateOpen);
  }
  // What the client wrote since the last call ("" once its thread is torn down).
  std::string written() {
    std::string out;
    if (jabber()->GetThreadForTesting()) onXmpp([&] { out = socket_->Take(); });
    return out;
  }
  // The XMPP thread's work reaches the main thread.
  // The logged-out handling tears the client's thread down: nothing is left to settle then.
  void settleSession() {
    for (int i = 0; i < 2; ++i) {
      if (jabber()->GetThreadForTesting()) onXmpp([] {});
    }
    driver_->tick();
  }
  void setNetwork(bool up) {
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(up));
  }
  // The host reports the network while the engine loop is paused; its
  // background handler then runs the main thread's queue.
  void reportNetworkInBackground(bool up) {
    setNetwork(up);
    velmo::DeviceHelper::getInstance()->OnNetworkReachabilityChange(up);
    velmo::BackgroundRunner::HandlerCallback();
  }
  static bool cardsTextureCached() {
    return engine::TextureCache::getInstance()->getTextureForKey("cards.png") != nullptr;
  }
  LoadingDialogStub* loadingDialog() const { return dynamic_cast<LoadingDialogStub*>(app->getMessageDialog()); }

  session_testing::FunctionRunner runner_;
  buzz::testing::FakeXmppSocket* socket_ = nullptr;  // owned by the kit client
};

TEST_F(PauseResumeScenarioTest, AnOrdinaryResumeOnTheLobbyPingsOnceReloadsTexturesAndRebuildsTheLobby) {
  logIn();
  app->StartMainScene();
  driver_->tick();
  ASSERT_EQ(running(), Kind::kLobby);
  written();
  app->setIsRequestedForJoinTable(true);

  app->applicationDidEnterBackground();
  engine::Director* director = engine::Director::getInstance();
  EXPECT_TRUE(app->IsApplicationRunningInBackground());
  EXPECT_TRUE(director->isPaused());
  EXPECT_FALSE(director->isAnimating());
  EXPECT_EQ(app->eventsOf("journey"), std::vector<std::string>{"journey App_Background"});
  EXPECT_EQ(app->events.back(), "social inactive");
  EXPECT_EQ(jabber()->GetJabberState(), CJabber::kStateOpen);  // the session stays open
  engine::TextureCache::getInstance()->removeAllTextures();  // the GL context went with the background

  app->applicationWillEnterForeground();
  EXPECT_FALSE(app->IsApplicationRunningInBackground());
  EXPECT_FALSE(director->isPaused());
  EXPECT_TRUE(director->isAnimating());
  EXPECT_EQ(app->eventsOf("journey"), (std::vector<std::string>{"journey App_Background", "journey App_Foreground"}));
  EXPECT_EQ(countOf(written(), "pingx"), 1u);
  EXPECT_TRUE(cardsTextureCached());
  EXPECT_TRUE(app->isRetryButtonDownloadNeeded());  // no lobby buttons yet
  EXPECT_EQ(screens.made(Kind::kLobby), 2);
  EXPECT_EQ(std::count(screens.log.begin(), screens.log.end(), "retry buttons"), 1);

  // The new lobby is entered: the join still waits, so its loading text shows.
  driver_->tick();
  ASSERT_EQ(running(), Kind::kLobby);
  ASSERT_NE(loadingDialog(), nullptr);
  EXPECT_EQ(loadingDialog()->text, "Connecting to rummy tables...");
  EXPECT_FALSE(app->isNetworkChangedWhileAway());
}

TEST_F(PauseResumeScenarioTest, ANetworkChangeWhileAwayOnTheTableLogsOutAndResynchronisesTheTable) {
  logIn();
  runScreen(Kind::kTableScene, &screens.log);
  driver_->tick();
  const std::size_t softKeys = hostCalls(host::classes::kActivity, "hideSoftBar");
  app->applicationDidEnterBackground();
  EXPECT_EQ(screens.log.back(), "table paused");
  EXPECT_EQ(hostCalls(host::classes::kActivity, "hideSoftBar"), softKeys);  // no table layer yet

  reportNetworkInBackground(true);  // Wi-Fi to mobile data
  EXPECT_TRUE(app->isNetworkChangedWhileAway());
  EXPECT_EQ(jabber()->GetJabberState(), CJabber::kStateOpen);

  app->applicationWillEnterForeground();
  settleSession();
  EXPECT_TRUE(jabber()->IsLoggedOut());
  EXPECT_EQ(countOf(written(), "pingx"), 0u);
  EXPECT_EQ(app->eventsOf("sync table"), std::vector<std::string>{"sync table ''"});
  EXPECT_TRUE(app->isTableReshowPending());
  EXPECT_FALSE(app->isNetworkChangedWhileAway());
  EXPECT_EQ(screens.made(Kind::kLobby), 0);
}

TEST_F(PauseResumeScenarioTest, ANetworkLossInTheBackgroundIsOnlyRememberedUntilTheResume) {
  logIn();
  app->StartMainScene();
  driver_->tick();
  app->applicationDidEnterBackground();
  reportNetworkInBackground(false);
  settleSession();
  EXPECT_TRUE(app->isNetworkChangedWhileAway());
  EXPECT_EQ(jabber()->GetJabberState(), CJabber::kStateOpen);  // no logout in the background

  engine::TextureCache::getInstance()->removeAllTextures();
  app->applicationWillEnterForeground();
  settleSession();
  // Offline: the sheets come back, the network handler logs the session out.
  EXPECT_TRUE(jabber()->IsLoggedOut());
  EXPECT_TRUE(cardsTextureCached());
  EXPECT_FALSE(app->isNetworkChangedWhileAway());
  EXPECT_EQ(hostCalls(host::classes::kActivity, "showAlertDialog"), 0u);  // no web view: no alert
  EXPECT_EQ(screens.made(Kind::kLobby), 2);
}

TEST_F(PauseResumeScenarioTest, AnOfflineResumeOverAWebViewShowsTheNetworkAlertOnceAndKeepsTheLobby) {
  ScreenStub* lobby = runScreen(Kind::kLobby, &screens.log);
  driver_->tick();
  lobby->addChild(engine::Node::create(), 10, 9999999);
  app->applicationDidEnterBackground();
  setNetwork(false);
  app->applicationWillEnterForeground();
  const auto alerts = host::HostBridge::getInstance().callsTo(host::classes::kActivity, "showAlertDialog");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].args[0].asString(), "Network Issue");
  EXPECT_EQ(alerts[0].args[1].asString(), "Check your phone network");
  EXPECT_EQ(screens.made(Kind::kLobby), 0);
  // The lost session's handling decides what follows (no user name: the login screen); the lobby is not rebuilt.
  driver_->tick();
  EXPECT_EQ(screens.made(Kind::kLobby), 0);
  EXPECT_NE(app->getSceneLayer(), nullptr);
}

TEST_F(PauseResumeScenarioTest, ANetworkReturnOnTheLobbyWithoutAStoredUserLogsTheGuestOutAndEndsTheResumeShort) {
  runScreen(Kind::kLobby, &screens.log);
  driver_->tick();
  app->applicationDidEnterBackground();
  engine::TextureCache::getInstance()->removeAllTextures();
  app->applicationWillEnterForeground();
  EXPECT_EQ(app->getLoginSceneSection(), 1);  // the logout ran
  EXPECT_TRUE(cardsTextureCached());
  EXPECT_EQ(screens.made(Kind::kLobby), 0);  // no rebuild after a logout
  EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

TEST_F(PauseResumeScenarioTest, TheLoginScreenKeepsItsCountdownTimeAndRecomputesItAfterTheResume) {
  ScreenStub* login = runScreen(Kind::kLogin, &screens.log);
  driver_->tick();
  login->countdown = "45";
  app->showMessageDialog("Processing...");
  ASSERT_NE(loadingDialog(), nullptr);
  const auto secondsOfDay = [] {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return appcore::secondsOfDay(local.tm_hour, local.tm_min, local.tm_sec);
  };
  const int before = secondsOfDay();
  app->applicationDidEnterBackground();
  const int after = secondsOfDay();
  engine::UserDefault::getInstance()->reloadForTesting();  // flushed to the file
  const int stored = store()->getIntegerForKey("time_from_background", -1);
  if (after >= before) {
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, after);
  }
  app->applicationWillEnterForeground();
  // The countdown shown was corrected at once: a rebuild does not correct it again.
  EXPECT_FALSE(app->isOtpTimerResyncPending());
  EXPECT_EQ(loadingDialog(), nullptr);
}

TEST_F(PauseResumeScenarioTest, AfterAFacebookPressTheLoginScreensLoadingDialogStays) {
  runScreen(Kind::kLogin, &screens.log);
  driver_->tick();
  app->showMessageDialog("Processing...");
  app->setFbBtnPressedfromLoginScene(true);
  app->applicationDidEnterBackground();
  app->applicationWillEnterForeground();
  EXPECT_TRUE(app->isOtpTimerResyncPending());
  EXPECT_NE(loadingDialog(), nullptr);
  // No time is kept without a countdown.
  EXPECT_EQ(store()->getIntegerForKey("time_from_background", -1), -1);
}

TEST_F(PauseResumeScenarioTest, TheTutorialTableResumesItself) {
  runScreen(Kind::kTutorialTableScene, &screens.log);
  driver_->tick();
  app->applicationDidEnterBackground();
  EXPECT_NE(screens.log.back(), "tutorial table paused");
  app->applicationWillEnterForeground();
  EXPECT_EQ(screens.log.back(), "tutorial table resumed");
}

TEST_F(PauseResumeScenarioTest, AResumeWithoutAPauseOnlyTakesCareOfTheWaitingDownload) {
  app->setPendingDepositValue("500");
  app->setApkDownloadPending(true);
  int downloads = 0;
  LifeCycleHooks hooks;
  hooks.startDownloadApk = [&] { ++downloads; };
  app->setLifeCycleHooks(hooks);
  const std::size_t events = app->events.size();
  app->applicationWillEnterForeground();
  EXPECT_EQ(app->getPendingDepositValue(), "");
  EXPECT_FALSE(app->isApkDownloadPending());
  EXPECT_EQ(app->events.size(), events);  // no "App_Foreground", nothing else
  driver_->advance(0.9);
  EXPECT_EQ(downloads, 0);
  driver_->advance(0.2);
  EXPECT_EQ(downloads, 1);
  driver_->advance(2.0);
  EXPECT_EQ(downloads, 1);
}

TEST_F(PauseResumeScenarioTest, OnlyAChangeOfTheVpnStateIsReported) {
  struct Row {
    const char* report;  // as the host sends it
    const char* event;   // nullptr: none
  };
  const Row rows[] = {
      {"false", nullptr},
      {"true", "journey VPN_Connection_Detected"},
      {"true", nullptr},
      {"TRUE", "journey VPN_Disconnection_Detected"},  // only "true" is a VPN
      {"false", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.report);
    const std::size_t before = app->eventsOf("journey VPN").size();
    std::thread([&] { host::native::networkMonitor::onnetworkChangeReceived(row.report); }).join();
    driver_->tick();
    const std::vector<std::string> now = app->eventsOf("journey VPN");
    if (row.event) {
      ASSERT_EQ(now.size(), before + 1);
      EXPECT_EQ(now.back(), row.event);
    } else {
      EXPECT_EQ(now.size(), before);
    }
  }
  EXPECT_FALSE(app->isVpnConnected());
}

TEST_F(PauseResumeScenarioTest, TheNetworkHandlerInTheForeground) {
  struct Row {
    Kind screen;
    bool available;
    bool webView;
    const char* storedUser;
    bool result;
    bool alert;
  };
  const Row rows[] = {
      {Kind::kLobby, false, false, "123", false, false},
      {Kind::kLobby, false, true, "123", false, true},
      {Kind::kTableScene, false, false, "123", false, false},
      {Kind::kLobby, true, false, "", true, false},     // logged out (no stored user)
      {Kind::kLobby, true, false, "123", true, false},  // a new login
      {Kind::kLogin, true, false, "", false, false},
  };
  setNetwork(false);  // the session's own login only waits for the network
  for (const Row& row : rows) {
    SCOPED_TRACE(kindName(row.screen) + (row.available ? " up" : " down") + (row.webView ? " web view" : ""));
    ScreenStub* layer = runScreen(row.screen, &screens.log);
    driver_->tick();
    if (row.webView) layer->addChild(engine::Node::create(), 10, 9999999);
    store()->setStringForKey("", row.storedUser);
    const std::size_t alerts = hostCalls(host::classes::kActivity, "showAlertDialog");
    EXPECT_EQ(app->onNetworkConnectivityChanged(row.available), row.result);
    EXPECT_EQ(hostCalls(host::classes::kActivity, "showAlertDialog"), alerts + (row.alert ? 1 : 0));
  }
}

}  // namespace
}  // namespace lifecycle_test
