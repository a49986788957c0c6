// The launch of the application object on the engine, with the desktop host,
// the real stores in a sandboxed writable folder and a real session object:
// the stored flags a start resets, the first-run and launch-count events in
// their order, the notification preferences and sound settings, the design
// resolution, the sprite sheets, the session made logged out, and the wiring
// of velmo and the host to the object.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Classes/app/LoginFace.h"
#include "Classes/app/TutorialFace.h"
#include "Classes/model/RummyGame.h"
#include "tests/Classes/app/LifeCycleTestSupport.h"
#include "tests/support/TestClocks.h"
#include "velmo/AppHooks.h"
#include "velmo/DeviceHelper.h"
#include "velmo/Log.h"
#include "velmo/LuaManager.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Scheduler.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace lifecycle_test {
namespace {

// The configured and attribution events, in sending order.
std::vector<std::string> analyticsOf(const LifeApp& app) {
  std::vector<std::string> found;
  for (const std::string& e : app.events) {
    if (e.rfind("configured ", 0) == 0 || e.rfind("attribution ", 0) == 0) found.push_back(e);
  }
  return found;
}

std::vector<std::string> orientationsHandedToHost() {
  std::vector<std::string> values;
  for (const host::HostCall& call : host::HostBridge::getInstance().callsTo(host::classes::kActivity, "setOrientation")) {
    values.push_back(call.args.empty() ? "" : call.args[0].asString());
  }
  return values;
}

class LaunchTest : public LifeCycleFixture {};

TEST_F(LaunchTest, TheFirstLaunchResetsTheStoredFlagsAndSendsTheFirstRunEventsInOrder) {
  store()->setBoolForKey("Setting layer open", true);
  store()->setBoolForKey("common layer open", true);
  store()->setStringForKey("OTP", "482913");
  store()->setBoolForKey("VELMO_PASSWORD_EDITBOX_VISIBLE", true);
  store()->setStringForKey("DISPLAY_POPUP_NAME", "Asha");
  store()->setStringForKey("DISPLAY_POPUP_CODE", "REF1");
  store()->setBoolForKey("DISPLAY_POPUP_CHECKBOX_ISSELECTED", true);
  store()->setStringForKey("VELMO_USER_CURRENT_BGFG_NUMBER", "3");
  store()->setStringForKey("userOrientation", "Portrait");
  launch();

  engine::UserDefault::getInstance()->reloadForTesting();  // what reached the file
  EXPECT_FALSE(store()->getBoolForKey("Setting layer open", true));
  EXPECT_FALSE(store()->getBoolForKey("common layer open", true));
  EXPECT_EQ(store()->getStringForKey("OTP"), "");
  EXPECT_FALSE(store()->getBoolForKey("VELMO_PASSWORD_EDITBOX_VISIBLE", true));
  EXPECT_EQ(store()->getStringForKey("DISPLAY_POPUP_NAME"), "");
  EXPECT_EQ(store()->getStringForKey("DISPLAY_POPUP_CODE"), "");
  EXPECT_FALSE(store()->getBoolForKey("DISPLAY_POPUP_CHECKBOX_ISSELECTED", true));
  EXPECT_EQ(store()->getStringForKey("VELMO_USER_CURRENT_BGFG_NUMBER"), "");
  // Not one of the three exact words: "portrait", stored before the first frame and handed to the host.
  EXPECT_EQ(store()->getStringForKey("userOrientation"), "portrait");
  EXPECT_FALSE(app->isAutomaticOrientation());
  EXPECT_EQ(orientationsHandedToHost(), std::vector<std::string>{"portrait"});

  const std::string version = velmo::DeviceHelper::getAppVersion();
  ASSERT_FALSE(version.empty());
  EXPECT_EQ(analyticsOf(*app), (std::vector<std::string>{
                                   "configured app_installed value=Yes",
                                   "attribution App Installed value=Yes",
                                   "attribution App Version value=" + version,
                                   "configured app_version value=" + version,
                                   "configured applaunch value=Yes",
                                   "attribution App Launched value=Yes",
                                   "attribution Total number of times app opened closed value=1",
                                   "configured total_number_of_times_app_opened_closed "
                                   "no_of_times_session_opened_or_closed_identifier=1",
                               }));
  EXPECT_TRUE(store()->getBoolForKey("App_Installed_Key", false));
  EXPECT_EQ(store()->getIntegerForKey("NoOfTimesAppOpenedClosedAppsflyerCountKey", 0), 1);
  // The SDKs in the launch's order: set-up first, attribution before the events, the social SDK after the splash.
  EXPECT_EQ(app->events.front(), "init analytics");
  EXPECT_LT(std::find(app->events.begin(), app->events.end(), "start attribution") - app->events.begin(),
            std::find(app->events.begin(), app->events.end(), "configured app_installed value=Yes") -
                app->events.begin());
  EXPECT_EQ(app->events[app->events.size() - 2], "social at launch");
  EXPECT_EQ(app->events.back(), "app open at login");
  EXPECT_EQ(app->getUiUnblockingVector(),
            (std::vector<std::string>{"Connecting to rummy tables...", "Switching table..."}));
}

TEST_F(LaunchTest, TheFirstLaunchGivesTheNotificationPreferencesAndSoundsTheirFirstValues) {
  launch();
  for (const char* key : {"AppConfigured", "android_push", "player_notification_activity", "player_chat_activity"}) {
    EXPECT_TRUE(store()->getBoolForKey(key, false)) << key;
  }
  CMainApp* session = app->getSession();
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->m_pushEnabled);
  EXPECT_TRUE(session->m_notificationActivityEnabled);
  EXPECT_TRUE(session->m_chatActivityEnabled);
  EXPECT_TRUE(store()->getBoolForKey("game_effects_sound", false));
  EXPECT_TRUE(store()->getBoolForKey("player_turn_notification_vibrate", false));
}

