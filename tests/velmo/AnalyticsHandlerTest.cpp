// The INI-driven analytics front against a real HTTPS server: events routed
// by the events file's "Event" section and sent as JSON to the own endpoint
// with the general parameters of the "Tracker" section; the pushed
// parameters and their INI downloads; the general parameters' text; and the
// text rules the front shares with the Facebook adapter.
#include "velmo/AnalyticsHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "HttpPeer.h"
#include "VelmoHostFixture.h"
#include "VelmoNetTestHelpers.h"
#include "velmo/AnalyticsText.h"
#include "velmo/FacebookHandler.h"
#include "velmo/MD5.h"
#include "velmo/SingularHandler.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"

namespace {

using velmo::AnalyticsHandler;
using Params = std::map<std::string, std::string>;

// The row count says how many key and value pairs are read. A value is a list of field codes:
// "1:2" becomes platform and system version, while "8:0:19:9" becomes "userid-u7:logintype-Guest",
// as 0 and 19 add nothing here. The odd blanks, capitals and the empty piece in the events are
// deliberate: names still match after trimming and without regard to case, and the empty piece is
// skipped.
constexpr const char* kEventsIni =
    "[Tracker]\n"
    "velmoanalyticsparamsnum = 2\n"
    "velmoanalyticskey1 = dev\n"
    "velmoanalyticsvalue1 = 1:2\n"
    "velmoanalyticskey2 = who\n"
    "velmoanalyticsvalue2 = 8:0:19:9\n"
    "flurryparamsnum = 1\n"
    "flurrykey1 = f\n"
    "flurryvalue1 = 1\n"
    "[Event]\n"
    "Spaced =  Flurry , VELMOANALYTICS\n"
    "Plain = velmoanalytics\n"
    "Twice = velmoanalytics,,velmoanalytics\n"
    "General = velmoanalytics,NotCustomEvent\n"
    "Elsewhere = flurry,appsflyer\n";

// Undoes the encoding of a query value: "a+%26+c" becomes "a & c". A percent sign with fewer than
// two characters after it is copied as it is.
std::string percentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      // Two hex digits make one byte, so "%22" gives 0x22, a double quote. std::stoi throws if no
      // hex digit follows, so the input must be properly encoded.
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      // Skips the two digits; the loop's own step passes the percent sign.
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

class AnalyticsHandlerTest : public velmo_host_test::HostFixture {
 protected:
  // One server serves the whole suite, so its records pile up from test to test. Each SetUp
  // therefore skips those already there.
  static void SetUpTestSuite() {
    peer_ = new velmo_test::HttpPeer(std::string(RUMMY_SOURCE_ROOT) + "/tests/velmo/fixtures/analytics-scenario.json");
  }
  static void TearDownTestSuite() {
    delete peer_;
    peer_ = nullptr;
  }
  void SetUp() override {
    HostFixture::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so a server that did not start is
    // reported once with its reason and not as a string of time-outs.
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    peer_->skipExistingRecords();
    // The engine's client and the adapter's own client keep separate settings, so each is given
    // the authority file that vouches for the test server.
    engine::network::HttpClient::getInstance()->setSSLVerification(peer_->caFile());
    velmo::VHttpClient::getInstance()->setCertificateAuthorityFile(peer_->caFile());
    plugin::PluginManager::getInstance()->resetForTesting();
    FacebookHandler::destroyInstanceForTesting();
    // Dropped before configure(), so that the front a test asks for is a new one built under this
    // server's address.
    AnalyticsHandler::destroyInstanceForTesting();
    AnalyticsHandler::configure({peer_->httpsUrl(), "VELMOKEYS"});
    velmo::AppHooks hooks;
    hooks.getMyJidNode = [] { return std::string("u7"); };
    hooks.isJabberInitialised = [] { return true; };
    // The hook reads the member at the time of the call, so a test changes the login type by plain
    // assignment, even after the front exists.
    hooks.getLoginType = [this] { return loginType; };
    velmo::AppHooks::install(hooks);
  }
  void TearDown() override {
    AnalyticsHandler::destroyInstanceForTesting();
    AnalyticsHandler::configure({});
    FacebookHandler::destroyInstanceForTesting();
    velmo::SingularHandler::destruct();
    plugin::PluginManager::getInstance()->resetForTesting();
    velmo::WebManager::destroyInstanceForTesting();
    velmo::VHttpClient::destroyInstance();
    engine::network::HttpClient::destroyInstance();
    // A test's clock refers to a local variable of that test, so it must not stay installed after
    // the test has ended.
    velmo::GeneralParams::setClockForTesting(nullptr);
    HostFixture::TearDown();
  }

