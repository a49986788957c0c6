// The analytics roads of the launched app, through its screens on the test
// driver's clock: the app launched as on a phone with a stored login (its
// deployment's settings point at a Prosody set-up of tools/peers playing
// analyticsroads.json and at the web server of analyticsroads_web.json), and
// what reaches the analytics services: the first launch of an install
// against a later one, the launch count at its milestones, the login's
// success event, the analytics configuration the game configuration names
// (what it routes, and an event it does not name), purchases pushed by the
// server, the in-app review push with the platform's review and without it,
// and the analytics parameters the server pushes with the front's INI files.
// No secret of the login reaches any of them. Each road is a row of steps;
// rows share the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServerSetup.h"
#include "ScenarioFile.h"
#include "ServiceLog.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "engine/core/UserDefault.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/plugin/DesktopAttribution.h"
#include "engine/plugin/DesktopFacebook.h"
#include "engine/plugin/PluginManager.h"
#include "engine/ui/ScrollView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "velmo/AnalyticsHandler.h"
#include "velmo/AnalyticsManager.h"
#include "velmo/DeviceHelper.h"
#include "xmpp/session/CJabber.h"

namespace {

const char kUser[] = "anaasha";
const char kToken[] = "vtok-anaasha";
const char kOther[] = "anaother";
const char kOtherToken[] = "vtok-anaother";
const char kArea[] = "analyticsroads";
const char kPushToken[] = "push-token-analytics";
const char kLaunchCountKey[] = "NoOfTimesAppOpenedClosedAppsflyerCountKey";

using Fields = std::map<std::string, std::string>;
using Event = std::pair<std::string, Fields>;

// The program's servers, the game scenario's web addresses filled in with
// the web server's once it listens.
class AnalyticsRoadsEnvironment : public e2e_client::WebServerEnvironment {
 public:
  AnalyticsRoadsEnvironment()
      : WebServerEnvironment("analytics-roads-e2e", RUMMY_ANALYTICS_ROADS_WEB_SCENARIO,
                             {std::string(kUser) + ":" + kToken, std::string(kOther) + ":" + kOtherToken},
                             RUMMY_ANALYTICS_ROADS_SCENARIO, "{{HTTPS_URL}}") {}
};

AnalyticsRoadsEnvironment* g_environment = nullptr;

enum class Step {
  kLaunch,              // the stored login opens the lobby with its configuration
  kFirstLaunchEvents,   // install, version, launch and the first count at the attribution plug-in and Facebook
  kLoginEvents,         // the login's success at the attribution plug-in and the game server; no app-open event
  kRelaunch,            // the phone ends the app; it is started again over the same files
  kLaterLaunchEvents,   // the later launch: only the launch and the login, the count stored without an event
  kCountedLaunch,       // the launch count the road stored before: its milestone event, or none past the limit
  kConfigDownloaded,    // the game configuration's analytics configuration fetched from the web server
  kPurchase,            // a purchase push: the popup, the first purchase and its amount where the routes say
  kPurchaseAgain,       // a second purchase: its amount only
  kReviewByPlatform,    // the in-app review push: the platform reviews, no rate action
  kReviewRateAction,    // the same push on a platform that cannot review: the lobby's rate action
  kPushedParameters,    // the analytics parameters: the two INI files fetched, their addresses stored
  kSameThenNewEvents,   // the same addresses fetch nothing; a new events address fetches only that file
  kDownloadedIniRead,   // the next start reads the downloaded events file
  kNoSecrets,           // the login's token reached no event, no parameter and no journey post
  kLaunchToLogin,       // no stored login: the login screen
  kAppOpenEvents,       // the app-open journey event, then the first push token's, once a launch
  kFirstTable,          // the first table of the install: launched and first played at the attribution plug-in only
  kForgedParameters,    // another player's analytics parameters straight to me: refused, nothing fetched
  kVpnEvents,           // the phone's VPN seen after the login, then gone: one journey event each
  kAwayAndBackEvents,   // the home key and back: the background and foreground journey events
};

struct Road {
  const char* name;
  std::vector<Step> steps;
  int storedLaunchCount = -1;      // stored before the launch (-1: none)
  std::string expectedCount;       // the count event's value at that launch ("": none)
  bool storedLogin = true;         // the launch finds the player's login stored
};

const Road kRoads[] = {
    {"first_and_later_launch",
     {Step::kLaunch, Step::kFirstLaunchEvents, Step::kLoginEvents, Step::kRelaunch, Step::kLaterLaunchEvents,
      Step::kNoSecrets}, -1, "", true},
    {"fifth_launch", {Step::kLaunch, Step::kCountedLaunch}, 4, "5", true},
    {"sixth_launch", {Step::kLaunch, Step::kCountedLaunch}, 5, "", true},
    {"hundredth_launch", {Step::kLaunch, Step::kCountedLaunch}, 99, "100", true},
    {"past_the_limit", {Step::kLaunch, Step::kCountedLaunch}, 100, "", true},
    {"purchases",
     {Step::kLaunch, Step::kConfigDownloaded, Step::kPurchase, Step::kPurchaseAgain, Step::kNoSecrets}, -1, "", true},
    {"app_open_without_login", {Step::kLaunchToLogin, Step::kAppOpenEvents}, -1, "", false},
    {"first_table", {Step::kLaunch, Step::kConfigDownloaded, Step::kFirstTable, Step::kNoSecrets}, -1, "", true},
    {"forged_parameters", {Step::kLaunch, Step::kForgedParameters}, -1, "", true},
    {"vpn_and_away", {Step::kLaunch, Step::kVpnEvents, Step::kAwayAndBackEvents}, -1, "", true},
    {"review_by_platform", {Step::kLaunch, Step::kReviewByPlatform}, -1, "", true},
    {"review_rate_action", {Step::kLaunch, Step::kReviewRateAction}, -1, "", true},
    {"analytics_parameters",
     {Step::kLaunch, Step::kPushedParameters, Step::kSameThenNewEvents, Step::kRelaunch, Step::kDownloadedIniRead}, -1, "", true},
};

plugin::DesktopAttribution* attribution() {
  return dynamic_cast<plugin::DesktopAttribution*>(
      plugin::PluginManager::getInstance()->loadPlugin(plugin::DesktopAttribution::kName));
}

plugin::DesktopFacebook* facebook() {
  return dynamic_cast<plugin::DesktopFacebook*>(
      plugin::PluginManager::getInstance()->loadPlugin(plugin::DesktopFacebook::kName));
}

class AnalyticsRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    // The journey events go to the web server.
    deployedExtraSettings_ = "[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n";
    launchReady(g_environment->server.env(), *g_environment->web, std::string("analytics-device-") + GetParam().name);
    engine::HostLifecycle::install();
    if (GetParam().storedLogin) storeReturningLogin(kUser, kToken);
    desktop_->setVpnDetected(std::string(GetParam().name) == "vpn_and_away");
    desktop_->setPushToken(kPushToken);
    if (GetParam().storedLaunchCount >= 0) {
      engine::UserDefault::getInstance()->setBoolForKey("App_Installed_Key", true);
      engine::UserDefault::getInstance()->setIntegerForKey(kLaunchCountKey, GetParam().storedLaunchCount);
      engine::UserDefault::getInstance()->flush();
    }
    web().skipExistingRecords();
    markPlugins();
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
    // Both live for the process, as on a phone, whose next start is a new process.
    velmo::AnalyticsManager::resetForTesting();
    velmo::AnalyticsHandler::destroyInstanceForTesting();
  }

  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }

  // What the plug-ins received so far is left out from here on.
  void markPlugins() {
    attributionMark_ = attribution() ? attribution()->events().size() : 0;
    facebookMark_ = facebook() ? facebook()->callsForTesting("logEvent").size() : 0;
    serverMark_ = allServerEvents().size();
  }
  std::vector<Event> attributionEvents() const {
    std::vector<Event> found;
    if (!attribution()) return found;
    const auto& events = attribution()->events();
    for (std::size_t i = attributionMark_; i < events.size(); ++i) found.emplace_back(events[i].name, events[i].params);
    return found;
  }
  std::vector<Event> facebookEvents() const {
    std::vector<Event> found;
    if (!facebook()) return found;
    const std::vector<plugin::PluginCall> calls = facebook()->callsForTesting("logEvent");
    for (std::size_t i = facebookMark_; i < calls.size(); ++i) {
      if (calls[i].params.size() < 3) continue;
      found.emplace_back(calls[i].params[0].getStringValue(), calls[i].params[2].getStrMapValue());
    }
    return found;
  }
  static std::vector<std::string> namesOf(const std::vector<Event>& events) {
    std::vector<std::string> names;
    for (const Event& event : events) names.push_back(event.first);
    return names;
  }
  static int countOf(const std::vector<Event>& events, const Event& wanted) {
    int count = 0;
    for (const Event& event : events) count += event == wanted ? 1 : 0;
    return count;
  }
  // The analytics events the game service received, their XML.
  std::vector<std::string> allServerEvents() const {
    std::vector<std::string> found;
    for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
      if (line.dir == "in" && line.kind == "iq" && line.ns == "game:iq:logevents") found.push_back(line.xml);
    }
    return found;
  }
  std::vector<std::string> serverEvents() const {
    std::vector<std::string> all = allServerEvents();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(serverMark_, all.size())),
                                    all.end());
  }
  // The server events named so, their XML with the entities read.
  std::vector<std::string> serverEventsNamed(const std::string& name) const {
    std::vector<std::string> found;
    for (std::string xml : serverEvents()) {
      if (xml.find("<event>" + name + "</event>") == std::string::npos) continue;
      xml = e2e_client::replaceAll(xml, "&quot;", "\"");
      found.push_back(e2e_client::replaceAll(xml, "&amp;", "&"));
    }
    return found;
  }
  bool serverGot(const std::string& name) {
    return playWithPeer([&] { return !serverEventsNamed(name).empty(); }, 30);
  }
  // The journey events the web server received: name and value, in order.
  std::vector<std::pair<std::string, std::string>> journeyEvents() const {
    std::vector<std::pair<std::string, std::string>> found;
    for (const velmo_test::HttpPeer::Record& record : web().records("/qndlo_events.php")) {
      const auto name = record.form.find("event_name");
      const auto value = record.form.find("event_value");
      found.emplace_back(name == record.form.end() ? "" : name->second,
                         value == record.form.end() ? "" : value->second);
    }
    return found;
  }
  std::vector<std::string> journeyNames() const {
    std::vector<std::string> names;
    for (const auto& event : journeyEvents()) names.push_back(event.first);
    return names;
  }
  static int timesIn(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
  // A journey event sent now and waited for: what was sent before it has arrived.
  void probeJourney(const std::string& probe) {
    app_->sendUserJourneyEvent(probe);
    ASSERT_TRUE(play([&] { return timesIn(journeyNames(), probe) > 0; }, 30)) << probe;
  }
  std::size_t fetched(const std::string& path) const { return web().records(path).size(); }

  void trigger(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(peerAsks(kOther, kOtherToken, "test:iq:analyticsroads:" + name));
    peer_->Pump(50);
  }
  void start() {
    ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
    driver_->tick();
    ASSERT_TRUE(play([&] { return inLobby(); }, 40)) << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 1.0);
  }
  // The purchase popup over the lobby, closed by its Ok.
  void closePurchasePopup(int index, const std::string& what, const std::string& amount) {
    PopUpDialog* popup = nullptr;
    ASSERT_TRUE(playWithPeer([&] {
      return (popup = dynamic_cast<PopUpDialog*>(e2e_client::findNode(scene(), [](engine::Node* node) {
                return dynamic_cast<PopUpDialog*>(node) != nullptr && labelSaying("Congratulations!", node);
              }))) != nullptr;
    }, 30)) << "no purchase popup\n" << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot(index, what));
    // The message as the rules give it, with no blank before "was".
    EXPECT_NE(labelSaying("Your last purchase of " + amount + "was successful.", popup), nullptr)
        << driver_->printTree(popup);
    ASSERT_TRUE(driver_->tap(tagged(popup, PopUpDialog::kPositiveButtonTag)));
    ASSERT_TRUE(play([&] { return !labelSaying("Congratulations!"); })) << "Ok left the popup up";
  }

  void run(Step step, int index);

  std::size_t attributionMark_ = 0;
  std::size_t facebookMark_ = 0;
  std::size_t serverMark_ = 0;
  int sessionsBefore_ = 0;
};

