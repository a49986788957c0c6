// Configured analytics events: the XML configuration's routes to Facebook,
// the attribution and game-server routes of the application and nowhere,
// variables substituted per event, the reading rules of the configuration,
// the shipped copy, and downloads of the configuration from a real HTTPS
// server (good, missing, malformed, not allowed, without network).
#include "velmo/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "HttpPeer.h"
#include "VelmoHostFixture.h"
#include "VelmoNetTestHelpers.h"
#include "velmo/FacebookHandler.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "host/HostClasses.h"

namespace {

using velmo::AnalyticsManager;
using Params = std::map<std::string, std::string>;

// Writes one sdk block. The parameters come from a std::map, so the param elements appear in key
// order and no key can occur twice; a test that needs a repeated or missing key writes its XML by
// hand. Nothing is escaped, so the arguments must not contain markup characters such as < or &.
std::string route(const std::string& service, const std::string& name, const Params& params = {}) {
  std::string xml = "<sdk><sdkname>" + service + "</sdkname><event_name>" + name + "</event_name>";
  for (const auto& [key, value] : params) xml += "<param><key>" + key + "</key><value>" + value + "</value></param>";
  return xml + "</sdk>";
}

// The routes argument is any number of route() results joined together, which is how one event
// gets several destinations.
std::string event(const std::string& key, const std::string& routes) {
  return "<event><event_key>" + key + "</event_key>" + routes + "</event>";
}

class AnalyticsManagerTest : public velmo_host_test::HostFixture {
 protected:
  static void SetUpTestSuite() {
    // One peer serves the whole suite, so its request records pile up from test to test. SetUp
    // therefore skips the existing ones before anything is counted.
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) + "/tests/velmo/fixtures/analytics-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }

  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    peer_->skipExistingRecords();
    // The HTTPS downloads need the peer's own certificate authority. TearDown destroys the client,
    // so the file has to be set again for every test.
    velmo::VHttpClient::getInstance()->setCertificateAuthorityFile(peer_->caFile());
    plugin::PluginManager::getInstance()->resetForTesting();
    FacebookHandler::destroyInstanceForTesting();
    AnalyticsManager::resetForTesting();
    velmo::AppHooks hooks;
    // Both hooks append to the same vector under different prefixes, so a test can check the order
    // between the two services as well as what each one received.
    hooks.sendEventsToAppsFlyerAndSingular = [this](std::string name, Params params) {
      sent.push_back("attribution " + name + text(params));
    };
    hooks.logEventToServer = [this](std::string name, Params params) {
      sent.push_back("server " + name + text(params));
    };
    velmo::AppHooks::install(hooks);
  }
  // The singletons are dropped while the host fixture is still up; its own TearDown comes last.
  void TearDown() override {
    AnalyticsManager::resetForTesting();
    FacebookHandler::destroyInstanceForTesting();
    plugin::PluginManager::getInstance()->resetForTesting();
    velmo::WebManager::destroyInstanceForTesting();
    velmo::VHttpClient::destroyInstance();
    HostFixture::TearDown();
  }

  // Iterating the map sorts by key, so the expected strings list parameters alphabetically, not in
  // configuration order: amount, txn and fixed come out as " amount=100 fixed=Yes txn=t-1".
  static std::string text(const Params& params) {
    std::string out;
    for (const auto& [key, value] : params) out += " " + key + "=" + value;
    return out;
  }
  // Facebook events as the desktop plug-in received them.
  std::vector<std::string> facebookEvents() {
    // Call parameter 0 is the event name, 1 the number to sum as text and 2 the parameter map,
    // which gives for example "facebook fb_first 0 value=Yes".
    std::vector<std::string> out;
    for (const auto& call : velmo_analytics_test::desktopFacebook()->callsForTesting("logEvent")) {
      out.push_back("facebook " + call.params[0].getStringValue() + " " + call.params[1].getStringValue() +
                    text(call.params[2].getStrMapValue()));
    }
    return out;
  }
  // Adds the single root element that the joined events need to be one XML document. A parse
  // failure is reported but does not stop the test, since EXPECT is used in a function that
  // returns a value.
  AnalyticsManager* manager(const std::string& events) {
    AnalyticsManager* m = AnalyticsManager::getInstance();
    EXPECT_TRUE(m->xmlParsing("<query>" + events + "</query>"));
    return m;
  }
  bool pump(const std::function<bool()>& done) { return velmo_net_test::pumpUntil(*driver_, done); }

  static velmo_test::HttpPeer* peer_;
  std::vector<std::string> sent;
};

velmo_test::HttpPeer* AnalyticsManagerTest::peer_ = nullptr;