  // The events file as the web cache keeps a download of it.
  void cacheEventsFile(const std::string& text) const {
    // The name is the hash of "events.ini" alone, without the server's address, so a later
    // download from any address ending in that name replaces this file. The temporary stream
    // closes at the end of the statement, so the text is complete before anyone reads it.
    std::ofstream(folder_ + velmo::md5("events.ini") + ".vimg", std::ios::binary) << text;
  }
  // The file has to be in place before initialize(), which reads it. Later changes to the file do
  // not reach this front.
  AnalyticsHandler* front(const std::string& events = kEventsIni) {
    cacheEventsFile(events);
    AnalyticsHandler* handler = AnalyticsHandler::getInstance();
    handler->initialize();
    return handler;
  }
  // The payloads the own endpoint received, decoded.
  std::vector<std::string> payloads() const {
    std::vector<std::string> out;
    for (const auto& record : peer_->records("/analytics.php")) {
      EXPECT_EQ(record.query.rfind("payload=", 0), 0u) << record.query;
      // Eight is the length of "payload=".
      out.push_back(percentDecoded(record.query.substr(8)));
    }
    return out;
  }
  // Sends a marker event and waits until it and `expected` other events
  // have arrived (transfers run side by side, so the marker may overtake
  // them); the others, in arrival order.
  std::vector<std::string> payloadsAfterAllSent(std::size_t expected) {
    AnalyticsHandler::getInstance()->logEvent("Plain", {{"marker", "end"}});
    auto isMarker = [](const std::string& p) { return p.find("\"marker\":\"end\"") != std::string::npos; };
    EXPECT_TRUE(velmo_net_test::pumpUntil(*driver_, [&] {
      const auto all = payloads();
      // Both conditions are needed: the marker alone may come first, and the count alone may be
      // reached without it. For "Twice", with 2 expected, the wait is for 3 payloads.
      return all.size() >= expected + 1 && std::any_of(all.begin(), all.end(), isMarker);
    }));
    std::vector<std::string> all = payloads();
    // More payloads than expected are not cut off, so one that has arrived by now makes the
    // caller's comparison fail.
    all.erase(std::remove_if(all.begin(), all.end(), isMarker), all.end());
    return all;
  }
  std::string os() const { return velmo::DeviceHelper::getInstance()->getDeviceOsVer(); }