void AnalyticsRoadsE2ETest::run(Step step, int index) {
  const std::string yes = "Yes";
  switch (step) {
    case Step::kLaunch:
      sessionsBefore_ = attribution() ? attribution()->sessionCount() : 0;
      ASSERT_NO_FATAL_FAILURE(start());
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      break;
    case Step::kFirstLaunchEvents: {
      const std::string version = velmo::DeviceHelper::getAppVersion();
      ASSERT_FALSE(version.empty());
      ASSERT_NE(attribution(), nullptr);
      EXPECT_EQ(attribution()->sessionCount(), sessionsBefore_ + 1) << "the attribution session was not started once";
      // The launch's own events come first, before the login's.
      const std::vector<Event> launch = attributionEvents();
      ASSERT_GE(launch.size(), 4u) << ::testing::PrintToString(namesOf(launch));
      EXPECT_EQ(std::vector<Event>(launch.begin(), launch.begin() + 4),
                (std::vector<Event>{{"App Installed", {{"value", yes}}},
                                    {"App Version", {{"value", version}}},
                                    {"App Launched", {{"value", yes}}},
                                    {"Total number of times app opened closed", {{"value", "1"}}}}));
      const std::vector<Event> logged = facebookEvents();
      EXPECT_EQ(countOf(logged, {"app_installed", {{"value", yes}}}), 1);
      EXPECT_EQ(countOf(logged, {"app_version", {{"value", version}}}), 1);
      EXPECT_EQ(countOf(logged, {"applaunch", {{"value", yes}}}), 1);
      EXPECT_EQ(countOf(logged, {"total_number_of_times_app_opened_closed", {{"value", "1"}}}), 1);
      EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("App_Installed_Key", false));
      EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(kLaunchCountKey, 0), 1);
      // The rate-the-app bookkeeping set up at the install's first launch.
      EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("kARMApplicationConfigured", false));
      EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("kARMCurrentAppVersion", ""), version);
      EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("kARMAppLaunchesCount", -1), 0);
      EXPECT_GT(engine::UserDefault::getInstance()->getDoubleForKey("kARMNextPromptTime", 0), 0);
      break;
    }
    case Step::kLoginEvents: {
      ASSERT_TRUE(play([&] { return countOf(attributionEvents(), {"Guest Login Success", {{"value", yes}}}) > 0; }))
          << ::testing::PrintToString(namesOf(attributionEvents()));
      EXPECT_EQ(countOf(attributionEvents(), {"Guest Login Success", {{"value", yes}}}), 1);
      EXPECT_EQ(countOf(attributionEvents(), {"Facebook Login Success", {{"value", yes}}}), 0);
      EXPECT_EQ(countOf(facebookEvents(), {"guest_login_success", {{"value", yes}}}), 1);
      // The session's push token registered for uninstall tracking.
      EXPECT_TRUE(play([&] { return attribution()->uninstallToken() == kPushToken; }))
          << attribution()->uninstallToken();
      ASSERT_TRUE(serverGot("guest_login_success")) << ::testing::PrintToString(serverEvents());
      const std::vector<std::string> login = serverEventsNamed("guest_login_success");
      EXPECT_EQ(login.size(), 1u);
      EXPECT_NE(login[0].find("<value>{\"value\":\"Yes\"}</value>"), std::string::npos) << login[0];
      // The launch's events went before the session opened: the server has none of them.
      for (const char* early : {"app_installed", "app_version", "applaunch"}) {
        EXPECT_TRUE(serverEventsNamed(early).empty()) << early;
      }
      // A stored, valid login sends no app-open journey event.
      for (const velmo_test::HttpPeer::Record& record : web().records("/qndlo_events.php")) {
        EXPECT_NE(record.form.count("event_name") ? record.form.at("event_name") : "", "New_UI_QD_App_Open");
      }
      break;
    }
    case Step::kRelaunch:
      endAndMakeAgain();
      // A new process: the analytics configuration and the front are made afresh.
      velmo::AnalyticsManager::resetForTesting();
      velmo::AnalyticsHandler::destroyInstanceForTesting();
      markPlugins();
      sessionsBefore_ = attribution() ? attribution()->sessionCount() : 0;
      ASSERT_NO_FATAL_FAILURE(start());
      e2e_client::screenshot(kArea, shot(index, "lobby_again"));
      break;
    case Step::kLaterLaunchEvents: {
      ASSERT_TRUE(play([&] { return countOf(attributionEvents(), {"Guest Login Success", {{"value", yes}}}) > 0; }));
      EXPECT_EQ(attribution()->sessionCount(), sessionsBefore_ + 1);
      EXPECT_EQ(namesOf(attributionEvents()), (std::vector<std::string>{"App Launched", "Guest Login Success"}));
      const std::vector<std::string> logged = namesOf(facebookEvents());
      EXPECT_EQ(std::count(logged.begin(), logged.end(), "applaunch"), 1) << ::testing::PrintToString(logged);
      for (const char* once : {"app_installed", "app_version", "total_number_of_times_app_opened_closed"}) {
        EXPECT_EQ(std::count(logged.begin(), logged.end(), once), 0) << once;
      }
      EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(kLaunchCountKey, 0), 2);
      EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("kARMAppLaunchesCount", -1), 1);
      break;
    }
    case Step::kCountedLaunch: {
      const Road& road = GetParam();
      const int after = road.storedLaunchCount >= 100 ? 100 : road.storedLaunchCount + 1;
      EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(kLaunchCountKey, 0), after);
      std::vector<Event> counted;
      for (const Event& event : attributionEvents()) {
        if (event.first == "Total number of times app opened closed") counted.push_back(event);
      }
      std::vector<Event> countedFacebook;
      for (const Event& event : facebookEvents()) {
        if (event.first == "total_number_of_times_app_opened_closed") countedFacebook.push_back(event);
      }
      if (road.expectedCount.empty()) {
        EXPECT_TRUE(counted.empty()) << ::testing::PrintToString(counted);
        EXPECT_TRUE(countedFacebook.empty()) << ::testing::PrintToString(countedFacebook);
      } else {
        EXPECT_EQ(counted, (std::vector<Event>{{"Total number of times app opened closed",
                                                {{"value", road.expectedCount}}}}));
        EXPECT_EQ(countedFacebook, (std::vector<Event>{{"total_number_of_times_app_opened_closed",
                                                        {{"value", road.expectedCount}}}}));
      }
      // Not the first launch of the install.
      EXPECT_EQ(countOf(attributionEvents(), {"App Installed", {{"value", yes}}}), 0);
      break;
    }
    case Step::kConfigDownloaded:
      ASSERT_TRUE(play([&] { return fetched("/analytics/config.xml") > 0; }, 30))
          << "the configuration's analytics configuration was not fetched";
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_EQ(fetched("/analytics/config.xml"), 1u);
      break;
    case Step::kPurchase:
    case Step::kPurchaseAgain: {
      const bool first = step == Step::kPurchase;
      markPlugins();
      ASSERT_NO_FATAL_FAILURE(trigger(first ? "purchase" : "purchase_again"));
      const std::string amount = first ? "\xe2\x82\xb9" "12.50" : "\xe2\x82\xb9" "5";  // the pushed totals are in paise
      ASSERT_NO_FATAL_FAILURE(closePurchasePopup(index, first ? "purchase" : "purchase_again", amount));
      ASSERT_TRUE(serverGot("Purchase_Amount")) << ::testing::PrintToString(serverEvents());
      const std::vector<Event> attributed = attributionEvents();
      ASSERT_FALSE(attributed.empty());
      std::string shownAmount;
      for (const Event& event : attributed) {
        if (event.first == "Purchase made for" && event.second.count("value")) shownAmount = event.second.at("value");
      }
      EXPECT_EQ(shownAmount, amount) << ::testing::PrintToString(attributed);
      std::vector<Event> wanted;
      if (first) wanted.push_back({"First Purchase Made", {{"value", yes}}});
      wanted.push_back({"Purchase made for", {{"value", shownAmount}}});
      wanted.push_back({"af_purchase_amount", {{"af_revenue", shownAmount}}});
      EXPECT_EQ(attributed, wanted);
      // The downloaded configuration names only the amount: the first purchase goes nowhere else.
      EXPECT_EQ(facebookEvents(), (std::vector<Event>{{"fb_purchase_amount", {{"amount", shownAmount}}}}));
      const std::vector<std::string> atServer = serverEventsNamed("Purchase_Amount");
      ASSERT_EQ(atServer.size(), 1u);
      EXPECT_NE(atServer[0].find("<value>{\"amount\":\"" + shownAmount +
                                 "\",\"kind\":\"chips & more\",\"label\":\"value\"}</value>"),
                std::string::npos)
          << atServer[0];
      EXPECT_TRUE(serverEventsNamed("first_purchase").empty());
      EXPECT_TRUE(serverEventsNamed("purchase_made_for").empty());
      break;
    }
    case Step::kReviewByPlatform:
    case Step::kReviewRateAction: {
      const bool platform = step == Step::kReviewByPlatform;
      if (!platform) desktop_->setAnswer(host::classes::kActivity, "showInAppReview", host::Value(false));
      const std::size_t asked = desktop_->calls(host::classes::kActivity, "showInAppReview").size();
      ASSERT_NO_FATAL_FAILURE(trigger("review"));
      ASSERT_TRUE(playWithPeer([&] {
        return desktop_->calls(host::classes::kActivity, "showInAppReview").size() > asked;
      }, 30)) << "the platform's review was not asked for";
      EXPECT_EQ(desktop_->calls(host::classes::kActivity, "showInAppReview").size(), asked + 1);
      if (platform) {
        // The platform reviewed: the lobby's rate action does not run. Its
        // event would go before this second one, asked for now.
        ASSERT_NO_FATAL_FAILURE(trigger("review"));
        ASSERT_TRUE(playWithPeer([&] {
          return desktop_->calls(host::classes::kActivity, "showInAppReview").size() > asked + 1;
        }, 30));
        e2e_client::playFor(*driver_, 1.0);
        app_->LogEventToServer("probe_after_review", std::string());
        ASSERT_TRUE(serverGot("probe_after_review"));
        EXPECT_TRUE(serverEventsNamed("Rate_Icon_Home_Screen").empty()) << ::testing::PrintToString(serverEvents());
      } else {
        ASSERT_TRUE(serverGot("Rate_Icon_Home_Screen")) << ::testing::PrintToString(serverEvents());
        EXPECT_EQ(serverEventsNamed("Rate_Icon_Home_Screen").size(), 1u);
      }
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "reviewed"));
      EXPECT_TRUE(inLobby());
      break;
    }
    case Step::kPushedParameters: {
      ASSERT_NO_FATAL_FAILURE(trigger("params"));
      ASSERT_TRUE(playWithPeer([&] {
        return fetched("/analytics/keys.ini") > 0 && fetched("/analytics/events.ini") > 0;
      }, 30)) << "the INI files were not fetched";
      const velmo::GeneralParams& general = velmo::AnalyticsHandler::getInstance()->generalParams();
      EXPECT_EQ(general.level, "7");
      EXPECT_EQ(general.initial_chips, "2500");
      EXPECT_EQ(general.ispaiduser, "1");
      EXPECT_EQ(general.firsttimelogin, "0");
      engine::UserDefault* stored = engine::UserDefault::getInstance();
      EXPECT_EQ(stored->getStringForKey("keysUrl"), web().httpsUrl() + "/analytics/keys.ini");
      EXPECT_EQ(stored->getStringForKey("eventsUrl"), web().httpsUrl() + "/analytics/events.ini");
      break;
    }
    case Step::kSameThenNewEvents: {
      ASSERT_NO_FATAL_FAILURE(trigger("params_same"));
      ASSERT_TRUE(playWithPeer([&] { return velmo::AnalyticsHandler::getInstance()->generalParams().level == "8"; }, 30));
      ASSERT_NO_FATAL_FAILURE(trigger("params_events"));
      ASSERT_TRUE(playWithPeer([&] { return fetched("/analytics/events2.ini") > 0; }, 30))
          << "the new events file was not fetched";
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_EQ(velmo::AnalyticsHandler::getInstance()->generalParams().level, "9");
      EXPECT_EQ(fetched("/analytics/keys.ini"), 1u);
      EXPECT_EQ(fetched("/analytics/events.ini"), 1u);
      EXPECT_EQ(fetched("/analytics/events2.ini"), 1u);
      EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("eventsUrl"),
                web().httpsUrl() + "/analytics/events2.ini");
      // The front read its files when it was made: the shipped ones, until the next start.
      EXPECT_EQ(velmo::AnalyticsHandler::getInstance()->ownTable().count("player"), 1u);
      EXPECT_EQ(velmo::AnalyticsHandler::getInstance()->ownTable().count("locale"), 1u);
      break;
    }
    case Step::kDownloadedIniRead:
      ASSERT_TRUE(play([&] { return velmo::AnalyticsHandler::existingInstance() != nullptr; }));
      EXPECT_EQ(velmo::AnalyticsHandler::getInstance()->ownTable(), (Fields{{"player", "8"}}));
      break;
    case Step::kLaunchToLogin:
      ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
      driver_->tick();
      ASSERT_TRUE(play([&] { return app_->getSignUp_SignIn_view() != nullptr; }, 40)) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "login_screen"));
      break;
    case Step::kAppOpenEvents: {
      using Journey = std::pair<std::string, std::string>;
      auto named = [&](const std::string& name) {
        std::vector<Journey> found;
        for (const Journey& event : journeyEvents()) {
          if (event.first == name) found.push_back(event);
        }
        return found;
      };
      ASSERT_TRUE(play([&] { return !named("New_UI_Push_Token").empty(); }, 30))
          << ::testing::PrintToString(journeyEvents());
      EXPECT_EQ(named("New_UI_QD_App_Open"), (std::vector<Journey>{{"New_UI_QD_App_Open", ""}}));
      EXPECT_EQ(named("New_UI_Push_Token"), (std::vector<Journey>{{"New_UI_Push_Token", kPushToken}}));
      // A second token in the same launch sends nothing; a probe sent after it marks the point.
      host::native::pushPlugin::onPushTokenReceived("push-token-second");
      e2e_client::playFor(*driver_, 1.0);
      app_->sendUserJourneyEvent("probe_after_token");
      ASSERT_TRUE(play([&] { return !named("probe_after_token").empty(); }, 30));
      EXPECT_EQ(named("New_UI_Push_Token").size(), 1u) << ::testing::PrintToString(journeyEvents());
      for (const Journey& event : journeyEvents()) {
        if (event.first != "New_UI_Push_Token") {
          EXPECT_EQ(event.second, "") << event.first;
        }
      }
      break;
    }
    case Step::kFirstTable: {
      markPlugins();
      auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
      ASSERT_TRUE(scroll && !scroll->getChildren().empty());
      driver_->tap(scroll->getChildren().front());
      engine::Node* stakes = nullptr;
      ASSERT_TRUE(play([&] { return (stakes = tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag)) != nullptr; }));
      engine::Node* stake = nullptr;
      ASSERT_TRUE(play([&] { return (stake = driver_->findByName("0", stakes)) != nullptr; })) << driver_->printTree(stakes);
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "stakes"));
      ASSERT_EQ(app_->getMessageDialog(), nullptr) << "the chooser is still loading";
      driver_->tap(stake);
      engine::Node* question = nullptr;
      ASSERT_TRUE(play([&] {
        return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
      })) << "no confirmation\n" << driver_->printTree(scene());
      driver_->tap(tagged(question, PopUpDialog::kPositiveButtonTag));
      auto table = [&] { return dynamic_cast<GamePlayLayer*>(app_->getGamePlayLayer()); };
      ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "table"));
      EXPECT_EQ(attributionEvents(), (std::vector<Event>{{"Game Launched", {{"value", yes}}},
                                                         {"First Game Played", {{"value", yes}}}}));
      EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("FirstTimePlay", false));
      // The downloaded configuration names neither.
      EXPECT_TRUE(facebookEvents().empty()) << ::testing::PrintToString(namesOf(facebookEvents()));
      // The stake's value in rupees, as the chooser shows it.
      ASSERT_TRUE(play([&] { return timesIn(journeyNames(), "Point_Table_0.25") > 0; }, 30))
          << ::testing::PrintToString(journeyNames());
      EXPECT_EQ(timesIn(journeyNames(), "Click_0.25_PP"), 1);
      EXPECT_EQ(timesIn(journeyNames(), "Points_Rummy_Confirm_Table_0.25"), 1);
      ASSERT_NO_FATAL_FAILURE(probeJourney("probe_at_table"));
      app_->LogEventToServer("probe_at_table", std::string());
      ASSERT_TRUE(serverGot("probe_at_table"));
      EXPECT_TRUE(serverEventsNamed("gamelaunch").empty());
      EXPECT_TRUE(serverEventsNamed("first_game_played").empty());
      break;
    }
    case Step::kForgedParameters: {
      ASSERT_NO_FATAL_FAILURE(trigger("hello"));  // the peer is connected
      // The peer's own iq straight to my full address, as any player could send it.
      const std::string me = jabber()->GetMyJid().Str();
      ASSERT_EQ(peer_->client()->SendRaw("<iq type='set' id='forged-parameters' to='" + me +
                                         "'><query xmlns='game:iq:analyticsparameters'><level>66</level>"
                                         "<keys_ini_url>" + web().httpsUrl() + "/analytics/forged.ini</keys_ini_url>"
                                         "<events_ini_url>" + web().httpsUrl() + "/analytics/forged.ini"
                                         "</events_ini_url></query></iq>"),
                buzz::XMPP_RETURN_OK);
      peer_->Pump(50);
      // The service's push after it is taken.
      ASSERT_NO_FATAL_FAILURE(trigger("params"));
      ASSERT_TRUE(playWithPeer([&] {
        return fetched("/analytics/keys.ini") > 0 && fetched("/analytics/events.ini") > 0;
      }, 30)) << "the service's INI files were not fetched";
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_EQ(fetched("/analytics/forged.ini"), 0u) << "another player's push made me fetch a file";
      EXPECT_EQ(velmo::AnalyticsHandler::getInstance()->generalParams().level, "7");
      EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("keysUrl"),
                web().httpsUrl() + "/analytics/keys.ini");
      break;
    }
    case Step::kVpnEvents: {
      ASSERT_TRUE(play([&] { return timesIn(journeyNames(), "VPN_Connection_Detected") > 0; }, 30))
          << ::testing::PrintToString(journeyNames());
      host::native::networkMonitor::onnetworkChangeReceived("true");
      ASSERT_NO_FATAL_FAILURE(probeJourney("probe_after_vpn"));
      EXPECT_EQ(timesIn(journeyNames(), "VPN_Connection_Detected"), 1) << "a VPN seen again was reported again";
      host::native::networkMonitor::onnetworkChangeReceived("false");
      ASSERT_TRUE(play([&] { return timesIn(journeyNames(), "VPN_Disconnection_Detected") > 0; }, 30));
      host::native::networkMonitor::onnetworkChangeReceived("false");
      ASSERT_NO_FATAL_FAILURE(probeJourney("probe_after_no_vpn"));
      EXPECT_EQ(timesIn(journeyNames(), "VPN_Disconnection_Detected"), 1);
      EXPECT_TRUE(inLobby());
      break;
    }
    case Step::kAwayAndBackEvents: {
      host::native::engineView::onPause();
      ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
      whileAway();
      ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
      ASSERT_TRUE(play([&] { return timesIn(journeyNames(), "App_Foreground") > 0; }, 30))
          << ::testing::PrintToString(journeyNames());
      const std::vector<std::string> names = journeyNames();
      EXPECT_EQ(timesIn(names, "App_Background"), 1);
      EXPECT_EQ(timesIn(names, "App_Foreground"), 1);
      const auto away = std::find(names.begin(), names.end(), "App_Background");
      const auto back = std::find(names.begin(), names.end(), "App_Foreground");
      EXPECT_LT(away, back);
      ASSERT_TRUE(play([&] { return inLobby(); }, 30));
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "back"));
      break;
    }
    case Step::kNoSecrets: {
      auto clean = [](const std::string& text) { return text.find(kToken) == std::string::npos; };
      if (attribution()) {
        for (const auto& event : attribution()->events()) {
          EXPECT_TRUE(clean(event.name)) << event.name;
          for (const auto& [key, value] : event.params) EXPECT_TRUE(clean(key + value)) << event.name;
        }
      }
      if (facebook()) {
        for (const plugin::PluginCall& call : facebook()->callsForTesting("logEvent")) {
          for (const auto& param : call.params) EXPECT_TRUE(clean(param.toString()));
        }
      }
      for (const std::string& xml : allServerEvents()) EXPECT_TRUE(clean(xml)) << xml;
      for (const velmo_test::HttpPeer::Record& record : web().records("/qndlo_events.php")) {
        EXPECT_TRUE(clean(record.body)) << record.body;
      }
      break;
    }
  }
}

TEST_P(AnalyticsRoadsE2ETest, Road) {
  const Road& road = GetParam();
  for (std::size_t i = 0; i < road.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(run(road.steps[i], static_cast<int>(i)));
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, AnalyticsRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new AnalyticsRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