TEST_F(LaunchTest, LaterLaunchesCopyTheStoredPreferencesAndLeaveTheSoundsAlone) {
  store()->setBoolForKey("App_Installed_Key", true);
  store()->setBoolForKey("AppConfigured", true);
  store()->setBoolForKey("android_push", false);
  store()->setBoolForKey("player_notification_activity", true);
  store()->setBoolForKey("player_chat_activity", false);
  store()->setBoolForKey("game_effects_sound", false);
  launch();
  CMainApp* session = app->getSession();
  ASSERT_NE(session, nullptr);
  EXPECT_FALSE(session->m_pushEnabled);
  EXPECT_TRUE(session->m_notificationActivityEnabled);
  EXPECT_FALSE(session->m_chatActivityEnabled);
  EXPECT_FALSE(store()->getBoolForKey("android_push", true));
  EXPECT_FALSE(store()->getBoolForKey("game_effects_sound", true));
  EXPECT_FALSE(store()->getBoolForKey("player_turn_notification_vibrate", false));  // never written
}

TEST_F(LaunchTest, LaterLaunchesSendTheLaunchEventsAndTheMilestonesUpToTheHundredth) {
  struct Row {
    int storedCount;
    int countAfter;
    const char* milestone;  // nullptr: none
  };
  const Row rows[] = {
      {0, 1, "1"}, {4, 5, "5"}, {6, 7, nullptr}, {9, 10, "10"}, {49, 50, "50"}, {99, 100, "100"}, {100, 100, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.storedCount);
    restart();
    store()->setBoolForKey("App_Installed_Key", true);
    store()->setIntegerForKey("NoOfTimesAppOpenedClosedAppsflyerCountKey", row.storedCount);
    launch();
    std::vector<std::string> expected = {"configured applaunch value=Yes", "attribution App Launched value=Yes"};
    if (row.milestone) {
      expected.push_back(std::string("attribution Total number of times app opened closed value=") + row.milestone);
      expected.push_back(std::string("configured total_number_of_times_app_opened_closed "
                                     "no_of_times_session_opened_or_closed_identifier=") +
                         row.milestone);
    }
    EXPECT_EQ(analyticsOf(*app), expected);
    EXPECT_EQ(store()->getIntegerForKey("NoOfTimesAppOpenedClosedAppsflyerCountKey", 0), row.countAfter);
  }
}

TEST_F(LaunchTest, TheDesignResolutionFollowsTheFrameRatio) {
  struct Row {
    float width;
    float height;
    engine::ResolutionPolicy policy;
  };
  const Row rows[] = {
      {1920, 1080, engine::ResolutionPolicy::FIXED_HEIGHT},
      {1024, 768, engine::ResolutionPolicy::FIXED_WIDTH},
      {960, 640, engine::ResolutionPolicy::FIXED_HEIGHT},  // exactly 1.5
      {1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
    restart();
    engine::Director::getInstance()->setFrameSize(row.width, row.height);
    launch();
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getResolutionPolicy(), row.policy);
    EXPECT_EQ(director->getRequestedDesignResolutionSize().width, 960);
    EXPECT_EQ(director->getRequestedDesignResolutionSize().height, 640);
    EXPECT_NEAR(director->getAnimationInterval(), 1.0 / 60.0, 1e-6);
  }
}