  static velmo_test::HttpPeer* peer_;
  // 1 is reported as "Guest" and 2 as "Facebook"; another number leaves the reported text as it
  // was.
  int loginType = 1;
};

velmo_test::HttpPeer* AnalyticsHandlerTest::peer_ = nullptr;

// The table shows who wins: for "Spaced" the general "dev" replaces the caller's "x", and the
// members follow eventId in key order. "NotCustomEvent" drops the caller's score from "General". A
// caller's own "eventId" does not replace the event's name, so the member appears twice.
TEST_F(AnalyticsHandlerTest, EventsGoWhereTheirEntrySaysWithTheGeneralParametersOfTheirDestination) {
  AnalyticsHandler* handler = front();
  EXPECT_EQ(handler->eventsFilePath(), folder_ + velmo::md5("events.ini") + ".vimg");
  const std::string dev = "platform-android:osversion-" + os();
  const struct {
    const char* name;
    Params params;
    std::vector<std::string> sent;
  } cases[] = {
      {"Missing", {{"score", "10"}}, {}},
      {"Elsewhere", {{"score", "10"}}, {}},  // Flurry and AppsFlyer are not bound
      {"Spaced", {{"score", "10"}, {"dev", "x"}},
       {"{\"eventId\":\"Spaced\",\"dev\":\"" + dev + "\",\"score\":\"10\",\"who\":\"userid-u7:logintype-Guest\"}"}},
      {"Twice", {}, {"{\"eventId\":\"Twice\",\"dev\":\"" + dev + "\",\"who\":\"userid-u7:logintype-Guest\"}",
                     "{\"eventId\":\"Twice\",\"dev\":\"" + dev + "\",\"who\":\"userid-u7:logintype-Guest\"}"}},
      {"General", {{"score", "10"}},
       {"{\"eventId\":\"General\",\"dev\":\"" + dev + "\",\"who\":\"userid-u7:logintype-Guest\"}"}},
      {"Plain", {{"eventId", "mine"}},
       {"{\"eventId\":\"Plain\",\"dev\":\"" + dev + "\",\"eventId\":\"mine\",\"who\":\"userid-u7:logintype-Guest\"}"}},
  };
  for (const auto& c : cases) {
    // Payloads of the case before, its marker included, would otherwise count towards this one.
    peer_->skipExistingRecords();
    handler->logEvent(c.name, c.params);
    EXPECT_EQ(payloadsAfterAllSent(c.sent.size()), c.sent) << c.name;
  }
  // After an event with the tag, the next one carries the caller's parameters again.
  EXPECT_TRUE(handler->isCustomParamsOn());
}

TEST_F(AnalyticsHandlerTest, TheJsonTravelsUrlEncodedInTheQuery) {
  front()->logEvent("Plain", {{"note", "a \"b\" & c"}});
  // Called only for the wait. The raw query is searched below, because payloads() would already
  // have decoded it.
  payloadsAfterAllSent(1);
  std::string query;
  for (const auto& record : peer_->records("/analytics.php")) {
    if (record.query.find("%22note%22") != std::string::npos) query = record.query;
  }
  // The text is encoded twice: JSON puts a backslash before each inner quote, then the URL form
  // turns the backslash into %5C, the quote into %22 and each blank into a plus. The ampersand
  // must become %26, or it would end the payload parameter early.
  EXPECT_NE(query.find("%22note%22%3A%22a+%5C%22b%5C%22+%26+c%22"), std::string::npos) << query;
}

TEST_F(AnalyticsHandlerTest, ABrokenRowCountGivesNoGeneralParametersAndNoFileGivesNoEvents) {
  AnalyticsHandler* handler =
      front("[Tracker]\nvelmoanalyticsparamsnum = two\nvelmoanalyticskey1 = dev\n[Event]\nPlain = velmoanalytics\n");
  // The count "two" holds no number and so stands for zero rows, although a key row follows. The
  // event itself is still sent, with just the caller's parameters.
  EXPECT_TRUE(handler->ownTable().empty());
  handler->logEvent("Plain", {{"score", "1"}});
  EXPECT_EQ(payloadsAfterAllSent(1), std::vector<std::string>{"{\"eventId\":\"Plain\",\"score\":\"1\"}"});
}

TEST_F(AnalyticsHandlerTest, AnEventWithoutEntrySendsNothingButRefreshesTheGeneralParameters) {
  AnalyticsHandler* handler = front();
  // Initializing does not fill the fields; the first logged event does, even one that has no entry
  // and sends nothing.
  EXPECT_EQ(handler->generalParams().userid, "");
  handler->logEvent("Missing");
  EXPECT_EQ(handler->generalParams().userid, "u7");
  EXPECT_EQ(handler->generalParams().platform, "android");
  EXPECT_EQ(handler->generalParams().locale_language, "ENGLISH");
  EXPECT_EQ(handler->generalParams().logintype, "Guest");
  loginType = 3;  // neither guest nor Facebook: the field stays
  handler->logEvent("Missing");
  EXPECT_EQ(handler->generalParams().logintype, "Guest");
  loginType = 2;
  handler->logEvent("Missing");
  EXPECT_EQ(handler->generalParams().logintype, "Facebook");
  velmo::AppHooks::install(velmo::AppHooks());  // no user: "NA"
  handler->logEvent("Missing");
  EXPECT_EQ(handler->generalParams().logintype, "NA");
}

TEST_F(AnalyticsHandlerTest, TheGenderComesFromTheFacebookAdaptersCache) {
  AnalyticsHandler* handler = front();
  handler->logEvent("Missing");
  // The first event cannot know the gender yet, since the answer arrives only with the next tick.
  // Only the event after that picks it up.
  EXPECT_EQ(handler->generalParams().gender, "");
  driver_->tick();  // the plug-in's answer fills the adapter's cache
  handler->logEvent("Missing");
  EXPECT_EQ(handler->generalParams().gender, "male");
}

TEST_F(AnalyticsHandlerTest, PushedParametersAreKeptAndOnlyNewIniAddressesAreFetched) {
  AnalyticsHandler* handler = front();
  const std::string keys = peer_->httpsUrl() + "/ini/keys.ini";
  const std::string events = peer_->httpsUrl() + "/ini/events.ini";
  // The addresses stored here equal the pushed ones, so the first push copies the four values and
  // fetches nothing.
  engine::UserDefault::getInstance()->setStringForKey("keysUrl", keys);
  engine::UserDefault::getInstance()->setStringForKey("eventsUrl", events);
  handler->setParamsFromServer({"12", "5000", "1", "0", keys, events});
  EXPECT_EQ(handler->generalParams().level, "12");
  EXPECT_EQ(handler->generalParams().initial_chips, "5000");
  EXPECT_EQ(handler->generalParams().ispaiduser, "1");
  EXPECT_EQ(handler->generalParams().firsttimelogin, "0");
  // Now the stored events address differs from the pushed one while the keys address still agrees,
  // so the second push must fetch exactly one file.
  engine::UserDefault::getInstance()->setStringForKey("eventsUrl", "https://old.example/events.ini");
  handler->setParamsFromServer({"", "", "", "", keys, events});
  EXPECT_EQ(handler->generalParams().level, "");  // empty texts are copied too
  const std::string cached = folder_ + velmo::md5("events.ini") + ".vimg";
  // Waiting for the file to exist would prove nothing, as front() has already written it with a
  // row count of 2. The count of 1 marks the downloaded text.
  ASSERT_TRUE(velmo_net_test::pumpUntil(*driver_, [&cached] {
    std::ifstream in(cached);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find("velmoanalyticsparamsnum = 1") != std::string::npos;
  }));
  EXPECT_EQ(peer_->records("/ini/events.ini").size(), 1u);
  EXPECT_EQ(peer_->records("/ini/keys.ini").size(), 0u);
  // The pushed address is now the stored one, so pushing it again would count as known.
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("eventsUrl"), events);
  // The download takes effect at the next start: a new front reads it.
  AnalyticsHandler::destroyInstanceForTesting();
  AnalyticsHandler* next = AnalyticsHandler::getInstance();
  next->initialize();
  EXPECT_EQ(next->ownTable(), (Params{{"dev", "1"}}));
}

