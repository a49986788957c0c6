// The session-id request's body on a fixed clock, and the built-in settings it is signed with.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Classes/app/BuiltInSettings.h"
#include "Classes/app/SessionIdBody.h"
#include "velmo/Log.h"

namespace {

constexpr const char* kTestSalt = "TestSalt0123456789abcdefXY";

appcore::SessionIdRequest fixedRequest() {
  appcore::SessionIdRequest request;
  request.deviceFields =
      "&deviceid=dev%201&deviceid2=d2&macadd=02%3A00%3A00%3A00%3A00%3A00&adv_id=adv&p_n=com.fennolix.quandrelopro"
      "&appversion=2.5";
  request.installTrackerReply = "{\"status\":\"ok\"}";
  request.nowMicroseconds = 1700000000123456;
  request.macAddress = "02:00:00:00:00:00";
  request.latitude = "12.9716";
  request.longitude = "-77.5946";
  return request;
}

TEST(SessionIdBodyTest, GoldenBody) {
  // md5("02:00:00:00:00:00" "1700000000123.456000" "TestSalt0123456789abcdefXY")
  const std::optional<std::string> body = appcore::buildSessionIdBody(fixedRequest(), kTestSalt);
  ASSERT_TRUE(body);
  EXPECT_EQ(*body,
            "gettoken=1"
            "&deviceid=dev%201&deviceid2=d2&macadd=02%3A00%3A00%3A00%3A00%3A00&adv_id=adv"
            "&p_n=com.fennolix.quandrelopro&appversion=2.5"
            "&response_str=%7B%22status%22%3A%22ok%22%7D"
            "&currenttimestamp=1700000000123.456000"
            "&encryptedkey=9d194bdc4ae02775a17b4c54fd0db12a"
            "&latitude=12.9716"
            "&longitude=-77.5946");
  EXPECT_EQ(body->find(kTestSalt), std::string::npos);
}

TEST(SessionIdBodyTest, WithoutATrackerReplyOrPlaceTheNamesStay) {
  appcore::SessionIdRequest request = fixedRequest();
  request.deviceFields.clear();
  request.installTrackerReply.clear();
  request.latitude.clear();
  request.longitude.clear();
  request.macAddress.clear();
  request.nowMicroseconds = 0;
  EXPECT_EQ(appcore::buildSessionIdBody(request, kTestSalt),
            "gettoken=1&response_str=&currenttimestamp=0.000000"
            "&encryptedkey=b2b3ab9acfcdbec0e7e7262e2ffb8e67&latitude=&longitude=");
}

TEST(SessionIdBodyTest, ASimulatorSendsTheFixedPlace) {
  appcore::SessionIdRequest request = fixedRequest();
  request.simulator = true;
  const std::string body = appcore::buildSessionIdBody(request, kTestSalt).value();
  EXPECT_NE(body.find("&latitude=28.7041&longitude=77.1025"), std::string::npos);
}

TEST(SessionIdBodyTest, TheSignatureUsesTheTimestampTextExactly) {
  EXPECT_EQ(appcore::sessionIdTimestamp(1700000000123456), "1700000000123.456000");
  EXPECT_EQ(appcore::sessionIdTimestamp(1700000000123000), "1700000000123.000000");
  EXPECT_EQ(appcore::sessionIdTimestamp(1000), "1.000000");
  EXPECT_EQ(appcore::sessionIdTimestamp(7), "0.007000");
  EXPECT_EQ(appcore::sessionIdTimestamp(-1500), "-1.500000");
  // The digest is taken of the text as posted: recomputing it from the body's value gives the same.
  EXPECT_EQ(appcore::sessionIdSignature("02:00:00:00:00:00", "1700000000123.456000", kTestSalt),
            "9d194bdc4ae02775a17b4c54fd0db12a");
}

TEST(SessionIdBodyTest, NoSaltNoBody) { EXPECT_FALSE(appcore::buildSessionIdBody(fixedRequest(), "")); }

TEST(SessionIdBodyTest, TheAddressIsTheLoginDomainAndThePath) {
  EXPECT_EQ(appcore::sessionIdAddress("https://login.example"), "https://login.example/mobileLogin.php");
  EXPECT_EQ(appcore::sessionIdAddress(""), "/mobileLogin.php");
}

TEST(BuiltInSettingsTest, TheShippedFileHoldsTheSessionIdSalt) {
  const appcore::BuiltInSettings settings =
      appcore::loadBuiltInSettings(std::string(RUMMY_RESOURCES_DIR) + "/" + appcore::kBuiltInSettingsFile);
  ASSERT_EQ(settings.sessionIdSalt.size(), 26u);
  for (char c : settings.sessionIdSalt) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
}

TEST(BuiltInSettingsTest, AMissingFileGivesNoSalt) {
  EXPECT_EQ(appcore::loadBuiltInSettings("/nonexistent/config/builtin_settings.ini").sessionIdSalt, "");
}

// Collects every console line while alive.
class LogCapture {
 public:
  LogCapture() {
    velmo::Log::setConsoleSinkForTesting(
        [this](int, const std::string& tag, const std::string& line) { lines_.push_back(tag + " " + line); });
  }
  ~LogCapture() { velmo::Log::setConsoleSinkForTesting(nullptr); }
  bool mentions(const std::string& text) const {
    for (const std::string& line : lines_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> lines_;
};

TEST(BuiltInSettingsTest, TheSaltNeverReachesALogLine) {
  LogCapture log;
  // A mistyped line (no "=") holding the secret, then the real one.
  const appcore::BuiltInSettings settings = appcore::parseBuiltInSettings(
      "[login]\r\nsession_id_salt Secret0123456789abcdefghij\r\n"
      "session_id_salt = Real0123456789abcdefghijkl\r\n");
  EXPECT_EQ(settings.sessionIdSalt, "Real0123456789abcdefghijkl");
  appcore::buildSessionIdBody(fixedRequest(), settings.sessionIdSalt);
  EXPECT_FALSE(log.mentions("Secret0123456789abcdefghij"));
  EXPECT_FALSE(log.mentions("Real0123456789abcdefghijkl"));
}

}  // namespace