TEST_F(LaunchTest, TheLaunchLeavesTheSplashRunningTheSheetsLoadedAndTheSessionLoggedOut) {
  launch();
  EXPECT_EQ(running(), Kind::kSplash);
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(sheet)) << sheet;
  }
  EXPECT_NE(frames->getSpriteFrameByName("Club_1.png"), nullptr);
  CMainApp* session = app->getSession();
  ASSERT_NE(session, nullptr);
  ASSERT_TRUE(CJabber::isJabberInitialised());
  EXPECT_TRUE(CJabber::getInstance()->IsLoggedOut());
  EXPECT_EQ(CJabber::getInstance()->GetThreadForTesting(), nullptr);
  EXPECT_EQ(session->GetPushListener(), app.get());
  // The app's path from the host, given to the object before the session read it.
  EXPECT_EQ(app->getAppPath(), folder_);
  EXPECT_EQ(session->GetClientSettings()->path, folder_);
  EXPECT_EQ(session->GetClientSettings()->resource, "Rummy");
}

TEST_F(LaunchTest, TheDeploymentsServersComeFromTheSettingsFile) {
  launch();
  const appcore::BuiltInSettings& settings = app->getBuiltInSettings();
  EXPECT_EQ(settings.xmppHost, "127.0.0.1");  // the test's file, not a default of the code
  EXPECT_EQ(settings.scriptServers, std::vector<std::string>{"scripts.rummy.test"});
  CMainApp* session = app->getSession();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->GetConfig().serverHost, settings.xmppHost);
  EXPECT_EQ(session->GetConfig().serverPort, settings.xmppPort);
  EXPECT_EQ(session->GetClientSettings()->host, settings.xmppDomain);
  EXPECT_EQ(session->GetClientSettings()->gameServiceDomain, settings.gameServiceDomain);
  EXPECT_EQ(app->getServerContentHosts().staticContentUrl, settings.staticContentUrl);
  EXPECT_EQ(app->getServerContentHosts().webUrl, settings.webUrl);
  ASSERT_FALSE(settings.scriptServers.empty());
  EXPECT_TRUE(velmo::LuaManager::getInstance()->isServerWhiteListed("https://" + settings.scriptServers.front() +
                                                                     "/lua_files/rules.lua"));
  EXPECT_FALSE(velmo::LuaManager::getInstance()->isServerWhiteListed("https://elsewhere.test/lua_files/rules.lua"));
}

