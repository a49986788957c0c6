// The application object's analytics against a real HTTPS server and the
// desktop plug-ins: user-journey form posts, the app-open and first
// push-token events, the referral code taken once, the attribution session
// and events, configured events routed through the application, the
// launch's social steps, Facebook friends into the friend store, and install
// tracking from the session object's creation to the host's notifier.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "tests/Classes/support/TableRecordingApplication.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "tests/velmo/VelmoNetTestHelpers.h"
#include "velmo/AnalyticsHandler.h"
#include "velmo/AnalyticsManager.h"
#include "velmo/FacebookHandler.h"
#include "velmo/InstallTracker.h"
#include "velmo/MD5.h"
#include "velmo/PushNotificationHelper.h"
#include "velmo/SingularHandler.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "xmpp/session/CMainApp.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/plugin/DesktopAttribution.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/FacebookAgent.h"
#include "engine/plugin/PluginManager.h"
#include "host/HostClasses.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

using Params = std::map<std::string, std::string>;

// Goes into the settings file written by SetUp and into the digest expected of the token field, so
// both sides of that check follow one constant.
constexpr const char* kEventPrefix = "Qv7kLm2xRt9w";

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// Records the game-server events instead of queueing them for the XMPP thread.
class AnalyticsApplication : public RummyApplication {
 public:
  // Joins name and value with one space, so an expected entry reads "first_purchase {...}". An
  // override hides the base class's overloads of the same name; the using declaration below makes
  // them callable again.
  void LogEventToServer(const std::string& name, const std::string& value) override {
    serverEvents.push_back(name + " " + value);
  }
  // Lets a test choose what the form's sess_id field carries; it is empty until a test sets it.
  std::string journeySessionId() const override { return sessionId; }
  using RummyApplication::LogEventToServer;
  std::vector<std::string> serverEvents;
  std::string sessionId;
};

// Answers the session's network check with no, whatever the host reports, so a test can make a
// session object without a connection.
class OfflineSession : public CMainApp {
 protected:
  bool IsNetworkAvailable() override { return false; }
};

// One HTTPS peer serves the whole suite, while the application, the adapters and the HTTP client
// are set up anew for each test. Posts go out asynchronously, so a test has to pump or tick the
// driver before it looks at their results.
class AnalyticsTest : public velmo_host_test::HostFixture {
 protected:
  static void SetUpTestSuite() {
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) + "/tests/velmo/fixtures/analytics-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }

  void SetUp() override {
    HostFixture::SetUp();
    // A fatal failure here ends SetUp, and the test body is then not run; TearDown still is, so it
    // has to cope with an application that was never made.
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    // The peer outlives the single test, so posts from earlier tests are passed over here;
    // otherwise a check for exactly one record would count them too.
    peer_->skipExistingRecords();
    // TearDown destroys the client, so the peer's CA file has to be given to the new one in each
    // test, before the first request.
    engine::network::HttpClient::getInstance()->setSSLVerification(peer_->caFile());
    resetAdapters();
    const std::string settings = folder_ + "settings.ini";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the application is pointed at it. Both hosts lead to the same peer.
    std::ofstream(settings) << "[attribution]\napi_key = KEY14CHARSXXYY\nsecret = 0123456789abcdef0123456789abcdef\n"
                            << "[tracking]\nhost = " << peer_->httpsUrl() << "\nevent_token_prefix = " << kEventPrefix
                            << "\nguest_token_prefix = Gq4Zp\n[analytics]\nhost = " << peer_->httpsUrl() << "\n";
    app = std::make_unique<AnalyticsApplication>();
    app->useAnalyticsSettingsFile(settings);
  }
  void TearDown() override {
    // The application goes before the session. A test that stops at a fatal assertion skips its
    // own registerWithSession(nullptr), and in this order the application is not left holding a
    // pointer to a destroyed session.
    app.reset();
    session.reset();
    resetAdapters();
    engine::network::HttpClient::destroyInstance();
    HostFixture::TearDown();
  }
  // These objects live as long as the process. Clearing them both before and after a test keeps
  // state from leaking in from an earlier suite or out to a later one.
  static void resetAdapters() {
    FacebookHandler::destroyInstanceForTesting();
    velmo::SingularHandler::destruct();
    velmo::AnalyticsManager::resetForTesting();
    velmo::AnalyticsHandler::destroyInstanceForTesting();
    velmo::InstallTracker::resetForTesting();
    plugin::PluginManager::getInstance()->resetForTesting();
    plugin::FacebookAgent::getInstance()->resetForTesting();
  }