TEST_F(AnalyticsHandlerTest, ThePushTokenGoesToTheAttributionAdapter) {
  // A static call: no front has been set up in this test, and the token still reaches the adapter.
  AnalyticsHandler::onPushTokenReceived("push-token-9");
  EXPECT_EQ(velmo_analytics_test::desktopAttribution()->uninstallToken(), "push-token-9");
}

TEST_F(AnalyticsHandlerTest, GeneralParametersBecomeNameValueTextByCode) {
  velmo::GeneralParams params;
  params.platform = "android";
  params.userid = "u7";
  params.level = "3";
  const struct {
    const char* codes;
    const char* text;
  } cases[] = {{"1:8", "platform-android:userid-u7"},
               {"0:19", ""},
               {"12x:abc:1", "level-3:platform-android"},  // a leading number counts; no number is 0
               {"13", "relativetimefromlaunch-NA"},
               {"", ""}};
  for (const auto& c : cases) {
    // The key stays and only the codes are replaced. "12x:abc:1" is read as 12, 0 and 1, and the 0
    // leaves no text and no extra colon.
    EXPECT_EQ(params.fillMap({{"p", c.codes}}), (Params{{"p", c.text}})) << c.codes;
  }
  std::int64_t now = 1700000000;
  // The clock reads the variable by reference, so adding 42 below moves the time on without
  // installing a new clock.
  velmo::GeneralParams::setClockForTesting([&now] { return now; });
  // Without a session start code 13 gives "NA", as in the table above; with one it gives the
  // seconds passed since then, here "42s".
  params.sessionStart = now;
  now += 42;
  EXPECT_EQ(params.fillMap({{"p", "13"}}), (Params{{"p", "relativetimefromlaunch-42s"}}));
}

