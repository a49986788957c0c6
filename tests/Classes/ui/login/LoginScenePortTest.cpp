// The login screen as the login web protocol's replies see it: each port
// operation acts on the panel it names when that panel is open and answers
// "absent" otherwise; interrupted requests resume at the step that built them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ui/login/ForgotPasswordLayer.h"
#include "Classes/ui/login/LoginScreenPort.h"
#include "Classes/ui/login/OtpLayer.h"
#include "LoginPanelsHarness.h"
#include "engine/core/SecureStore.h"

namespace {

// Calls the login screen through its port, then checks the answers, the screen's nodes and the
// `sent` list. Every test shows the screen with runLogin first, because port() asks the current
// screen for its port. The table at the end hands a layer and a kind to
// continueRequestAfterCaptcha and expects either one recorded request or none.
class LoginScenePortTest : public LoginPanelsHarness {
 protected:
  // The caller owns the port it gets. It must not be asked for before runLogin, as screen() is
  // used without a check.
  std::unique_ptr<LoginScreenPort> port() { return screen()->port(); }
};

TEST_F(LoginScenePortTest, QuestionsAboutAbsentPanelsAnswerAbsent) {
  runLogin();
  auto p = port();
  EXPECT_FALSE(p->hasOtpPanel());
  EXPECT_FALSE(p->hasPasswordPanel());
  EXPECT_FALSE(p->hasNumberPanel());
  EXPECT_EQ(p->otpPanelPhoneNumber(), "");
  // -1 stands for "no panel", which keeps it apart from the answer about the tick itself; an open
  // panel with the box ticked answers 1.
  EXPECT_EQ(p->rememberMeState(), -1);
  // Operations on absent panels do nothing.
  p->showOtpErrorStrip("Error: wrong code");
  p->showPasswordPanelInfo("sent");
  p->showPasswordPanelEmailError("no such address");
  // Showing an error on an absent panel must not create one.
  EXPECT_EQ(screen()->getChildByTag(LoginScene::kOtpPanelTag), nullptr);
}

TEST_F(LoginScenePortTest, TheOtpPanelOpensShowsTheServersErrorAndCloses) {
  runLogin();
  auto p = port();
  p->showOtpPanel("9876543210", "", "", "30", "", "", true);
  driver_->tick();
  ASSERT_TRUE(p->hasOtpPanel());
  EXPECT_EQ(p->otpPanelPhoneNumber(), "9876543210");
  EXPECT_EQ(screen()->getTimer(), "30 Sec");
  p->showOtpErrorStrip("Error: The OTP you entered is wrong");
  auto* panel = dynamic_cast<OtpLayer*>(screen()->getChildByTag(LoginScene::kOtpPanelTag));
  EXPECT_TRUE(panel->getChildByTag(OtpLayer::kErrorStripTag)->isVisible());
  shot("otp_server_error");
  // The panel is gone right after the call, without another frame, and the sign-up field is back
  // in view.
  p->removeOtpPanel(true);
  EXPECT_FALSE(p->hasOtpPanel());
  EXPECT_TRUE(part(LoginScene::kFieldTag)->isVisible());
}

TEST_F(LoginScenePortTest, ThePasswordPanelAnswersForRememberMeAndItsMessages) {
  runLogin();
  auto p = port();
  p->showPasswordPanel();
  driver_->tick();
  ASSERT_TRUE(p->hasPasswordPanel());
  // A freshly opened panel has "Remember me" ticked.
  EXPECT_EQ(p->rememberMeState(), 1);
  p->showPasswordPanelEmailError("Please enter valid email");
  engine::Node* panel = screen()->getChildByTag(LoginScene::kPasswordPanelTag);
  EXPECT_TRUE(panel->getChildByTag(ForgotPasswordLayer::kEmailBoxTag)->isVisible());
  shot("password_email_error");
}

TEST_F(LoginScenePortTest, TheLoginErrorStripShowsTheServersText) {
  runLogin();
  port()->showLoginErrorStrip("Number blocked");
  EXPECT_TRUE(part(LoginScene::kErrorStripTag)->isVisible());
  EXPECT_TRUE(part(LoginScene::kClearButtonTag)->isVisible());
}

// The layer and the kind choose the step together: "login" with "login" sends the number, while
// "otp" with "login" sends the code.
struct ResumeCase {
  const char* name;
  const char* layer;
  const char* kind;
  bool otpOpen;
  const char* sent;  // "" when nothing is sent
};

class ResumeTest : public LoginPanelsHarness, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTest, TheRecordedStepIsPressedAgain) {
  const ResumeCase& c = GetParam();
  // This number differs from the one the OTP panel is opened with below, so the sent entry shows
  // which of the two a resumed step used.
  engine::UserDefault::getInstance()->setStringForKey("VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID", "9876543210");
  runLogin();
  if (c.otpOpen) {
    screen()->showOtpLayer("9123456789", "", "", "", "0", "", true);
    driver_->tick();
    auto* panel = dynamic_cast<OtpLayer*>(screen()->getChildByTag(LoginScene::kOtpPanelTag));
    // The code is complete, so the steps that send it have all six digits at hand.
    type(dynamic_cast<engine::ui::EditBox*>(panel->getChildByTag(OtpLayer::kCodeBoxTag)), "123456");
  }
  screen()->port()->continueRequestAfterCaptcha(c.layer, c.kind);
  if (std::string(c.sent).empty()) {
    EXPECT_TRUE(sent.empty()) << c.name;
  } else {
    // An ASSERT, as the next line reads the first entry. The size also shows that the step was
    // pressed once and not twice.
    ASSERT_EQ(sent.size(), 1u) << c.name;
    EXPECT_EQ(sent[0], c.sent) << c.name;
  }
}

// The rows that send nothing cover a panel that is not open, an e-mail link with no row chosen,
// and names in the wrong case.
INSTANTIATE_TEST_SUITE_P(
    Login, ResumeTest,
    ::testing::Values(ResumeCase{"signup_login", "login", "login", false, "number:9876543210"},
                      ResumeCase{"otp_login", "otp", "login", true, "otp:9123456789:123456"},
                      ResumeCase{"otp_resend", "otp", "resendotp", true, "resend:9123456789"},
                      ResumeCase{"otp_facebook_link", "otp", "fblogin", true, "fblink:9123456789:123456:"},
                      ResumeCase{"otp_facebook_with_code", "otp", "fbloginOtp", true, "fbotp:9123456789:123456"},
                      ResumeCase{"otp_email_link_without_a_chosen_row", "otp", "emaildetails", true, ""},
                      ResumeCase{"otp_without_panel", "otp", "login", false, ""},
                      ResumeCase{"facebook_link_without_otp_panel", "otp", "fblogin", false, ""},
                      ResumeCase{"newaccount_without_number_panel", "login", "newaccount", false, ""},
                      ResumeCase{"case_matters", "Login", "Login", false, ""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
