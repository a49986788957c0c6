// Resuming a login request after a session id or the captcha page: which
// button is pressed again for each pending (layer, kind) and open panels;
// and the controller's steps that find no session id record themselves and
// ask for one instead of sending.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginResume.h"
#include "LoginReplyHandlersTestPorts.h"

namespace {

using loginweb::ResumeStep;

// resumeStepFor decides from its arguments alone, so the rows need no screen or controller.
TEST(LoginControllerResumeTest, PendingPairPressesTheRecordedStep) {
  struct Case {
    const char* layer;
    const char* kind;
    // Which panels are open when the request is resumed, in the order resumeStepFor takes them.
    bool otp, displayName, number;
    ResumeStep step;
  };
  // The pair alone is often not enough: login/newaccount resumes the number panel only if that
  // panel is open, and otherwise does nothing. An open OTP panel also suppresses otp/display_name,
  // even with the display-name panel open.
  const Case cases[] = {
      {"login", "login", false, false, false, ResumeStep::kLoginSubmission},
      {"login", "login", false, false, true, ResumeStep::kLoginSubmission},  // not the number panel's
      {"login", "newaccount", false, false, false, ResumeStep::kNothing},
      {"login", "newaccount", false, false, true, ResumeStep::kNumberPanel},
      {"login", "fbloginOtp", false, false, true, ResumeStep::kNumberPanel},
      {"otp", "display_name", true, true, false, ResumeStep::kNothing},  // the OTP panel is open
      {"otp", "display_name", false, true, false, ResumeStep::kDisplayName},
      {"otp", "resendotp", true, false, false, ResumeStep::kOtpResend},
      {"otp", "login", true, false, false, ResumeStep::kOtpLogin},
      {"otp", "fbloginOtp", true, false, false, ResumeStep::kOtpFacebookWithCode},
      {"otp", "newaccount", true, false, false, ResumeStep::kOtpNewAccount},
      {"otp", "emaildetails", true, false, false, ResumeStep::kOtpLinkAccount},
      {"otp", "fblogin", true, false, false, ResumeStep::kOtpFacebookLink},
      {"otp", "login", false, false, true, ResumeStep::kNothing},  // layer "otp" never reaches the last rows
      {"OTP", "login", true, false, false, ResumeStep::kLoginSubmission},  // letter case counts
      {"login", "Login", false, false, false, ResumeStep::kNothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(loginweb::resumeStepFor(c.layer, c.kind, c.otp, c.displayName, c.number), c.step)
        << c.layer << "/" << c.kind;
  }
}

class LoginControllerTest : public ::testing::Test {
 protected:
  // The environment stands in for the device, with a fixed clock and a location that never comes,
  // so the results do not depend on the machine. It and the port are set before a test first calls
  // getInstance.
  void SetUp() override {
    auto environment = std::make_unique<LoginController::Environment>();
    environment->deviceFacts = [] { return loginweb::DeviceFacts{}; };
    environment->installReply = [] { return std::string(); };
    environment->nowMicroseconds = [] { return std::int64_t{1700000000123456}; };
    environment->locate = [](std::function<void(const std::string&, const std::string&)>) {};  // never answers
    environment->simulator = [] { return false; };
    LoginController::setEnvironmentForTesting(std::move(environment));
    LoginController::setAppPort(&app_);
  }
  // The controller is deleted while its port and environment are still in place. The port pointer
  // is then cleared because app_ belongs to this fixture and would dangle after the test.
  void TearDown() override {
    LoginController::deleteLoginControllerInstance();
    LoginController::setAppPort(nullptr);
    LoginController::setEnvironmentForTesting(nullptr);
  }
  // log_ must be declared before app_, which keeps a reference to it: members are built in this
  // order and destroyed in reverse.
  LoginCallLog log_;
  RecordingLoginApp app_{log_};
};

// Comparing the whole log proves that the step did nothing beyond the expected lines.
TEST_F(LoginControllerTest, WithoutASessionIdEachStepRecordsItselfAndAsksForOne) {
  struct Case {
    const char* name;
    std::function<void(LoginController&)> step;
    std::vector<std::string> expected;
  };
  // The login submission writes a journey line that depends on whether a number or an address was
  // entered; the number panel writes none. Several rows pass an empty form and still get as far as
  // asking for the session id. The kind given to submitNewAccount becomes the pending kind.
  const std::vector<Case> cases = {
      {"login submission of a number", [](LoginController& c) { c.submitLogin("https://l", "9876543210", ""); },
       {"journey New_UI_Continue_Valid_Number", "pending login/login", "getSessionId 1"}},
      {"login submission of an address", [](LoginController& c) { c.submitLogin("https://l", "a.b@c.in", "pw"); },
       {"journey New_UI_Continue_Valid_Email", "pending login/login", "getSessionId 1"}},
      {"number panel", [](LoginController& c) { c.submitNumberPanel("https://l", "9876543210", ""); },
       {"pending login/newaccount", "getSessionId 1"}},
      {"otp", [](LoginController& c) { c.submitOtp("https://l", {}); }, {"pending otp/login", "getSessionId 1"}},
      {"resend", [](LoginController& c) { c.resendOtp("https://l", "9876543210"); },
       {"pending otp/resendotp", "getSessionId 1"}},
      {"display name", [](LoginController& c) { c.submitNewAccount("https://l", {}, "display_name"); },
       {"pending otp/display_name", "getSessionId 1"}},
      {"facebook link", [](LoginController& c) { c.submitFacebookLink("https://l", {}); },
       {"pending otp/fblogin", "getSessionId 1"}},
      {"email details", [](LoginController& c) { c.sendEmailDetailsToServer("https://l", true, "98", "a@b.c"); },
       {"loading Please Wait....", "pending otp/emaildetails", "getSessionId 1"}},
  };
  for (const Case& c : cases) {
    // The rows share one controller, so the log is emptied before each step to keep the previous
    // row's lines out.
    log_.lines.clear();
    c.step(*LoginController::getInstance());
    EXPECT_EQ(log_.lines, c.expected) << c.name;
  }
}

// The location answers late (a phone's does); the controller may have been
// dropped by then (a finished login): the late answer must not reach it.
TEST_F(LoginControllerTest, ALocationAnswerAfterTheControllerWasDroppedPostsNothing) {
  std::function<void(const std::string&, const std::string&)> answer;
  auto environment = std::make_unique<LoginController::Environment>();
  environment->deviceFacts = [] { return loginweb::DeviceFacts{}; };
  environment->installReply = [] { return std::string(); };
  environment->nowMicroseconds = [] { return std::int64_t{1700000000123456}; };
  // Keeps the callback instead of calling it, so the test chooses when the location arrives.
  // answer is declared before the environment that refers to it.
  environment->locate = [&answer](std::function<void(const std::string&, const std::string&)> done) {
    answer = std::move(done);
  };
  environment->simulator = [] { return false; };
  LoginController::setEnvironmentForTesting(std::move(environment));
  // A session id is needed here: without one submitOtp would only record itself as pending and
  // never ask for the location.
  app_.session = "s1";
  loginweb::OtpLogin otp;
  otp.phoneNo = "9876543210";
  otp.code = "123456";
  LoginController::getInstance()->submitOtp("http://127.0.0.1:1", otp);
  // Proves that the request is really waiting for the location. Calling an empty std::function
  // below would throw instead of testing anything.
  ASSERT_TRUE(answer);
  LoginController::deleteLoginControllerInstance();
  answer("28.6139", "77.2090");  // under the sanitizers a post here is a use after free
  EXPECT_NE(LoginController::getInstance(), nullptr);  // a new controller, untouched by the old request
}

// The steps treat the count differently: a login submission starts it again at 1 whatever it was,
// the OTP and resend steps add one, and the display name leaves it alone. A Facebook login sets 4
// back to 0, while one with a code turns 0 into 2.
TEST_F(LoginControllerTest, RetryCountOfEachStep) {
  app_.session = "s1";
  struct Case {
    const char* name;
    const char* before;
    std::function<void(LoginController&)> step;
    const char* after;
  };
  const std::vector<Case> cases = {
      {"login submission", "5", [](LoginController& c) { c.submitLogin("https://l", "9876543210", ""); }, "1"},
      {"otp", "1", [](LoginController& c) { c.submitOtp("https://l", {}); }, "2"},
      {"resend", "2", [](LoginController& c) { c.resendOtp("https://l", "98"); }, "3"},
      {"display name", "4", [](LoginController& c) { c.submitNewAccount("https://l", {}, "display_name"); }, "4"},
      {"facebook", "4", [](LoginController& c) { c.sendFacebookLogin("https://l", {}); }, "0"},
      {"facebook with a code", "0", [](LoginController& c) { c.sendFacebookOtpLogin("https://l", {}, "1"); }, "2"},
  };
  for (const Case& c : cases) {
    // The count is kept as text in the settings and written before each step, so no row depends on
    // the one before it.
    app_.settings["retrycount"] = c.before;
    c.step(*LoginController::getInstance());
    EXPECT_EQ(app_.settings["retrycount"], c.after) << c.name;
  }
}

// The check also sets the length limit: "+91" raises it from 10 to 13, room for those three
// characters and ten digits. The prefix alone already counts as valid because the check runs while
// the player is typing. An empty text is invalid and leaves the limit as it was.
TEST_F(LoginControllerTest, TypingCheckKeepsTheMaximumLength) {
  LoginController* controller = LoginController::getInstance();
  EXPECT_EQ(controller->getMaxLength(), 10);
  EXPECT_TRUE(controller->isValidMobileNumber("+91"));
  EXPECT_EQ(controller->getMaxLength(), 13);
  EXPECT_FALSE(controller->isValidMobileNumber(""));
  EXPECT_EQ(controller->getMaxLength(), 13);
  LoginController::deleteLoginControllerInstance();
  EXPECT_EQ(LoginController::getInstance()->getMaxLength(), 10);  // not kept across a rebuild
}

}  // namespace