// Kind 3 nests the member in the named object, 4 writes the list, 5 writes text and 6 writes the
// leading number, so "7x" becomes 7. An unknown kind adds no member.
TEST_F(AnalyticsHandlerTest, JsonMembersAreAddedByKind) {
  const struct {
    int kind;
    const char* json;
  } cases[] = {{3, "{\"box\":{\"k\":\"7x\"}}"}, {4, "{\"k\":[\"a\",\"b\"]}"}, {5, "{\"k\":\"7x\"}"},
               {6, "{\"k\":7}"}, {9, "{}"}};
  for (const auto& c : cases) {
    // A new document holds null, not an object. The result "{}" for kind 9 shows that the call
    // makes it an object even when it adds nothing.
    rapidjson::Document document;
    AnalyticsHandler::JsonParam param;
    param.document = &document;
    param.key = "k";
    param.value = "7x";
    param.values = {"a", "b"};
    param.kind = c.kind;
    param.objectName = "box";
    AnalyticsHandler::addParamToJson(param);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    EXPECT_EQ(std::string(buffer.GetString()), c.json) << c.kind;
  }
}

// An empty piece is kept between separators but not after the last one: "a,,b" gives three pieces,
// "a,b," gives two and "," gives a single empty one. Splitting does not trim, which is why
// trimming is a separate step.
TEST(AnalyticsTextTest, SplittingAndTrimmingFollowTheirRules) {
  const struct {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {{"", {}}, {"a", {"a"}}, {"a,b,", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {",", {""}},
               {" a , b", {" a ", " b"}}};
  for (const auto& c : cases) EXPECT_EQ(velmo::getVectorFromCommaSeperatedString(c.text), c.pieces) << c.text;
  EXPECT_EQ(velmo::getVectorFromTokenSeperatedString("1:2::3", ':'), (std::vector<std::string>{"1", "2", "", "3"}));
  // Only blanks are trimmed, at both ends; a tab stays.
  const std::pair<const char*, const char*> trims[] = {{"  flurry ", "flurry"}, {"   ", ""}, {"", ""}, {"\ta\t", "\ta\t"}};
  for (const auto& [in, out] : trims) EXPECT_EQ(velmo::trimBlanks(in), out) << in;
  EXPECT_EQ(velmo::leadingNumber("12x"), 12);
  EXPECT_EQ(velmo::leadingNumber("x12"), 0);
  EXPECT_EQ(velmo::leadingNumber("-3"), -3);
  // A number too large for an int stops at the largest int value and does not wrap round.
  EXPECT_EQ(velmo::leadingNumber("99999999999999"), 2147483647);
}

// A code without a name of its own, here "hi" and the empty text, falls back to ENGLISH.
TEST(LocaleLanguageTest, LanguageCodesBecomeTheirNames) {
  const std::pair<const char*, const char*> cases[] = {{"en", "ENGLISH"}, {"fr", "FRENCH"}, {"ja", "JAPANESE"},
                                                       {"bg", "BULGARIAN"}, {"no", "NORWEGIAN"}, {"hi", "ENGLISH"},
                                                       {"", "ENGLISH"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(velmo::DeviceHelper::localeLanguageOf(code), name) << code;
}

}  // namespace
