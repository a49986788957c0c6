// Install tracking over the desktop host's install-referrer notifier and a
// real HTTPS server: the install reported until it is recorded, then never
// again; login reports that keep their referral until they can be sent;
// orientation reports; the signed query; the guest token; the notifier's
// text, and the attribution notice that reaches the tracker.
#include "velmo/InstallTracker.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "HttpPeer.h"
#include "VelmoHostFixture.h"
#include "VelmoNetTestHelpers.h"
#include "velmo/AnalyticsHandler.h"
#include "velmo/MD5.h"
#include "engine/net/HttpClient.h"
#include "host/HostClasses.h"

namespace {

using velmo::InstallTracker;

constexpr const char* kPrefix = "Gq4Zp";

class InstallTrackerTest : public velmo_host_test::HostFixture {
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
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    peer_->skipExistingRecords();
    engine::network::HttpClient::getInstance()->setSSLVerification(peer_->caFile());
    InstallTracker::resetForTesting();
    tracker()->configure({peer_->httpsUrl(), kPrefix});
    setClient(true, true, 2, "facebook");
  }
  void TearDown() override {
    InstallTracker::resetForTesting();
    engine::network::HttpClient::destroyInstance();
    HostFixture::TearDown();
  }

  static InstallTracker* tracker() { return InstallTracker::getInstance(); }
  // The XMPP client's facts as the application's hooks give them.
  void setClient(bool exists, bool loggedIn, int loginType, const std::string& typeName) {
    velmo::AppHooks hooks;
    hooks.isJabberInitialised = [exists] { return exists; };
    hooks.isJabberLoggedIn = [loggedIn] { return loggedIn; };
    hooks.getLoginType = [loginType] { return loginType; };
    hooks.getLoginTypeValue = [typeName] { return typeName; };
    hooks.getMyJidNode = [] { return std::string("u7"); };
    hooks.getSettingsPassword = [] { return std::string("LOGIN-TOKEN-1"); };
    velmo::AppHooks::install(hooks);
  }
  std::vector<host::HostCall> notices(const char* method) const {
    return desktop_->calls(host::classes::kInstallReferrer, method);
  }
  std::vector<std::string> loginArgs(std::size_t index) const {
    const std::vector<host::HostCall> calls = notices("notifyLogin");
    std::vector<std::string> args;
    for (const host::Value& v : calls.at(index).args) args.push_back(v.asString());
    return args;
  }
  bool pump(const std::function<bool()>& done) { return velmo_net_test::pumpUntil(*driver_, done); }
  static std::string field(const std::string& query, const std::string& key) {
    const std::size_t at = query.find("&" + key + "=");
    if (at == std::string::npos) return "<absent>";
    const std::size_t start = at + key.size() + 2;
    return query.substr(start, query.find('&', start) - start);
  }

  static velmo_test::HttpPeer* peer_;
};

velmo_test::HttpPeer* InstallTrackerTest::peer_ = nullptr;

TEST_F(InstallTrackerTest, TheInstallIsReportedUntilItIsRecordedAndNeverAfter) {
  tracker()->notify_server(InstallTracker::INSTALL, "");
  tracker()->notify_server(InstallTracker::INSTALL, "");
  ASSERT_EQ(notices("notifyInstall").size(), 2u);
  const std::vector<host::HostCall> calls = notices("notifyInstall");
  std::vector<std::string> args;
  for (const host::Value& v : calls[0].args) args.push_back(v.asString());
  EXPECT_EQ(args, (std::vector<std::string>{"PlayStore", "", "3.0"}));
  tracker()->onInstallNotified();
  tracker()->notify_server(InstallTracker::INSTALL, "");
  EXPECT_EQ(notices("notifyInstall").size(), 2u);
  // The flag lives in the stored settings, so it survives a restart.
  InstallTracker::resetForTesting();
  EXPECT_TRUE(tracker()->is_install_notified());
  tracker()->notify_server(InstallTracker::INSTALL, "");
  EXPECT_EQ(notices("notifyInstall").size(), 2u);
}