  plugin::DesktopFacebook* facebook() {
    FacebookHandler::getInstance();
    // The tests rely on loadPlugin giving the same object the handler uses, so that codes set here
    // are seen by it and its calls are seen here. The cast yields null for a plug-in of another
    // type, and callers do not check for that.
    return dynamic_cast<plugin::DesktopFacebook*>(plugin::PluginManager::getInstance()->loadPlugin("UserFacebook"));
  }
  plugin::DesktopAttribution* attribution() {
    velmo::SingularHandler::getInstance();
    return dynamic_cast<plugin::DesktopAttribution*>(
        plugin::PluginManager::getInstance()->loadPlugin("PluginSingular"));
  }
  // The journey events received so far, as their decoded forms.
  std::vector<std::map<std::string, std::string>> journeyEvents() const {
    std::vector<std::map<std::string, std::string>> out;
    for (const auto& record : peer_->records("/qndlo_events.php")) out.push_back(record.form);
    return out;
  }
  // Sends a marker event and waits until it and `expected` other posts have
  // arrived (transfers run side by side, so the marker may overtake them);
  // the others' names, sorted.
  std::vector<std::string> journeyNamesAfterAllSent(std::size_t expected = 0) {
    app->sendUserJourneyEvent("Marker");
    // With `expected` 2 the wait needs three records, the marker among them. The check is EXPECT
    // because ASSERT cannot be used in a function that returns a value; after a time-out the names
    // received so far are still returned.
    EXPECT_TRUE(velmo_net_test::pumpUntil(*driver_, [this, expected] {
      const auto all = journeyEvents();
      return all.size() >= expected + 1 &&
             std::any_of(all.begin(), all.end(), [](const auto& f) { return f.at("event_name") == "Marker"; });
    }));
    std::vector<std::string> names;
    for (const auto& form : journeyEvents()) {
      if (form.at("event_name") != "Marker") names.push_back(form.at("event_name"));
    }
    // Arrival order is not fixed, so the names are sorted, and the lists they are compared with
    // must be in sorted order too.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The value of the post named `name` ("" when none came).
  std::string journeyValueOf(const std::string& name) const {
    // The first match wins. A post that came with an empty value gives the same result as no post
    // at all.
    for (const auto& form : journeyEvents()) {
      if (form.at("event_name") == name) return form.at("event_value");
    }
    return "";
  }

  static velmo_test::HttpPeer* peer_;
  std::unique_ptr<AnalyticsApplication> app;
  std::unique_ptr<CMainApp> session;
};

velmo_test::HttpPeer* AnalyticsTest::peer_ = nullptr;

TEST_F(AnalyticsTest, AUserJourneyEventIsOneFormPostOfTheDevicesFacts) {
  store()->setStringForKey("", "v-5");
  // The ampersand separates fields in a form body. Sent unescaped it would cut the id short and
  // add a field named "x", which the size check and the sess_id check below would both catch.
  app->sessionId = "SESSION-SECRET&x";
  app->sendUserJourneyEvent("Apply_Valid_ Referral_Code");
  ASSERT_TRUE(velmo_net_test::pumpUntil(*driver_, [this] { return !journeyEvents().empty(); }));
  const auto records = peer_->records("/qndlo_events.php");
  // Fatal, because the lines below index the first record.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].method, "POST");
  const auto& form = records[0].form;
  velmo::DeviceHelper* device = velmo::DeviceHelper::getInstance();
  // Nine is the number of fields checked one by one below, so an additional field fails here even
  // though no other line names it.
  EXPECT_EQ(form.size(), 9u);
  EXPECT_EQ(form.at("device_id"), device->getAndroidId());
  EXPECT_EQ(form.at("event_name"), "Apply_Valid_ Referral_Code");
  EXPECT_EQ(form.at("user_id"), "v-5");
  EXPECT_TRUE(std::regex_match(form.at("event_time"), std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d")));
  EXPECT_EQ(form.at("build"), velmo::DeviceHelper::getAppVersion() + "##android##" + GameHelper::getSystemVersion());
  // The one-argument call still sends the field, with nothing in it; at() would throw if it were
  // left out.
  EXPECT_EQ(form.at("event_value"), "");
  EXPECT_EQ(form.at("sess_id"), "SESSION-SECRET&x");
  // The token is the MD5 of the configured prefix, the device id and the literal "events", joined
  // without separators.
  EXPECT_EQ(form.at("token"), velmo::md5(kEventPrefix + device->getAndroidId() + "events"));
  EXPECT_EQ(form.at("p_n"), device->getPackageName());
}

TEST_F(AnalyticsTest, WithoutNetworkNoEventIsSent) {
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
  app->sendUserJourneyEvent("App_Background");
  // The network has to be back before the marker is sent, or the marker would be dropped as well
  // and the wait would time out.
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
  EXPECT_TRUE(journeyNamesAfterAllSent().empty());
}

TEST_F(AnalyticsTest, TheSessionIdNeverReachesALogLine) {
  std::vector<std::string> lines;
  // The sink holds a reference to the local `lines`, so it must be removed before this function
  // returns. The helper called below has no fatal assertion that could skip that.
  velmo::Log::setConsoleSinkForTesting([&lines](int, const std::string& tag, const std::string& line) {
    lines.push_back(tag + " " + line);
  });
  // The log object is shared by the process, so its mask is saved here and put back after all bits
  // have been opened for the check.
  const uint32_t mask = velmo::Log::getInstance()->getLogMask();
  velmo::Log::getInstance()->setLogMask(0xffffffffu);
  app->sessionId = "SESSION-SECRET-77";
  // The marker post carries the session id as sess_id, so the id does pass through the sending
  // code while the log is being captured.
  journeyNamesAfterAllSent();
  velmo::Log::getInstance()->setLogMask(mask);
  velmo::Log::setConsoleSinkForTesting(nullptr);
  // With no lines captured the loop below would pass without having checked anything.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_EQ(line.find("SESSION-SECRET-77"), std::string::npos) << line;
}

TEST_F(AnalyticsTest, TheAppOpenEventAndTheFirstPushTokenAreSentOnlyWhenLoggedOutWithAnExpiredLogin) {
  // Each of the last two rows breaks one condition: the second has a login that has not yet
  // expired, the third a stored user id. Neither may send anything.
  const struct {
    const char* userId;
    const char* expiry;
    std::vector<std::string> sent;
  } cases[] = {{"", "", {"New_UI_Push_Token", "New_UI_QD_App_Open"}},
               {"", "4000000000", {}},
               {"v-5", "1", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.userId + std::string("/") + c.expiry);
    // The peer still holds the previous row's posts, which would otherwise be counted in this one.
    peer_->skipExistingRecords();
    store()->setStringForKey("", c.userId);
    store()->setStringForKey("0", c.expiry);
    // A new application per row forgets the push token kept by the last one. The stored values are
    // written first, so they are in place from its construction on.
    app = std::make_unique<AnalyticsApplication>();
    app->useAnalyticsSettingsFile(folder_ + "settings.ini");
    app->sendEventOnappOpenAtLogin();
    velmo::PushNotificationHelper::getInstance()->OnPushTokenReceived("push-token-1");
    driver_->tick();
    // A second, different token shows that only the first is posted and kept: the names hold one
    // push event, and the copy stays "push-token-1".
    velmo::PushNotificationHelper::getInstance()->OnPushTokenReceived("push-token-2");
    driver_->tick();
    const std::vector<std::string> names = journeyNamesAfterAllSent(c.sent.size());
    EXPECT_EQ(names, c.sent);
    if (names.size() == 2) {
      EXPECT_EQ(journeyValueOf("New_UI_Push_Token"), "push-token-1");
    }
    EXPECT_EQ(app->getPushTokenCopy(), c.sent.empty() ? "" : "push-token-1");
  }
}

TEST_F(AnalyticsTest, TheReferralCodeIsTakenOnce) {
  facebook()->setReferralCode("REF-1");
  app->requestReferralCodeAtLaunch();
  // The plug-in's answer comes with the next tick, so nothing may be stored yet.
  EXPECT_EQ(store()->getStringForKey("ReferralCodeKey"), "");
  driver_->tick();
  EXPECT_EQ(store()->getStringForKey("ReferralCodeKey"), "REF-1");
  EXPECT_TRUE(store()->getBoolForKey("isfbreferdone"));
  facebook()->setReferralCode("REF-2");
  // The second launch finds a different code waiting, yet the stored one has to stay "REF-1".
  app->requestReferralCodeAtLaunch();
  driver_->tick();
  EXPECT_EQ(store()->getStringForKey("ReferralCodeKey"), "REF-1");
}

TEST_F(AnalyticsTest, TheAttributionSessionAndEventsReachThePlugin) {
  app->startAttributionAtLaunch();
  app->sendEventsToAppsFlyerAndSingular("App Launched", {{"value", "Yes"}});
  const auto init = attribution()->callsForTesting("init");
  ASSERT_EQ(init.size(), 1u);
  // The parameters are positional: the key and the secret from the settings file, then the device
  // id.
  EXPECT_EQ(init[0].params[0].getStringValue(), "KEY14CHARSXXYY");
  EXPECT_EQ(init[0].params[1].getStringValue(), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(init[0].params[2].getStringValue(), velmo::DeviceHelper::getInstance()->getAndroidId());
  ASSERT_EQ(attribution()->events().size(), 1u);
  EXPECT_EQ(attribution()->events()[0].name, "App Launched");
  EXPECT_EQ(attribution()->events()[0].params, (plugin::StringMap{{"value", "Yes"}}));
}

TEST_F(AnalyticsTest, ConfiguredEventsReachTheAttributionServiceAndTheServerThroughTheApplication) {
  app->initAnalyticsAtLaunch();
  velmo::AnalyticsManager* manager = velmo::AnalyticsManager::getInstance();
  EXPECT_NE(manager->routesOf("applaunch"), nullptr);  // the shipped configuration
  // One event key leads to two destinations, each with its own event name and parameters. A
  // configured value that names a caller's parameter is replaced by it, so "value" becomes "Yes";
  // "99" matches none and is sent as it stands.
  ASSERT_TRUE(manager->xmlParsing(
      "<query><event><event_key>first_purchase</event_key>"
      "<sdk><sdkname>appsflyer</sdkname><event_name>First Purchase Made</event_name>"
      "<param><key>value</key><value>value</value></param></sdk>"
      "<sdk><sdkname>server</sdkname><event_name>first_purchase</event_name>"
      "<param><key>value</key><value>value</value></param><param><key>amount</key><value>99</value></param></sdk>"
      "</event></query>"));
  app->logConfiguredEvent("first_purchase", {{"value", "Yes"}});
  ASSERT_EQ(attribution()->events().size(), 1u);
  EXPECT_EQ(attribution()->events()[0].name, "First Purchase Made");
  EXPECT_EQ(attribution()->events()[0].params, (plugin::StringMap{{"value", "Yes"}}));
  // The server gets its parameters as one JSON text, with "amount" ahead of "value" although the
  // configuration lists them the other way round.
  EXPECT_EQ(app->serverEvents, std::vector<std::string>{"first_purchase {\"amount\":\"99\",\"value\":\"Yes\"}"});
}

TEST_F(AnalyticsTest, TheLaunchActivatesTheSocialSdkWithTheStoredUserId) {
  const struct {
    const char* userId;
    std::vector<std::string> calls;
  } cases[] = {{"v-5", {"activateApp", "setExtId v-5"}}, {"", {"activateApp"}}};
  for (const auto& c : cases) {
    // Each row expects the calls of a single launch, so the handler is dropped to start the next
    // row with a fresh record.
    FacebookHandler::destroyInstanceForTesting();
    store()->setStringForKey("", c.userId);
    app->activateSocialAtLaunch();
    std::vector<std::string> calls;
    for (const auto& call : facebook()->callsForTesting()) {
      // Other calls to the plug-in are passed over, so the expected lists cover just these two
      // operations and their order.
      if (call.operation == "activateApp") calls.push_back(call.operation);
      if (call.operation == "setExtId") calls.push_back(call.operation + " " + call.params[0].getStringValue());
    }
    EXPECT_EQ(calls, c.calls) << c.userId;
  }
}

TEST_F(AnalyticsTest, InvitableFacebookFriendsJoinTheFriendStoreAsContactsWhoDoNotPlay) {
  session = std::make_unique<OfflineSession>();
  app->registerWithSession(session.get());
  // The answer is queued before the fetch that uses it up. The second friend has no picture, which
  // must give an empty image link and not drop the friend.
  plugin::FacebookAgent::getInstance()->queueGraphResponse(
      "/me/invitable_friends",
      "{\"data\":[{\"id\":\"11\",\"name\":\"Asha\",\"picture\":{\"data\":{\"url\":\"https://pics/11.png\"}}},"
      "{\"id\":\"12\",\"name\":\"Ravi\"}]}");
  app->fetchInvitableFacebookFriends("stored-token");
  driver_->tick();
  const CFriend* asha = session->GetFriendStore()->GetFriend("11");
  ASSERT_NE(asha, nullptr);
  EXPECT_EQ(asha->GetFriendName(), "Asha");
  EXPECT_EQ(asha->status(), "offline");
  EXPECT_FALSE(asha->isGameFriend());
  EXPECT_EQ(asha->getImageLink(), "https://pics/11.png");
  ASSERT_NE(session->GetFriendStore()->GetFriend("12"), nullptr);
  EXPECT_EQ(session->GetFriendStore()->GetFriend("12")->getImageLink(), "");
  // The session is lent to the application as a plain pointer, so it is taken back before the
  // fixture destroys the session.
  app->registerWithSession(nullptr);
}

// The first package is tracked without any disclosure; the second is tracked only once the
// disclosure has been accepted, hence its two rows.
TEST_F(AnalyticsTest, InstallTrackingRunsOffTheStoreBuildAndOnItOnlyAfterTheDisclosure) {
  const struct {
    const char* package;
    bool accepted;
    bool tracked;
  } cases[] = {{"com.velmo.quandrelo", false, true},
               {"com.fennolix.quandrelopro", false, false},
               {"com.fennolix.quandrelopro", true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.package + std::string(c.accepted ? " accepted" : ""));
    velmo::DeviceHelper::getInstance()->resetForTesting();  // the package name is cached
    desktop_->setAnswer(host::classes::kDeviceHelper, "getPackageName", host::Value(std::string(c.package)));
    store()->setBoolForKey("ProminentDisclouserAccepted", c.accepted);
    EXPECT_EQ(app->doWeNeedInstallTrack(), c.tracked);
    // The session object asks when it is made; the client reports the install.
    app->installAnalyticsHooks();
    // The desktop keeps its calls from row to row, so the count is taken beforehand and only the
    // difference is checked: one more call when tracked, none otherwise.
    const std::size_t before = desktop_->calls(host::classes::kInstallReferrer, "notifyInstall").size();
    // Assigning straight away would build the new session while the old one was still alive; the
    // reset makes sure the old one is gone first.
    session.reset();
    session = std::make_unique<OfflineSession>();
    EXPECT_EQ(session->GetClientSettings()->installTrack, c.tracked);
    driver_->tick();
    EXPECT_EQ(desktop_->calls(host::classes::kInstallReferrer, "notifyInstall").size() - before,
              c.tracked ? 1u : 0u);
  }
}

TEST_F(AnalyticsTest, TheInstallTimerCancelsItself) {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  // The timer repeats every second and is found by its target and key together, so notifyInstall
  // has to use this same pair to cancel it.
  scheduler->schedule([this](float dt) { app->notifyInstall(dt); }, app.get(), 1.0f, false, "notifyInstall");
  // 1.5 s lies past the first firing at 1.0 s and short of a second at 2.0 s, so one call has to
  // be enough to cancel the timer.
  driver_->advance(1.5);
  EXPECT_FALSE(scheduler->isScheduled("notifyInstall", app.get()));
  app->notifyInstall(0);  // not scheduled: nothing to cancel
}

}  // namespace

namespace table_test {
namespace {

// The application's own tests reach the recording application whole.
using TableFixture = RecordingTableFixture;

TEST_F(TableFixture, EventNamesCarryThePointsTablesStake) {
  EXPECT_EQ(app->addTableTypeAndChipsToEventName("Table_Drop_"), "Table_Drop_");  // no table
  auto info = snapshot();
  // The point value is in hundredths: "50" becomes the suffix "0.50", and the table's type is put
  // in front as "Point_".
  info->pointvalue = "50";
  // The snapshot is handed over by move, so `info` must not be used after this call.
  open(std::move(info));
  EXPECT_EQ(app->addTableTypeAndChipsToEventName("Table_Drop_"), "Point_Table_Drop_0.50");
}

}  // namespace
}  // namespace table_test
