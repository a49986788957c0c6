// Each reply handler of the login web requests against a recording login
// screen and application: for every status word, what is opened, shown,
// stored and sent, in order.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/ui/login/LoginReplyHandlers.h"
#include "LoginReplyHandlersTestPorts.h"

namespace {

using loginweb::LoginReplyHandlers;
using Handler = void (LoginReplyHandlers::*)(int, const std::string&);

struct ReplyCase {
  const char* name;
  Handler handler;
  int status;
  const char* text;
  std::function<void(RecordingLoginApp&)> setUp;
  std::vector<std::string> expected;
};

void none(RecordingLoginApp&) {}

void runCases(const std::vector<ReplyCase>& cases) {
  for (const ReplyCase& c : cases) {
    LoginCallLog log;
    RecordingLoginApp app(log);
    c.setUp(app);
    LoginReplyHandlers handlers(app);
    (handlers.*c.handler)(c.status, c.text);
    EXPECT_EQ(log.lines, c.expected) << c.name;
  }
}

const std::string kForced = "removeLoadingForced";

TEST(LoginReplyHandlersTest, SessionId) {
  const Handler h = &LoginReplyHandlers::onSessionId;
  runCases({
      {"token", h, 200, "ok abc123", none, {"sessionId set", "processAutoRqst"}},
      {"token in the background", h, 200, "ok abc123", [](RecordingLoginApp& a) { a.background = true; },
       {"sessionId set", "processAutoRqst"}},
      {"no space: the whole text", h, 200, "abc123", none, {"sessionId set", "processAutoRqst"}},
      {"error anywhere", h, 200, "ok but error here", none, {"popup Quan Drelo: ok but error here"}},
      {"ok with status 500 is a failure", h, 500, "ok abc123", none,
       {kForced, "popup Quandrelo: Check Your Network Connectivity"}},
      {"empty id is a failure", h, 200, "ok ", none, {kForced, "popup Quandrelo: Check Your Network Connectivity"}},
      {"transport failure", h, 0, "", none, {kForced, "popup Quandrelo: Check Your Network Connectivity"}},
  });
}

TEST(LoginReplyHandlersTest, OldAndNewNumber) {
  const Handler h = &LoginReplyHandlers::onOldAndNewNumber;
  const std::string start[] = {"clearFacebookLoginFlag", kForced};
  auto with = [&](std::vector<std::string> rest) {
    std::vector<std::string> lines(std::begin(start), std::end(start));
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
  };
  auto number = [](RecordingLoginApp& a) { a.screen.entry = "9876543210"; };
  runCases({
      {"otp opens the OTP panel", h, 200, "otp 30 Code sent", number,
       with({"otpPanel 9876543210|Code sent||30|||number"})},
      {"ok opens the OTP panel", h, 200, "ok 45 Sent again", number,
       with({"breadcrumb onHttpRequestCompletedWithOldAndNewNumber ok,200, response",
             "breadcrumb onHttpRequestCompletedWithOldAndNewNumber ok,200 else response", "secret password",
             "setting USER_LAST_LOGIN_EMAIL_ID=", "setting USER_LAST_LOGIN_MOBILE_NO=9876543210",
             "otpPanel 9876543210|Sent again||45|||number"})},
      {"newaccount", h, 200, "newaccount", none, with({"layerState 12", "numberPanel"})},
      {"password", h, 200, "password", none,
       with({"setting VELMO_PASSWORD_EDITBOX_VISIBLE=true", "flush", "passwordPanel"})},
      {"sessionexpired", h, 200, "sessionexpired", none,
       with({"sessionId cleared", "pending login/login", "getSessionId 1"})},
      {"captcha", h, 200, "captcha https://c.example/p?x=1", none,
       with({"webView https://c.example/p?x=1?signed=00&layer=login&type=login"})},
      {"maintenance later in the text", h, 200, "note servermaintenance till 5", none,
       with({"maintenance ance till 5"})},
      {"msg", h, 200, "msg  Hello", none, with({"popup Quan Drelo: Hello"})},
      {"AlreadyPresent does nothing", h, 200, "AlreadyPresent  {}", none, with({})},
      {"error on the sign-up view", h, 200, "Error: Invalid mobile number",
       [](RecordingLoginApp& a) { a.screen.submission = "signUpRegisterBtnPressed"; },
       with({"analytics AppInstall_Login_Error=1", "loginErrorStrip Invalid mobile number",
             "journey New_UI_Error_Invalid_Number"})},
      {"error on the password panel", h, 200, "error: Email unknown",
       [](RecordingLoginApp& a) {
         a.screen.submission = "signUpRegisterBtnPressed";
         a.panelState = 2;
         a.screen.passwordPanel = true;
       },
       with({"analytics AppInstall_Login_Error=1", "passwordPanelEmailError error: Email unknown",
             "journey New_UI_Error_Invalid_Email"})},
      {"status 500 with ok is a failure", h, 500, "ok 30 sent", number, with({kForced})},
      {"ignored after the web login", h, 200, "otp 30 x", [](RecordingLoginApp& a) { a.webLoginDone = true; }, {}},
      {"background", h, 200, "otp 30 x", [](RecordingLoginApp& a) { a.background = true; }, with({})},
  });
}

TEST(LoginReplyHandlersTest, EmailLoginCompletesWithTheTriple) {
  const Handler h = &LoginReplyHandlers::onOldAndNewNumber;
  auto panel = [](RecordingLoginApp& a) {
    a.screen.entry = "a.b@c.in";
    a.screen.passwordPanel = true;
    a.screen.rememberMe = 0;
  };
  const std::vector<std::string> head = {
      "clearFacebookLoginFlag", kForced, "breadcrumb onHttpRequestCompletedWithOldAndNewNumber ok,200, response",
      "secret password", "setting USER_LAST_LOGIN_EMAIL_ID=a.b@c.in",
      "setting VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID=a.b@c.in", "journey Continue_Email_Password", "setServer"};
  std::vector<std::string> done = head;
  done.insert(done.end(), {"analytics AppInstall_Email=1", "doVelmoLogin u1|tok|1799999999",
                           "journey New_UI_Successful_Login"});
  std::vector<std::string> store = head;
  store.insert(store.end(), {"analytics AppInstall_Email=1", "saveVelmoLoginDetails u1|tok|1799999999",
                             "clearDeepLinkURL", "showStartingScene", "journey New_UI_Successful_Login"});
  runCases({
      {"complete", h, 200, "u1 tok 1799999999", panel, done},
      {"store build", h, 200, "u1 tok 1799999999",
       [&](RecordingLoginApp& a) {
         panel(a);
         a.storeBuild = true;
       },
       store},
      {"incomplete", h, 200, "u1 tok", panel, head},
  });
}

TEST(LoginReplyHandlersTest, SubmittingOtp) {
  const Handler h = &LoginReplyHandlers::onSubmittingOtp;
  auto otpPanel = [](RecordingLoginApp& a) { a.screen.otpPanel = true; };
  runCases({
      {"triple", h, 200, "u1 tok 1799999999", none,
       {kForced, "journey New_UI_Submit_Valid_OTP", "setServer", "doVelmoLogin u1|tok|1799999999",
        "journey New_UI_Successful_Login"}},
      {"incomplete triple", h, 200, "u1 tok", none, {kForced}},
      {"newaccount", h, 200, "newaccount", none,
       {kForced, "layerState 1", "journey New_UI_Submit_Valid_OTP", "displayNamePanel"}},
      {"AlreadyPresent", h, 200, "AlreadyPresent  {\"email\":[{\"id\":\"a@b.in\",\"userid\":\"u9\"}]}", otpPanel,
       {kForced, "accountList email:a@b.in,"}},
      {"captcha", h, 200, "captcha https://c", none, {kForced, "webView https://c?signed=00&layer=otp&type=login"}},
      {"sessionexpired", h, 200, "sessionexpired", none,
       {kForced, "sessionId cleared", "pending otp/login", "getSessionId 1"}},
      {"error", h, 200, "Error: Wrong OTP", otpPanel,
       {kForced, "analytics AppInstall_OTP_Error=1", "otpErrorStrip Error: Wrong OTP",
        "journey New_UI_Error_Invalid_OTP"}},
      {"capital ERROR is no status word", h, 200, "ERROR x", none, {kForced}},
      {"msg", h, 200, "MSG  Try later", none, {kForced, "popup Quan Drelo: Try later"}},
      {"msg download", h, 200, "MSGDOWNLOAD  Update now #rummy://update", none,
       {kForced, "twoButtons Quan Drelo: Update now [Download|Cancel]"}},
      {"status 404", h, 404, "u1 tok 1799999999", none, {kForced, kForced}},
  });
}

// The OTP panel's sign-up form and Facebook link share the code's reply
// handler; a captcha page or an expired session resumes the request sent.
TEST(LoginReplyHandlersTest, SubmittingOtpResumesTheRequestSent) {
  const struct {
    const char* kind;
    const char* text;
    std::vector<std::string> expected;
  } cases[] = {
      {"newaccount", "captcha https://c", {kForced, "webView https://c?signed=00&layer=otp&type=newaccount"}},
      {"newaccount", "sessionexpired", {kForced, "sessionId cleared", "pending otp/newaccount", "getSessionId 1"}},
      {"fblogin", "captcha https://c", {kForced, "webView https://c?signed=00&layer=otp&type=fblogin"}},
      {"fblogin", "sessionexpired", {kForced, "sessionId cleared", "pending otp/fblogin", "getSessionId 1"}},
      {"login", "sessionexpired", {kForced, "sessionId cleared", "pending otp/login", "getSessionId 1"}},
  };
  for (const auto& c : cases) {
    LoginCallLog log;
    RecordingLoginApp app(log);
    LoginReplyHandlers handlers(app);
    handlers.setOtpRequestKind(c.kind);
    handlers.onSubmittingOtp(200, c.text);
    EXPECT_EQ(log.lines, c.expected) << c.kind << " " << c.text;
  }
}

TEST(LoginReplyHandlersTest, DownloadPopupFollowsTheLinkOrClosesThePanel) {
  for (int value : {2, 1, 0}) {
    LoginCallLog log;
    RecordingLoginApp app(log);
    LoginReplyHandlers handlers(app);
    handlers.onSubmittingOtp(200, "MSGDOWNLOAD  Update now #rummy://update");
    ASSERT_TRUE(app.screen.lastPopupCallback);
    app.screen.lastPopupCallback(value);
    EXPECT_EQ(log.lines.back(), value == 2 ? "deepLink rummy://update" : "removeOtpPanel 1") << value;
  }
}

TEST(LoginReplyHandlersTest, NewNumber) {
  const Handler h = &LoginReplyHandlers::onNewNumber;
  runCases({
      {"ok opens the OTP panel for the typed number", h, 200, "ok 30 Sent",
       [](RecordingLoginApp& a) {
         a.screen.numberPanel = true;
         a.screen.numberText = "9876543210";
         a.screen.entry = "a.b@c.in";
       },
       {kForced, "breadcrumb onHttpRequestCompletedForNewAccount ok,200 response",
        "journey New_UI_Email_Continue_Mobile_Number",
        "breadcrumb onHttpRequestCompletedForNewAccount ok,200,showotp response", "layerState 0",
        "otpPanel 9876543210|Sent||30||a.b@c.in|number"}},
      {"newaccount", h, 200, "newaccount", none,
       {kForced, "breadcrumb onHttpRequestCompletedForNewAccount newaccount response", "numberPanel"}},
      {"sessionexpired", h, 200, "sessionexpired", none,
       {kForced, "breadcrumb onHttpRequestCompletedForNewAccount sessionexp response", "sessionId cleared",
        "pending login/newaccount", "getSessionId 1"}},
      {"error", h, 200, "error bad", none,
       {kForced, "breadcrumb onHttpRequestCompletedForNewAccount error response",
        "analytics AppInstall_Login_Error=1", "popup Quan Drelo: error bad"}},
      {"failure", h, 503, "ok", none, {kForced, kForced, "popup Quandrelo: Check Your Network Connectivity"}},
  });
}

TEST(LoginReplyHandlersTest, DisplayNameResendReferralEmailDetails) {
  auto displayPanel = [](RecordingLoginApp& a) { a.screen.displayNamePanel = true; };
  auto otpPanel = [](RecordingLoginApp& a) {
    a.screen.otpPanel = true;
    a.screen.otpPhone = "9876543210";
  };
  runCases({
      {"display name triple", &LoginReplyHandlers::onDisplayName, 200, "u1 tok 1", none,
       {kForced, "setServer", "doVelmoLogin u1|tok|1", "journey New_UI_Successful_Login"}},
      {"display name error with referral", &LoginReplyHandlers::onDisplayName, 200, "Error: bad Referral code",
       displayPanel,
       {kForced, "analytics AppInstall_OTP_Error=1", "displayNameErrorStrip Error: bad Referral code",
        "journey New_UI_Error_Invalid_Referral_Code"}},
      {"display name msg", &LoginReplyHandlers::onDisplayName, 200, "msg  Name taken", displayPanel,
       {kForced, "displayNameErrorStrip Name taken"}},
      {"display name sessionexpired", &LoginReplyHandlers::onDisplayName, 200, "sessionexpired", none,
       {kForced, "sessionId cleared", "pending otp/display_name", "getSessionId 1"}},
      {"display name captcha", &LoginReplyHandlers::onDisplayName, 200, "captcha https://c", none,
       {kForced, "webView https://c?signed=00&layer=otp&type=newaccount"}},
      {"resend ok", &LoginReplyHandlers::onResendOtp, 200, "ok 60", otpPanel, {kForced, "resendOtp 9876543210|60"}},
      {"resend with a message", &LoginReplyHandlers::onResendOtp, 200, "otp 45 OTP sent again", otpPanel,
       {kForced, "resendOtp 9876543210|45"}},
      {"resend sessionexpired", &LoginReplyHandlers::onResendOtp, 200, "sessionexpired", none,
       {kForced, "sessionId cleared", "pending otp/resendotp", "getSessionId 1"}},
      {"resend error", &LoginReplyHandlers::onResendOtp, 200, "Error x", none,
       {kForced, "analytics AppInstall_OTP_Error=1", "popup Quan Drelo: Error x"}},
      {"referral accepted", &LoginReplyHandlers::onReferral, 200, "ok", otpPanel,
       {kForced, "referralApplied 1", "referral accepted", "journey Apply_Valid_ Referral_Code"}},
      {"referral refused", &LoginReplyHandlers::onReferral, 200, "Error invalid", otpPanel,
       {kForced, "analytics AppInstall_OTP_Error=1", "popup Quan Drelo: Error invalid", "referralApplied 0",
        "referral refused"}},
      {"referral without ok", &LoginReplyHandlers::onReferral, 200, "fine", otpPanel, {kForced, kForced}},
      {"email details linked", &LoginReplyHandlers::onEmailDetails, 200, "Linked", none,
       {kForced, "removeOtpLayer Linked"}},
      {"email details sessionexpired", &LoginReplyHandlers::onEmailDetails, 200, "sessionexpired", none,
       {kForced, "sessionId cleared", "pending otp/emaildetails", "getSessionId 1"}},
      {"email details failure", &LoginReplyHandlers::onEmailDetails, 0, "", none,
       {kForced, kForced, "popup Quandrelo: Check Your Network Connectivity"}},
  });
}

TEST(LoginReplyHandlersTest, FacebookLogin) {
  const Handler h = &LoginReplyHandlers::onFacebookLogin;
  runCases({
      {"triple", h, 200, "u1 tok 1", none,
       {kForced, "defaultXmppServer", "setServer", "doVelmoLogin u1|tok|1", "journey New_UI_Successful_Login"}},
      {"otp step", h, 200, "ok 30 9876543210 OTP sent", none,
       {kForced, "secret password", "setting USER_LAST_LOGIN_EMAIL_ID=", "breadcrumb onHttpRequestCompletedOTP response",
        "otpPanel 9876543210|OTP sent||30|||facebook", "journey New_UI_Submit_Mobile_Number_FB"}},
      {"show the button", h, 200, "show_fb  1", none,
       {kForced, "breadcrumb onHttpRequestCompleted show_fb response", "showFacebookButton",
        "showLoginSceneSection 1", "defaultXmppServer"}},
      {"hide the button", h, 200, "show_fb  0", [](RecordingLoginApp& a) { a.panelState = 2; },
       {kForced, "hideFacebookButton", "defaultXmppServer"}},
      {"store build word", h, 200, "show_fb  1", [](RecordingLoginApp& a) { a.storeBuild = true; },
       {kForced, "defaultXmppServer"}},
      {"send email error", h, 200, "SendEmail  part  Error: Unable to Register", none,
       {kForced, "linkMessage Error: Unable to Register", "breadcrumb onHttpRequestCompleted SendEmail response",
        "layerState 15", "fbBtnPressed 0", "analytics AppInstall_Login_Error=1",
        "popup Quandrelo: Error: Unable to Register",
        "journey New_UI_Error_Already_Registered_New_Mobile_Number_FB"}},
      {"send email linked", h, 200, "SendEmail  part  Linked", [](RecordingLoginApp& a) { a.screen.numberPanel = true; },
       {kForced, "linkMessage Linked", "breadcrumb onHttpRequestCompleted SendEmail response", "layerState 15",
        "fbBtnPressed 0", "numberPanel", "numberPanelFacebookText"}},
      {"already present without a question", h, 200, "AlreadyPresent  key1", none,
       {kForced, "breadcrumb onHttpRequestCompleted alreadyPresent response", "facebookEmailText key1"}},
      {"already present asks", h, 200, "AlreadyPresent  key1  Link it?", none,
       {kForced, "breadcrumb onHttpRequestCompleted alreadyPresent response", "facebookEmailText key1",
        "twoButtons Quandrelo: Link it? [Confirm|]"}},
      {"error", h, 200, "error x", none,
       {kForced, "secret FB_AccessTokenKeyWithPhNo", "analytics AppInstall_Login_Error=1", "popup Quan Drelo: error x"}},
      {"failure", h, 500, "ok 30 9876543210 OTP", none, {kForced, kForced}},
      {"no login screen", h, 200, "u1 tok 1", [](RecordingLoginApp& a) { a.screenShown = false; }, {kForced}},
  });
}

TEST(LoginReplyHandlersTest, ConfirmPostsTheLinkRequest) {
  for (int value : {2, 0}) {
    LoginCallLog log;
    RecordingLoginApp app(log);
    LoginReplyHandlers handlers(app);
    handlers.onFacebookLogin(200, "AlreadyPresent  key1  Link it?");
    app.screen.lastPopupCallback(value);
    EXPECT_EQ(log.has("sendEmailDetailsforFb"), value == 2);
  }
}

TEST(LoginReplyHandlersTest, ForgotPasswordHelpAndClaim) {
  auto panel = [](RecordingLoginApp& a) { a.screen.passwordPanel = true; };
  runCases({
      {"forgot: registered", &LoginReplyHandlers::onForgotPassword, 200, "Mail sent to registered address", panel,
       {kForced, "passwordPanelInfo Mail sent to registered address",
        "journey Message_Forgot_Password_Submit_Valid_Email"}},
      {"forgot: does not exist", &LoginReplyHandlers::onForgotPassword, 200, "Email does not exist", panel,
       {kForced, "passwordPanelInfo Email does not exist", "journey Error_Forgot_Password_Invalid_Email"}},
      {"forgot: failure", &LoginReplyHandlers::onForgotPassword, 500, "x", panel,
       {kForced, "passwordPanelInfo Something went wrong"}},
      {"forgot: no panel", &LoginReplyHandlers::onForgotPassword, 200, "x", none, {kForced}},
      {"help shown", &LoginReplyHandlers::onHelpVisibility, 200, "{\"apk_showhelp\":1}", none,
       {"breadcrumb onHttpRequestCompleted show_fb response", "showLoginSceneSection 1"}},
      {"claim success", &LoginReplyHandlers::onClaimForcePopup, 200, "success", none,
       {kForced, "removeLoading", "removeForcePopup"}},
      {"claim with a line break", &LoginReplyHandlers::onClaimForcePopup, 200, "success\n", none, {kForced}},
  });
}

TEST(LoginReplyHandlersTest, HelpFlagFollowsTheReply) {
  LoginCallLog log;
  RecordingLoginApp app(log);
  LoginReplyHandlers handlers(app);
  handlers.onHelpVisibility(200, "{\"apk_showhelp\":1}");
  EXPECT_TRUE(handlers.getHelpBtnVisibilityStatus());
  handlers.onHelpVisibility(200, "{\"other\":1}");
  EXPECT_TRUE(handlers.getHelpBtnVisibilityStatus());  // an absent key keeps it
  handlers.onHelpVisibility(200, "{\"apk_showhelp");
  EXPECT_FALSE(handlers.getHelpBtnVisibilityStatus());
}

}  // namespace