TEST_F(AnalyticsManagerTest, EachRouteGoesToTheServiceItNames) {
  velmo_analytics_test::LogCapture log;
  // The configured text "value" is itself the name of a variable, so each route sends the "Yes"
  // given to logEvent instead.
  const Params value{{"value", "value"}};
  AnalyticsManager* m = manager(event("first_purchase", route("facebook", "fb_first", value) +
                                                            route("appsflyer", "First Purchase Made", value) +
                                                            route("server", "first_purchase", value) +
                                                            route("flurry", "ignored", value) +
                                                            route("mixpanel", "ignored", value)));
  m->logEvent("first_purchase", {{"value", "Yes"}});
  EXPECT_EQ(facebookEvents(), std::vector<std::string>{"facebook fb_first 0 value=Yes"});
  EXPECT_EQ(sent, (std::vector<std::string>{"attribution First Purchase Made value=Yes",
                                            "server first_purchase value=Yes"}));
  EXPECT_EQ(log.count("Matching sdk not found"), 1);  // mixpanel; flurry says nothing
}

TEST_F(AnalyticsManagerTest, VariablesAreSubstitutedPerEventFromTheConfiguredValues) {
  AnalyticsManager* m = manager(event(
      "purchase", route("server", "Deposit",
                        {{"amount", "deposit_identifier"}, {"txn", "transaction_identifier"}, {"fixed", "Yes"}})));
  m->logEvent("purchase", {{"deposit_identifier", "100"}, {"transaction_identifier", "t-1"}});
  // This event gives no transaction_identifier. The t-1 of the call before must not leak into it,
  // so the configured name itself is sent as txn.
  m->logEvent("purchase", {{"deposit_identifier", "200"}});
  EXPECT_EQ(sent, (std::vector<std::string>{"server Deposit amount=100 fixed=Yes txn=t-1",
                                            "server Deposit amount=200 fixed=Yes txn=transaction_identifier"}));
}

TEST_F(AnalyticsManagerTest, OnlyTheSixVariableNamesWithAValueAreSubstituted) {
  // Each variable name is used twice: as the configured parameter value and as the key passed to
  // logEvent. The last field is what should reach the server.
  const struct {
    const char* variable;
    const char* value;
    const char* sent;
  } cases[] = {
      {"value", "7", "7"},
      {"tournament_count_identifier", "3", "3"},
      {"no_of_times_session_opened_or_closed_identifier", "5", "5"},
      {"purchase_made_for_identifier", "99.00", "99.00"},
      {"level", "12", "level"},  // not one of the six
      {"value", "", "value"},    // empty: the name stays
  };
  for (const auto& c : cases) {
    // The rows reuse the event key "e" and the name "value", so the table, the variable values and
    // the sent list start afresh for each row.
    AnalyticsManager::resetForTesting();
    sent.clear();
    manager(event("e", route("server", "E", {{"p", c.variable}})))->logEvent("e", {{c.variable, c.value}});
    EXPECT_EQ(sent, std::vector<std::string>{std::string("server E p=") + c.sent}) << c.variable;
    // A substituted variable can be read back, while an unused one reads as empty: "level" was
    // sent as its own name, not as 12, so "" is expected. The std::string makes this compare the
    // characters; two const char pointers would compare addresses.
    EXPECT_EQ(AnalyticsManager::getInstance()->getVariableVal(c.variable), c.sent == std::string(c.value) ? c.value : "")
        << c.variable;
  }
}

TEST_F(AnalyticsManagerTest, TheConfigurationIsReadAsItsRulesSay) {
  // Four rules in one text: a later event with the same key replaces the earlier one, so "first"
  // is never sent; a block without an event_key is stored under the empty key, whatever its
  // element is called; the last of two equal parameter keys wins, so a is 2; a parameter without a
  // key is kept under the empty key, which sorts first and prints as " =no key".
  AnalyticsManager* m = manager(
      event("k", route("server", "first")) + event("k", route("server", "second") + route("server", "third")) +
      "<other><sdk><sdkname>server</sdkname><event_name>keyless</event_name></sdk></other>" +
      event("params", "<sdk><sdkname>server</sdkname><event_name>P</event_name>"
                      "<param><key>a</key><value>1</value></param><param><key>a</key><value>2</value></param>"
                      "<param><value>no key</value></param></sdk>"));
  m->logEvent("k");
  m->logEvent("");
  m->logEvent("params");
  EXPECT_EQ(sent, (std::vector<std::string>{"server second", "server third", "server keyless",
                                            "server P =no key a=2"}));
}