TEST_F(LaunchTest, NoSecretOfTheSettingsReachesALogLine) {
  std::vector<std::string> lines;
  velmo::Log::setConsoleSinkForTesting(
      [&](int, const std::string& tag, const std::string& line) { lines.push_back(tag + " " + line); });
  velmo::Log* log = velmo::Log::getInstance();
  const uint32_t mask = log->getLogMask();
  log->setLogMask(0xff);  // every level
  launch();
  driver_->advance(3.0);
  log->setLogMask(mask);
  velmo::Log::setConsoleSinkForTesting(nullptr);
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    for (const char* secret : {"Test0123456789abcdefghijkl", "0123456789abcdef0123456789abcdef",
                               "QmlsbGluZ0tleUZvclRlc3Rz"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

TEST_F(LaunchTest, VelmoAndTheHostReachTheObjectThroughItsHooks) {
  launch();
  EXPECT_FALSE(velmo::AppHooks::call(&velmo::AppHooks::isApplicationRunningInBackground));
  app->setApplicationRunningInBackground(true);
  EXPECT_TRUE(velmo::AppHooks::call(&velmo::AppHooks::isApplicationRunningInBackground));
  app->setApplicationRunningInBackground(false);
  EXPECT_FALSE(velmo::AppHooks::call(&velmo::AppHooks::isGooglePlayStoreBuild));  // the desktop's package

  // A VPN report from a host thread reaches the object on the main thread.
  std::thread([] { host::native::networkMonitor::onnetworkChangeReceived("true"); }).join();
  EXPECT_TRUE(app->eventsOf("journey VPN").empty());
  driver_->tick();
  EXPECT_EQ(app->eventsOf("journey VPN"), std::vector<std::string>{"journey VPN_Connection_Detected"});

  // A deep-integration message becomes the pending deep link, on the main thread.
  std::thread([] { host::native::activity::deepIntegratedMessageRecieved({{"actionkey", "AK_PLAY_POOL"}}); }).join();
  driver_->tick();
  EXPECT_EQ(app->getDeepLinkValues(), (std::map<std::string, std::string>{{"actionkey", "AK_PLAY_POOL"}}));

  // The host asks for the orientation on its own thread: it gets the main thread's last answer.
  const std::string onMain = app->androidFocusChnaged();
  std::string fromHost;
  std::thread([&] { fromHost = host::native::activity::updateOrientation(); }).join();
  EXPECT_EQ(fromHost, onMain);
  EXPECT_EQ(onMain, "portrait");
}

TEST_F(LaunchTest, ATableRequestWithoutAReplyIsReleasedByThePeriodicCheck) {
  testing_support::TestClocks clocks(1000.0);
  app->holdStartingScene = true;  // the login screen would drop the table
  launch();
  auto info = std::make_unique<Zuver_Ediriz::TableInfoStruct>();
  info->table_jid = "table1@rummy.test";
  info->type = "Public";
  info->maxplayers = "6";
  app->setRummyGame(RummyGame::initWithTableInfoStruct(info.get(), app->tableServices()));
  // The session takes the request (a dropped one would not be waited for), and nothing answers it.
  CJabber::getInstance()->SetStateForTesting(CJabber::kStateOpen);
  app->getRummyGame()->dropCards();
  ASSERT_NE(app->getRummyGame()->getPendingKind(), 0);
  driver_->advance(2.0);  // the check runs, the reply is not late yet
  EXPECT_NE(app->getRummyGame()->getPendingKind(), 0);
  clocks.advance(RummyGame::kReplyTimeoutSeconds);
  driver_->advance(1.0);
  EXPECT_EQ(app->getRummyGame()->getPendingKind(), 0);
}

TEST_F(LaunchTest, TheObjectItselfTheDelegateTheRefCheckAndTheStoreBuild) {
  RummyApplication* before = RummyApplication::getDelegate();
  launch();
  EXPECT_EQ(RummyApplication::getDelegate(), before);
  EXPECT_EQ(RummyApplication::getDelegate(), app.get());

  app->checkRefCountAndRelease(nullptr);
  engine::Node* node = engine::Node::create();
  node->retain();  // one for the pool, one for the test
  app->checkRefCountAndRelease(node);
  EXPECT_EQ(node->getReferenceCount(), 1u);

  struct Row {
    const char* package;
    bool store;
  };
  const Row rows[] = {
      {"com.fennolix.quandrelopro", true},
      {"com.fennolix.quandrelopro.beta", false},  // longer than 25 characters
      {"com.fennolix.quandrelo", false},
      {"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.package);
    velmo::DeviceHelper::getInstance()->resetForTesting();  // the package name is cached
    desktop_->setAnswer(host::classes::kDeviceHelper, "getPackageName", host::Value(std::string(row.package)));
    EXPECT_EQ(app->isgooglePlayStoreBuild(), row.store);
  }
}

// The screens' faces are the one application object while it lives, and
// none once it is gone (a late screen callback then finds nothing to call).
TEST_F(LaunchTest, TheFacesAreTheObjectWhileItLives) {
  launch();
  RummyApplication* object = app.get();
  EXPECT_EQ(LoginFace::current(), static_cast<LoginFace*>(object));
  EXPECT_EQ(TutorialFace::current(), static_cast<TutorialFace*>(object));
  // One object behind both: a change made through one face is seen through the other.
  LoginFace::current()->setLayerState(appcore::kSubLayerNumberLogin);
  EXPECT_EQ(TutorialFace::current()->getLayerState(), appcore::kSubLayerNumberLogin);
  EXPECT_EQ(object->getLayerState(), appcore::kSubLayerNumberLogin);
  app.reset();
  EXPECT_EQ(LoginFace::current(), nullptr);
  EXPECT_EQ(TutorialFace::current(), nullptr);
}

TEST_F(LaunchTest, TheEndOfTheObjectClosesTheStoredMenusAndItsTimers) {
  launch();
  bool ran = false;
  app->scheduleOnceUnderKey("PopupWithDelay", 0.5f, [&] { ran = true; });
  store()->setBoolForKey("Setting layer open", true);
  store()->setBoolForKey("common layer open", true);
  app.reset();
  engine::UserDefault::getInstance()->reloadForTesting();
  EXPECT_FALSE(store()->getBoolForKey("Setting layer open", true));
  EXPECT_FALSE(store()->getBoolForKey("common layer open", true));
  // The splash's end and the periodic check find no object: nothing runs on a freed one.
  driver_->advance(5.0);
  EXPECT_EQ(RummyApplication::getDelegate(), nullptr);
  EXPECT_FALSE(ran);  // a deferred popup of the gone object never runs
}

}  // namespace
}  // namespace lifecycle_test