TEST_F(InstallTrackerTest, TheTrackersOwnInstallRequestRecordsTheInstallOnlyWhenTheServerAccepts) {
  const struct {
    const char* host;
    bool recorded;
  } cases[] = {{"/it-refused", false}, {"", true}};
  for (const auto& c : cases) {
    InstallTracker::resetForTesting();
    peer_->skipExistingRecords();
    tracker()->configure({peer_->httpsUrl() + c.host, kPrefix});
    // A referral kept while offline: the reply empties it, whatever it says.
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
    tracker()->notify_login(InstallTracker::LOGIN, "ref-C");
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
    tracker()->setPendingRequestType(InstallTracker::INSTALL);
    tracker()->location_callback("12.97", "77.59");  // the location arrived: the request goes out
    ASSERT_TRUE(pump([] { return tracker()->getReferral().empty(); })) << c.host;
    EXPECT_EQ(tracker()->is_install_notified(), c.recorded) << c.host;
    const auto records = peer_->records(std::string(c.host) + "/it.php");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(field("&" + records[0].query, "lat"), "12.97");
    EXPECT_EQ(field("&" + records[0].query, "long"), "77.59");
    EXPECT_EQ(field("&" + records[0].query, "referral"), "ref-C");
  }
  tracker()->notify_server(InstallTracker::INSTALL, "");
  EXPECT_TRUE(notices("notifyInstall").empty());
}

TEST_F(InstallTrackerTest, ALoginReportKeepsItsReferralUntilItCanBeSent) {
  const struct {
    bool network, client, loggedIn, sent;
  } cases[] = {{false, true, true, false}, {true, false, true, false}, {true, true, false, false}, {true, true, true, true}};
  std::size_t sent = 0;
  for (const auto& c : cases) {
    desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(c.network));
    setClient(c.client, c.loggedIn, 2, "facebook");
    tracker()->notify_server(InstallTracker::LOGIN, c.sent ? "" : "ref-A");
    sent += c.sent ? 1 : 0;
    ASSERT_EQ(notices("notifyLogin").size(), sent);
    EXPECT_EQ(tracker()->getReferral(), c.sent ? "" : "ref-A");
  }
  EXPECT_EQ(loginArgs(0), (std::vector<std::string>{"PlayStore", "u7", "LOGIN-TOKEN-1", "facebook", "", "3.0",
                                                    "ref-A", ""}));
}

TEST_F(InstallTrackerTest, OnlyFacebookAndGoogleLoginsHandTheirTokenToTheNotifier) {
  const struct {
    int type;
    const char* name;
    const char* token;
  } cases[] = {{1, "guest", ""}, {2, "facebook", "LOGIN-TOKEN-1"}, {3, "google", "LOGIN-TOKEN-1"}, {0, "none", ""}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    setClient(true, true, cases[i].type, cases[i].name);
    tracker()->notify_login(InstallTracker::LOGIN, "");
    EXPECT_EQ(loginArgs(i)[2], cases[i].token) << cases[i].name;
    EXPECT_EQ(loginArgs(i)[3], cases[i].name);
  }
}

TEST_F(InstallTrackerTest, AnOrientationIsReportedInEveryStateAndKeepsTheReferral) {
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
  setClient(false, false, 0, "none");
  tracker()->notify_login(InstallTracker::LOGIN, "ref-B");
  tracker()->notifyOrientation(InstallTracker::ORIENTATION, "landscape");
  EXPECT_EQ(loginArgs(0), (std::vector<std::string>{"PlayStore", "", "", "", "", "3.0", "ref-B", "landscape"}));
  EXPECT_EQ(tracker()->getReferral(), "ref-B");
  EXPECT_EQ(tracker()->getOrientation(), "landscape");
  // The orientation rides along in later install queries and always in orientation ones.
  EXPECT_EQ(field("&" + tracker()->getAllParams(InstallTracker::INSTALL, true), "orientation"), "landscape");
  EXPECT_EQ(field("&" + tracker()->getAllParams(InstallTracker::LOGIN, true), "orientation"), "<absent>");
}