TEST_F(AnalyticsManagerTest, AnUnknownKeySendsNothingAndAMalformedTextKeepsTheTable) {
  velmo_analytics_test::LogCapture log;
  AnalyticsManager* m = manager(event("k", route("server", "K")));
  m->logEvent("nope", {{"value", "Yes"}});
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(log.mentions("Matching event not found"));
  // The event and query elements are never closed, so parsing fails. The "k" route loaded earlier
  // must still work afterwards.
  EXPECT_FALSE(m->xmlParsing("<query><event><event_key>x</event_key>"));
  EXPECT_TRUE(log.mentions("xml parsing error"));
  m->logEvent("k");
  EXPECT_EQ(sent, std::vector<std::string>{"server K"});
  // A text nested far deeper than any configuration is refused before parsing (the parser recurses per element).
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<a>";
  EXPECT_FALSE(m->xmlParsing("<query>" + deep));
  // The <b> inside the comment has no closing tag and must not upset the depth check, and neither
  // must the self-closing sdk. An event whose only sdk is empty still gets an entry in the table.
  EXPECT_TRUE(m->xmlParsing("<query><!-- <b> --><event><event_key>self</event_key><sdk/></event></query>"));
  EXPECT_NE(m->routesOf("self"), nullptr);
}

TEST_F(AnalyticsManagerTest, TheShippedConfigurationRoutesEveryKeyTheGameLogs) {
  // An empty address selects the shipped configuration. It is loaded before the call returns, so
  // the routes can be read without running a frame.
  AnalyticsManager::getInstance()->setUpConfigFile("");
  for (const char* key : {"app_installed", "app_version", "applaunch", "total_number_of_times_app_opened_closed",
                          "fb_login_success", "guest_login_success", "first_purchase", "purchase_made_for", "purchase",
                          "first_game_played", "gamelaunch", "total_tournaments_played", "first_round_completed",
                          "tutorial_completed", "friends_invitation_ccepted"}) {
    const std::vector<velmo::sdk>* routes = AnalyticsManager::getInstance()->routesOf(key);
    // Must be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(routes, nullptr) << key;
    EXPECT_FALSE(routes->empty()) << key;
  }
}

TEST_F(AnalyticsManagerTest, ADownloadedConfigurationReplacesTheTable) {
  AnalyticsManager* m = AnalyticsManager::getInstance();
  // Loads the shipped table first, so that the count of 0 seen below shows it was emptied and not
  // that it had never been filled.
  m->setUpConfigFile("");
  m->setUpConfigFile(peer_->httpsUrl() + "/config/good.xml");
  EXPECT_EQ(m->eventCount(), 0u);  // emptied while the download runs
  ASSERT_TRUE(pump([m] { return m->eventCount() > 0; }));
  // The downloaded file holds a single event. A count of 1 shows that the shipped events were
  // replaced, not merged with it.
  EXPECT_EQ(m->eventCount(), 1u);
  EXPECT_NE(m->routesOf("first_purchase"), nullptr);
  EXPECT_FALSE(m->getConfigFilePath().empty());
  m->logEvent("first_purchase", {{"value", "Yes"}});
  EXPECT_EQ(sent, std::vector<std::string>{"server First Purchase Made value=Yes"});
}

TEST_F(AnalyticsManagerTest, AFailedRefusedOrMalformedDownloadFallsBackToTheShippedCopy) {
  // The requests field is how many requests the peer should see: 1 when the download is really
  // tried, 0 when the address is refused or the network is reported down before anything is sent.
  const struct {
    const char* name;
    std::string address;
    bool offline;
    std::size_t requests;
  } cases[] = {
      {"missing", peer_->httpsUrl() + "/config/missing.xml", false, 1},
      {"malformed", peer_->httpsUrl() + "/config/bad.xml", false, 1},
      {"not https and not own", peer_->httpUrl() + "/config/good.xml", false, 0},
      {"offline", peer_->httpsUrl() + "/config/good.xml", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnalyticsManager::resetForTesting();
    // A new WebManager and skipped records keep one row's download out of the next row's result
    // and request count.
    velmo::WebManager::destroyInstanceForTesting();
    peer_->skipExistingRecords();
    // Set in every row, not only the offline one, so the answer never depends on the row before.
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(!c.offline));
    AnalyticsManager* m = AnalyticsManager::getInstance();
    m->setUpConfigFile(c.address);
    ASSERT_TRUE(pump([m] { return m->routesOf("app_installed") != nullptr; }));
    // Tells the two configurations apart: the downloaded good.xml sends first_purchase to the
    // server, while the shipped copy names facebook first.
    EXPECT_EQ(m->routesOf("first_purchase")->front().sdkname, "facebook");  // the shipped routes
    EXPECT_EQ(peer_->records().size(), c.requests);
  }
  // The malformed copy was not kept in the cache.
  EXPECT_EQ(velmo::WebManager::getInstance()->getCompleteFileName(peer_->httpsUrl() + "/config/bad.xml", ""), "");
}

}  // namespace
