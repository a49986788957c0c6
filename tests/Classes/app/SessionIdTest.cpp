// The session-id request on a fixed clock (its signed body as a golden text,
// after the desktop host's location and unique identifier answered), and the
// one-time-password panel's operations on the login screen: the countdown
// corrected after a stay in the background, the panel shown and closed, the
// phone-number hint.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Classes/app/BuiltInSettings.h"
#include "tests/Classes/app/SessionTestSupport.h"
#include "velmo/LocationRetriever.h"
#include "engine/core/UserDefault.h"

namespace session_test {
namespace {

// A midnight of the UTC day the tests run on.
constexpr double kMidnight = 1700006400.0;

class SessionIdTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    const char* zone = std::getenv("TZ");
    savedZone_ = zone ? zone : "";
    hadZone_ = zone != nullptr;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    RummyApplication::SessionSeams seams = recordingSeams();
    seams.loginDeviceFields = [] { return std::string("&deviceid=dev%201&deviceid2=d2&adv_id=adv&appversion=2.5"); };
    seams.installTrackerReply = [] { return std::string("{\"status\":\"ok\"}"); };
    seams.postSessionIdRequest = [this](const std::string& address, const std::string& body) {
      log_.push_back("post " + address);
      bodies_.push_back(body);
    };
    app_->setSessionSeams(seams);
  }
  void TearDown() override {
    velmo::LocationRetriever::destruct();
    if (hadZone_) {
      ::setenv("TZ", savedZone_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
    SessionFixture::TearDown();
  }
  // The time of day hh:mm:ss on the session clock.
  static void setTimeOfDay(int h, int m, int s) {
    const double at = kMidnight + h * 3600 + m * 60 + s;
    UtcClock::Set([at] { return at; });
  }
  // Lets the host's answers arrive on the main thread.
  void settleAnswers() {
    for (int i = 0; i < 5 && bodies_.empty(); ++i) settle();
  }

  Log bodies_;
  std::string savedZone_;
  bool hadZone_ = false;
};

TEST_F(SessionIdTest, TheBodyIsSignedWithTheSettingsSaltOnAFixedClock) {
  UtcClock::Set([] { return 1700000000.123456; });
  showScreen(appcore::SceneLayerKind::kLogin)->domain = "https://login.rummy.test";
  app_->getSessionIdFromServer(true);
  EXPECT_EQ(logOf("otp dialog"), Log{"otp dialog Processing..."});
  settleAnswers();
  ASSERT_EQ(bodies_.size(), 1u);
  EXPECT_EQ(logOf("post"), Log{"post https://login.rummy.test/mobileLogin.php"});
  // md5("02:00:00:00:00:00" "1700000000123.456000" salt), the salt from the built-in settings.
  EXPECT_EQ(bodies_[0],
            "gettoken=1&deviceid=dev%201&deviceid2=d2&adv_id=adv&appversion=2.5"
            "&response_str=%7B%22status%22%3A%22ok%22%7D"
            "&currenttimestamp=1700000000123.456000"
            "&encryptedkey=2d08f71f513916f8439609d87cfba49a"
            "&latitude=28.613900&longitude=77.209000");
  const std::string salt = appcore::loadBuiltInSettings(appcore::kBuiltInSettingsFile).sessionIdSalt;
  ASSERT_EQ(salt.size(), 26u);
  EXPECT_EQ(bodies_[0].find(salt), std::string::npos);
}

TEST_F(SessionIdTest, WithoutALoginScreenTheAddressIsThePathAlone) {
  app_->getSessionIdFromServer(false);
  EXPECT_TRUE(logOf("otp dialog").empty());
  settleAnswers();
  EXPECT_EQ(logOf("post"), Log{"post /mobileLogin.php"});
  app_->setSessionId("sid-1");
  EXPECT_EQ(app_->getSessionId(), "sid-1");
  app_->clearSessionId();
  EXPECT_EQ(app_->getSessionId(), "");
}

TEST_F(SessionIdTest, TheCountdownLosesTheTimeSpentInTheBackground) {
  struct Row {
    const char* countdown;
    int away[3];  // the time of day at the pause
    int now[3];
    const char* expected;
  };
  const Row rows[] = {
      {"45", {10, 59, 50}, {11, 0, 10}, "25"},   // across a full hour
      {"45", {23, 59, 50}, {0, 0, 10}, "25"},    // across midnight
      {"45.9", {10, 0, 0}, {10, 0, 5}, "40"},    // whole seconds
      {"45", {10, 0, 0}, {10, 1, 40}, "-55"},    // passed on negative
  };
  TestScreen* login = showScreen(appcore::SceneLayerKind::kLogin);
  TestOtpPanel* panel = TestOtpPanel::create();
  login->addChild(panel, 1, 5000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    panel->timers.clear();
    login->countdown = row.countdown;
    engine::UserDefault::getInstance()->setIntegerForKey("time_from_background",
                                                         row.away[0] * 3600 + row.away[1] * 60 + row.away[2]);
    setTimeOfDay(row.now[0], row.now[1], row.now[2]);
    app_->setOtpTimerResyncPending(true);
    app_->otpBackgroundTime();
    EXPECT_EQ(panel->timers, Log{row.expected});
    EXPECT_FALSE(app_->isOtpTimerResyncPending());
  }
  // No countdown running: only the flag clears.
  panel->timers.clear();
  login->countdown.clear();
  app_->setOtpTimerResyncPending(true);
  app_->otpBackgroundTime();
  EXPECT_TRUE(panel->timers.empty());
  EXPECT_FALSE(app_->isOtpTimerResyncPending());
  // No login screen: nothing, the flag waits for the rebuilt one.
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->setOtpTimerResyncPending(true);
  app_->otpBackgroundTime();
  EXPECT_TRUE(app_->isOtpTimerResyncPending());
}

TEST_F(SessionIdTest, ThePanelsOperationsReachOnlyALoginScreen) {
  showScreen(appcore::SceneLayerKind::kLobby);
  app_->showOtpLayer("1", "2", "3", "4", "5", "6", true);
  app_->otpRecieve("123456");
  app_->removeOtpLayer("Wrong code");
  app_->onHintTextReceivedFromAndroid("9876543210");
  app_->updateEditboxFocusAfterHint(5);
  EXPECT_TRUE(log_.empty());
  app_->updateEditboxFocusAfterHint(1001);
  EXPECT_EQ(log_, Log{"journey Selection_of_Valid_Number_None_of_the_above_from_Android_pop_up"});

  showScreen(appcore::SceneLayerKind::kLogin);
  log_.clear();
  app_->showOtpLayer("1", "2", "3", "4", "5", "6", true);
  app_->otpRecieve("123456");
  app_->removeOtpLayer("");
  app_->removeOtpLayer("Wrong code");
  app_->showMessageDialog("Sending...");
  app_->resendOtp("9876543210", "30");
  app_->onHintTextReceivedFromAndroid("9876543210");
  app_->updateEditboxFocusAfterHint(5);
  app_->updateEditboxFocusAfterHint(1001);
  EXPECT_EQ(log_, (Log{"showOtpLayer 1,2,3,5,4,6,true", "otpRecieved 123456", "removeOtpLayer", "removeOtpLayer",
                       "popup Quan Drelo|Wrong code|3211", "dialog Sending...", "loading dialog removed",
                       "updateTimer 30", "setLoginText 9876543210",
                       "journey Selection_of_Valid_Number_from_Android_pop_up", "updateLoginEditBoxFocus",
                       "updateLoginEditBoxFocus",
                       "journey Selection_of_Valid_Number_None_of_the_above_from_Android_pop_up"}));
}

}  // namespace
}  // namespace session_test