TEST_F(InstallTrackerTest, TheQueryIsSignedAndCarriesItsFixedPieces) {
  setClient(true, true, 2, "facebook");
  const std::string query = tracker()->getAllParams(InstallTracker::LOGIN, false);
  const std::string androidId = velmo::DeviceHelper::getInstance()->getAndroidId();
  EXPECT_EQ(query.rfind("deviceId=", 0), 0u);
  EXPECT_NE(query.find("&fbToken=&guestToken=&operator="), std::string::npos);
  EXPECT_NE(query.find("&token=&token_type=facebook&"), std::string::npos);
  EXPECT_NE(query.find("&user=u7&"), std::string::npos);
  EXPECT_NE(query.find("&user_ids=&user_ids=&installed_apps=&it_version=3.0&"), std::string::npos);
  EXPECT_EQ(field("&" + query, "lat"), "<absent>");
  std::smatch sig;
  ASSERT_TRUE(std::regex_search(query, sig, std::regex("&sig=([0-9a-f]{32})$")));
  const std::string signedPart = query.substr(0, query.size() - std::string("&sig=").size() - 32);
  EXPECT_EQ(sig[1].str(), velmo::md5(signedPart + androidId));
  EXPECT_NE(sig[1].str(), velmo::md5(signedPart + androidId + "x"));
  EXPECT_EQ(query.find("LOGIN-TOKEN-1"), std::string::npos);  // no tokens without the flag
  // Latitude and longitude travel only together.
  tracker()->location_callback("12.5", "");
  EXPECT_EQ(field("&" + tracker()->getAllParams(InstallTracker::INSTALL, false), "lat"), "<absent>");
}

TEST_F(InstallTrackerTest, TheTokenPiecesFollowTheLoginKind) {
  const std::string guest = velmo::md5(std::string(kPrefix) + "u7" + "guest");
  const struct {
    int type;
    std::string pieces;
    std::string token;
  } cases[] = {{1, "&fbToken=&guestToken=" + guest, guest},
               {0, "&fbToken=&guestToken=" + guest, guest},
               {2, "&fbToken=LOGIN-TOKEN-1&guestToken=", "LOGIN-TOKEN-1"},
               {3, "&fbToken=&guestToken=", "LOGIN-TOKEN-1"},
               {4, "", ""}};
  for (const auto& c : cases) {
    setClient(true, true, c.type, "x");
    const std::string query = tracker()->getAllParams(InstallTracker::LOGIN, true);
    EXPECT_NE(query.find("&app=" + field("&" + query, "app") + "&user=u7" + c.pieces + "&operator="),
              std::string::npos)
        << c.type << " " << query;
    EXPECT_EQ(field("&" + query, "token"), c.token) << c.type;
  }
  EXPECT_EQ(tracker()->generate_guest_token(""), "");
}

TEST_F(InstallTrackerTest, TheNotifiersTextIsKeptOnTheMainThread) {
  velmo_analytics_test::LogCapture log;
  onForeignThread([] { host::native::installReferrer::showMsg("referrer=utm_source%3Dads"); });
  EXPECT_EQ(tracker()->getResponseString(), "");
  driver_->tick();
  EXPECT_EQ(tracker()->getResponseString(), "referrer=utm_source%3Dads");
  EXPECT_TRUE(log.mentions("InstallTracking showMsg referrer=utm_source%3Dads"));
}

TEST_F(InstallTrackerTest, TheAttributionNoticeIsALoginReportWithItsReferral) {
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
  onForeignThread([] { host::native::deviceHelper::attributionTrack("ref-from-store"); });
  driver_->tick();
  EXPECT_EQ(tracker()->getReferral(), "ref-from-store");
  desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
  velmo::AnalyticsHandler::notifyServer(InstallTracker::LOGIN, "");
  ASSERT_EQ(notices("notifyLogin").size(), 1u);
  EXPECT_EQ(loginArgs(0)[6], "ref-from-store");
  EXPECT_EQ(tracker()->getReferral(), "");
}

}  // namespace
