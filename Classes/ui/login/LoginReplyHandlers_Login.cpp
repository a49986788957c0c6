// The replies to the account logins: the login screen's submission and the
// e-mail and password panel's login, the mobile-number panel, and the
// Facebook logins with the e-mail link and the Facebook-option check.

#include "LoginAppPort.h"
#include "LoginChecks.h"
#include "LoginReplyHandlers.h"
#include "LoginScreenPort.h"

namespace loginweb {

namespace {

constexpr const char* kBreadcrumbKey = "Quandrelo login scene";
constexpr const char* kSignUpSubmission = "signUpRegisterBtnPressed";
constexpr const char* kDefaultErrorText = "Please enter a valid number";
constexpr int kSubLayerNumberPanel = 12;
constexpr int kSubLayerLinkMessage = 15;
constexpr int kPanelSignUp = 1;
constexpr int kPanelPassword = 2;

constexpr StatusTest kOldAndNewNumberTests[] = {
    {ReplyStatus::kAlreadyPresent, Match::kStartsWith}, {ReplyStatus::kMessage, Match::kStartsWith},
    {ReplyStatus::kNewAccount, Match::kStartsWith},     {ReplyStatus::kServerMaintenance, Match::kContains},
    {ReplyStatus::kSessionExpired, Match::kStartsWith}, {ReplyStatus::kCaptcha, Match::kStartsWith},
    {ReplyStatus::kPassword, Match::kStartsWith},       {ReplyStatus::kError, Match::kStartsWith},
    {ReplyStatus::kOtp, Match::kStartsWith},
};

constexpr StatusTest kNewNumberTests[] = {
    {ReplyStatus::kAlreadyPresent, Match::kStartsWith}, {ReplyStatus::kMessage, Match::kStartsWith},
    {ReplyStatus::kNewAccount, Match::kStartsWith},     {ReplyStatus::kServerMaintenance, Match::kContains},
    {ReplyStatus::kError, Match::kStartsWith},          {ReplyStatus::kCaptcha, Match::kStartsWith},
    {ReplyStatus::kSessionExpired, Match::kStartsWith},
};

constexpr StatusTest kFacebookTests[] = {
    {ReplyStatus::kSendEmail, Match::kStartsWith},      {ReplyStatus::kServerMaintenance, Match::kContains},
    {ReplyStatus::kAlreadyPresent, Match::kStartsWith}, {ReplyStatus::kMessage, Match::kStartsWith},
    {ReplyStatus::kError, Match::kStartsWith},
};

}  // namespace

// ---- The login screen's submission and the e-mail login ----

void LoginReplyHandlers::onOldAndNewNumber(int status, const std::string& text) {
  if (app_.isWebLoginDone()) return;
  app_.clearFacebookLoginFlag();
  app_.removeLoadingDialogForced();
  if (app_.isInBackground() || text.empty()) return;
  if (status != kSuccessStatus) {
    app_.removeLoadingDialogForced();
    return;
  }
  LoginScreenPort* screen = app_.loginScreen();
  switch (firstMatch(text, kOldAndNewNumberTests)) {
    case ReplyStatus::kAlreadyPresent:
      return;
    case ReplyStatus::kMessage:
      if (!messagePayload(text).empty()) popup(kServerTitle, messagePayload(text));
      return;
    case ReplyStatus::kNewAccount:
      app_.setLayerState(kSubLayerNumberPanel);
      if (screen) screen->showNumberLoginPanel();
      return;
    case ReplyStatus::kServerMaintenance:
      app_.showMaintenancePopup(maintenanceMessage(text));
      return;
    case ReplyStatus::kSessionExpired:
      restartSession("login", "login");
      return;
    case ReplyStatus::kCaptcha:
      openCaptcha(text, "&layer=login&type=login");
      return;
    case ReplyStatus::kPassword:
      app_.setBoolSetting(kPasswordVisibleKey, true);
      app_.flushSettings();
      if (screen) screen->showPasswordPanel();
      return;
    case ReplyStatus::kError:
      numberLoginError(text);
      return;
    case ReplyStatus::kOtp: {
      const OtpReply otp = otpReply(text);
      const std::string entry = screen ? screen->entryText() : std::string();
      if (screen && !entry.empty()) screen->showOtpPanel(entry, otp.message, "", otp.countdown, "", "", true);
      return;
    }
    default:
      break;
  }
  numberLoginSuccess(text);
}

void LoginReplyHandlers::numberLoginError(const std::string& text) {
  app_.analyticsEvent("AppInstall_Login_Error", "1");
  LoginScreenPort* screen = app_.loginScreen();
  if (screen && screen->submissionName() == kSignUpSubmission) {
    const std::string message = pureErrorMessage(text, kDefaultErrorText);
    if (app_.loginPanelState() == kPanelSignUp) {
      screen->showLoginErrorStrip(message);
    } else if (app_.loginPanelState() == kPanelPassword && screen->hasPasswordPanel()) {
      screen->showPasswordPanelEmailError(message);
    }
  }
  if (contains(text, "mobile")) {
    app_.journeyEvent("New_UI_Error_Invalid_Number");
  } else if (contains(text, "Email")) {
    app_.journeyEvent("New_UI_Error_Invalid_Email");
  }
}

void LoginReplyHandlers::numberLoginSuccess(const std::string& text) {
  app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedWithOldAndNewNumber ok,200, response");
  LoginScreenPort* screen = app_.loginScreen();
  if (!screen) return;
  const std::string entry = screen->entryText();
  if (screen->hasPasswordPanel()) {
    if (!isValidEmailAddress(entry)) return;
    const int remember = screen->rememberMeState();
    if (remember >= 0) {
      if (remember == 0) app_.setSecretSetting(kRememberedPasswordKey, "");
      app_.setSetting(kLastEmailKey, entry);
      app_.setSetting(kCurrentEmailKey, entry);
    }
    app_.journeyEvent("Continue_Email_Password");
    const std::optional<AccountTriple> triple = accountTriple(text);
    screen->setServer();
    if (!triple) return;
    app_.analyticsEvent("AppInstall_Email", "1");
    completeLogin(*triple);
    app_.journeyEvent("New_UI_Successful_Login");
    return;
  }
  app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedWithOldAndNewNumber ok,200 else response");
  app_.setSecretSetting(kRememberedPasswordKey, "");
  app_.setSetting(kLastEmailKey, "");
  app_.setSetting(kLastMobileKey, entry);
  const OtpReply otp = otpReply(text);
  if (!entry.empty()) screen->showOtpPanel(entry, otp.message, "", otp.countdown, "", "", true);
}

// ---- The mobile-number panel ----

void LoginReplyHandlers::onNewNumber(int status, const std::string& text) {
  if (app_.isWebLoginDone()) return;
  app_.removeLoadingDialogForced();
  if (app_.isInBackground() || text.empty()) return;
  if (status != kSuccessStatus) {
    app_.removeLoadingDialogForced();
    popup(kAppTitle, kNoNetworkText);
    return;
  }
  LoginScreenPort* screen = app_.loginScreen();
  switch (firstMatch(text, kNewNumberTests)) {
    case ReplyStatus::kAlreadyPresent:
      app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedForNewAccount alreadyppresent response");
      return;
    case ReplyStatus::kMessage:
      app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedForNewAccount msg response");
      if (!messagePayload(text).empty()) popup(kServerTitle, messagePayload(text));
      return;
    case ReplyStatus::kNewAccount:
      app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedForNewAccount newaccount response");
      if (screen) screen->showNumberLoginPanel();
      return;
    case ReplyStatus::kServerMaintenance:
      app_.showMaintenancePopup(maintenanceMessage(text));
      return;
    case ReplyStatus::kError:
      app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedForNewAccount error response");
      app_.analyticsEvent("AppInstall_Login_Error", "1");
      popup(kServerTitle, text);
      return;
    case ReplyStatus::kCaptcha:
      openCaptcha(text, "&layer=login&type=newaccount");
      return;
    case ReplyStatus::kSessionExpired:
      app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedForNewAccount sessionexp response");
      restartSession("login", "newaccount");
      return;
    default:
      break;
  }
  app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedForNewAccount ok,200 response");
  if (!screen) return;
  const std::string number = screen->hasNumberPanel() ? screen->numberPanelText() : std::string();
  const OtpReply otp = otpReply(text);
  if (number.empty()) return;
  app_.journeyEvent("New_UI_Email_Continue_Mobile_Number");
  app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedForNewAccount ok,200,showotp response");
  app_.setLayerState(0);
  screen->showOtpPanel(number, otp.message, "", otp.countdown, "", screen->entryText(), true);
}

// ---- The Facebook logins ----

void LoginReplyHandlers::onFacebookLogin(int status, const std::string& text) {
  if (app_.isWebLoginDone()) return;
  app_.removeLoadingDialogForced();
  if (app_.isInBackground() || text.empty()) return;
  if (!app_.loginScreen()) return;
  if (status != kSuccessStatus) {
    app_.removeLoadingDialogForced();
    return;
  }
  facebookOption(text);
  switch (firstMatch(text, kFacebookTests)) {
    case ReplyStatus::kSendEmail:
      facebookSendEmail(text);
      return;
    case ReplyStatus::kServerMaintenance:
      app_.showMaintenancePopup(maintenanceMessage(text));
      return;
    case ReplyStatus::kAlreadyPresent:
      facebookAlreadyPresent(text);
      return;
    case ReplyStatus::kMessage:
      if (!messagePayload(text).empty()) popup(kServerTitle, messagePayload(text));
      return;
    case ReplyStatus::kError:
      app_.setSecretSetting(kFacebookTokenWithPhoneKey, "");
      app_.analyticsEvent("AppInstall_Login_Error", "1");
      popup(kServerTitle, text);
      return;
    default:
      break;
  }
  if (text.size() >= 3 && matches(text, {ReplyStatus::kOtpAnyCase, Match::kContains})) {
    facebookOtpStep(text);
    return;
  }
  app_.useDefaultXmppServer();
  const std::optional<AccountTriple> triple = accountTriple(text);
  if (!triple) return;
  if (LoginScreenPort* screen = app_.loginScreen()) screen->setServer();
  completeLogin(*triple);
  app_.journeyEvent("New_UI_Successful_Login");
}

void LoginReplyHandlers::facebookOption(const std::string& text) {
  const char* word = app_.isStoreBuild() ? "show_fbpro" : "show_fb";
  if (!contains(text, word)) return;
  const std::string payload = messagePayload(text);
  if (payload.empty()) return;
  LoginScreenPort* screen = app_.loginScreen();
  if (payload == "1") {
    app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompleted show_fb response");
    screen->showFacebookButton();
  } else {
    screen->hideFacebookButton();
  }
  if (app_.loginPanelState() == kPanelSignUp) screen->showLoginSceneSection(true);
}

void LoginReplyHandlers::facebookSendEmail(const std::string& text) {
  const std::string message = messagePayload(messagePayload(text));
  if (LoginScreenPort* screen = app_.loginScreen()) screen->setLinkMessage(message);
  app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompleted SendEmail response");
  app_.setLayerState(kSubLayerLinkMessage);
  app_.setFbBtnPressedfromLoginScene(false);
  showPopupDilogWithEditBox(message);
  if (contains(text, "Unable to Register")) {
    app_.journeyEvent("New_UI_Error_Already_Registered_New_Mobile_Number_FB");
  }
}

void LoginReplyHandlers::showPopupDilogWithEditBox(const std::string& message) {
  if (contains(message, "Error:")) {
    app_.analyticsEvent("AppInstall_Login_Error", "1");
    popup(kAppTitle, message);
    return;
  }
  LoginScreenPort* screen = app_.loginScreen();
  if (!screen) return;
  screen->showNumberLoginPanel();
  if (screen->hasNumberPanel()) screen->addFacebookTextToNumberPanel();
}

void LoginReplyHandlers::facebookAlreadyPresent(const std::string& text) {
  app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompleted alreadyPresent response");
  const KeyAndQuestion parts = keyAndQuestion(messagePayload(text));
  LoginScreenPort* screen = app_.loginScreen();
  screen->setFacebookEmailText(parts.key);
  if (parts.question.empty()) return;
  LoginAppPort& app = app_;
  screen->showTwoButtonPopup(kAppTitle, parts.question, "Confirm", "", [&app](int value) {
    if (value != 2) return;
    if (LoginScreenPort* running = app.loginScreen()) running->sendEmailDetailsforFb();
  });
}

void LoginReplyHandlers::facebookOtpStep(const std::string& text) {
  app_.setSecretSetting(kRememberedPasswordKey, "");
  app_.setSetting(kLastEmailKey, "");
  const FacebookOtpReply otp = facebookOtpReply(text);
  if (otp.number.empty()) return;
  app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompletedOTP response");
  if (LoginScreenPort* screen = app_.loginScreen()) {
    screen->showOtpPanel(otp.number, otp.message, "", otp.countdown, "", "", false);
  }
  app_.journeyEvent("New_UI_Submit_Mobile_Number_FB");
}

}  // namespace loginweb
