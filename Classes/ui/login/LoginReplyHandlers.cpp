#include "LoginReplyHandlers.h"

#include "LoginAppPort.h"
#include "LoginScreenPort.h"

namespace loginweb {

namespace {

constexpr const char* kBreadcrumbKey = "Quandrelo login scene";
constexpr int kSubLayerDisplayName = 1;
constexpr int kPanelSignUp = 1;

constexpr StatusTest kSubmittingOtpTests[] = {
    {ReplyStatus::kAlreadyPresent, Match::kStartsWith}, {ReplyStatus::kNewAccount, Match::kStartsWith},
    {ReplyStatus::kCaptcha, Match::kStartsWith},        {ReplyStatus::kSessionExpired, Match::kStartsWith},
    {ReplyStatus::kServerMaintenance, Match::kContains}, {ReplyStatus::kMessage, Match::kStartsWith},
    {ReplyStatus::kError, Match::kStartsWith},
};

constexpr StatusTest kDisplayNameTests[] = {
    {ReplyStatus::kAlreadyPresent, Match::kStartsWith}, {ReplyStatus::kCaptcha, Match::kStartsWith},
    {ReplyStatus::kSessionExpired, Match::kStartsWith}, {ReplyStatus::kMessage, Match::kStartsWith},
    {ReplyStatus::kServerMaintenance, Match::kContains}, {ReplyStatus::kError, Match::kStartsWith},
};

constexpr StatusTest kResendTests[] = {
    {ReplyStatus::kAlreadyPresent, Match::kStartsWith}, {ReplyStatus::kMessage, Match::kStartsWith},
    {ReplyStatus::kError, Match::kStartsWith},          {ReplyStatus::kCaptcha, Match::kStartsWith},
    {ReplyStatus::kSessionExpired, Match::kStartsWith},
};

bool succeeded(int status) { return status == kSuccessStatus; }

}  // namespace

// ---- Shared steps ----

void LoginReplyHandlers::popup(const std::string& title, const std::string& text) {
  if (LoginScreenPort* screen = app_.loginScreen()) screen->showMessagePopup(title, text);
}

void LoginReplyHandlers::openCaptcha(const std::string& text, const char* suffix) {
  const std::string address = app_.urlWithSecuritySalt(afterFirstSpace(text), "0", "0") + suffix;
  if (LoginScreenPort* screen = app_.loginScreen()) screen->openWebViewLayer(address);
}

void LoginReplyHandlers::restartSession(const char* layer, const char* kind) {
  app_.clearSessionId();
  app_.setLayerTypeForAutoRqst(layer, kind);
  app_.getSessionIdFromServer(true);
}

void LoginReplyHandlers::completeLogin(const AccountTriple& triple) {
  if (app_.isStoreBuild()) {
    showConfirmationPopup(triple);
  } else {
    app_.doVelmoLogin(triple.userId, triple.token, triple.expiry);
  }
}

void LoginReplyHandlers::parseJSon(const std::string& json) {
  const LoginAccountList accounts = parseAccountList(json);
  LoginScreenPort* screen = app_.loginScreen();
  if (screen && screen->hasOtpPanel()) screen->showAccountList(accounts);
}

void LoginReplyHandlers::showConfirmationPopup(const AccountTriple& triple) {
  app_.saveVelmoLoginDetails(triple.userId, triple.token, triple.expiry);
  app_.clearDeepLinkURL();
  app_.showStartingScene();
}

// ---- Session id ----

void LoginReplyHandlers::onSessionId(int status, const std::string& text) {
  if (contains(text, "Error") || contains(text, "error")) {
    popup(kServerTitle, text);
    return;
  }
  const std::string sessionId = afterFirstSpace(text);
  if (!succeeded(status) || sessionId.empty()) {
    app_.removeLoadingDialogForced();
    popup(kAppTitle, kNoNetworkText);
    return;
  }
  app_.setSessionId(sessionId);
  app_.processAutoRqst();
}

// ---- The OTP submission ----

void LoginReplyHandlers::otpMessage(const std::string& text) {
  const std::string payload = messagePayload(text);
  if (!startsWith(text, "MSGDOWNLOAD")) {
    popup(kServerTitle, payload);
    return;
  }
  LoginScreenPort* screen = app_.loginScreen();
  if (!screen) return;
  const MessageWithLink parts = messageWithLink(payload);
  LoginAppPort& app = app_;
  const std::string link = parts.link;
  screen->showTwoButtonPopup(kServerTitle, parts.message, "Download", "Cancel", [&app, link](int value) {
    if (value == 2 && !link.empty()) {
      app.processDeepLink(link);
      return;
    }
    if (LoginScreenPort* running = app.loginScreen()) running->removeOtpPanel(true);
  });
}

void LoginReplyHandlers::onSubmittingOtp(int status, const std::string& text) {
  app_.removeLoadingDialogForced();
  if (app_.isInBackground() || text.empty()) return;
  if (!succeeded(status)) {
    app_.removeLoadingDialogForced();
    return;
  }
  LoginScreenPort* screen = app_.loginScreen();
  switch (firstMatch(text, kSubmittingOtpTests)) {
    case ReplyStatus::kAlreadyPresent:
      parseJSon(accountListPayload(text));
      return;
    case ReplyStatus::kNewAccount:
      app_.setLayerState(kSubLayerDisplayName);
      app_.journeyEvent("New_UI_Submit_Valid_OTP");
      if (screen) screen->showDisplayNamePanel();
      return;
    case ReplyStatus::kCaptcha:
      openCaptcha(text, ("&layer=otp&type=" + otpKind_).c_str());
      return;
    case ReplyStatus::kSessionExpired:
      restartSession("otp", otpKind_.c_str());
      return;
    case ReplyStatus::kServerMaintenance:
      app_.showMaintenancePopup(maintenanceMessage(text));
      return;
    case ReplyStatus::kMessage:
      otpMessage(text);
      return;
    case ReplyStatus::kError:
      app_.analyticsEvent("AppInstall_OTP_Error", "1");
      if (screen && screen->hasOtpPanel()) screen->showOtpErrorStrip(text);
      app_.journeyEvent("New_UI_Error_Invalid_OTP");
      return;
    default:
      break;
  }
  const std::optional<AccountTriple> triple = accountTriple(text);
  if (!triple) return;
  app_.journeyEvent("New_UI_Submit_Valid_OTP");
  if (screen) screen->setServer();
  completeLogin(*triple);
  app_.journeyEvent("New_UI_Successful_Login");
}

// ---- Display name, resend, referral, e-mail details ----

void LoginReplyHandlers::onDisplayName(int status, const std::string& text) {
  app_.removeLoadingDialogForced();
  if (app_.isInBackground() || text.empty()) return;
  if (!succeeded(status)) {
    app_.removeLoadingDialogForced();
    return;
  }
  LoginScreenPort* screen = app_.loginScreen();
  const bool panel = screen && screen->hasDisplayNamePanel();
  switch (firstMatch(text, kDisplayNameTests)) {
    case ReplyStatus::kAlreadyPresent:
      parseJSon(accountListPayload(text));
      return;
    case ReplyStatus::kCaptcha:
      openCaptcha(text, "&layer=otp&type=newaccount");
      return;
    case ReplyStatus::kSessionExpired:
      restartSession("otp", "display_name");
      return;
    case ReplyStatus::kMessage:
      if (panel) screen->showDisplayNameErrorStrip(messagePayload(text));
      return;
    case ReplyStatus::kServerMaintenance:
      app_.showMaintenancePopup(maintenanceMessage(text));
      return;
    case ReplyStatus::kError:
      app_.analyticsEvent("AppInstall_OTP_Error", "1");
      if (panel) screen->showDisplayNameErrorStrip(text);
      if (contains(text, "Referral")) app_.journeyEvent("New_UI_Error_Invalid_Referral_Code");
      return;
    default:
      break;
  }
  const std::optional<AccountTriple> triple = accountTriple(text);
  if (!triple) return;
  if (screen) screen->setServer();
  completeLogin(*triple);
  app_.journeyEvent("New_UI_Successful_Login");
}

void LoginReplyHandlers::onResendOtp(int status, const std::string& text) {
  app_.removeLoadingDialogForced();
  if (app_.isInBackground()) return;
  if (!succeeded(status)) {
    app_.removeLoadingDialogForced();
    return;
  }
  switch (firstMatch(text, kResendTests)) {
    case ReplyStatus::kAlreadyPresent:
      return;
    case ReplyStatus::kMessage:
      popup(kServerTitle, messagePayload(text));
      return;
    case ReplyStatus::kError:
      app_.analyticsEvent("AppInstall_OTP_Error", "1");
      popup(kServerTitle, text);
      return;
    case ReplyStatus::kCaptcha:
      openCaptcha(text, "&layer=otp&type=resendotp");
      return;
    case ReplyStatus::kSessionExpired:
      restartSession("otp", "resendotp");
      return;
    default:
      break;
  }
  // The new countdown is the word after the status word; a message after it
  // (an "otp <seconds> <message>" answer) is not part of the countdown.
  LoginScreenPort* screen = app_.loginScreen();
  if (screen && screen->hasOtpPanel()) app_.resendOtp(screen->otpPanelPhoneNumber(), otpReply(text).countdown);
}

void LoginReplyHandlers::onReferral(int status, const std::string& text) {
  app_.removeLoadingDialogForced();
  if (app_.isInBackground() || text.empty()) return;
  LoginScreenPort* screen = app_.loginScreen();
  const bool panel = screen && screen->hasOtpPanel();
  if (succeeded(status) && matches(text, {ReplyStatus::kError, Match::kStartsWith})) {
    app_.analyticsEvent("AppInstall_OTP_Error", "1");
    popup(kServerTitle, text);
    if (panel) {
      app_.setReferralApplied(false);
      screen->showReferralResult(false);
    }
    return;
  }
  if (!succeeded(status) || text.size() < 2 || !matches(text, {ReplyStatus::kOk, Match::kContains})) {
    app_.removeLoadingDialogForced();
    return;
  }
  if (panel) {
    app_.setReferralApplied(true);
    screen->showReferralResult(true);
  }
  app_.journeyEvent("Apply_Valid_ Referral_Code");
}

void LoginReplyHandlers::onEmailDetails(int status, const std::string& text) {
  app_.removeLoadingDialogForced();
  if (app_.isInBackground()) return;
  if (!succeeded(status)) {
    app_.removeLoadingDialogForced();
    popup(kAppTitle, kNoNetworkText);
    return;
  }
  switch (firstMatch(text, kResendTests)) {
    case ReplyStatus::kAlreadyPresent:
      return;
    case ReplyStatus::kMessage:
      popup(kServerTitle, messagePayload(text));
      return;
    case ReplyStatus::kError:
      app_.analyticsEvent("AppInstall_OTP_Error", "1");
      popup(kServerTitle, text);
      return;
    case ReplyStatus::kCaptcha:
      openCaptcha(text, "&layer=otp&type=emaildetails");
      return;
    case ReplyStatus::kSessionExpired:
      restartSession("otp", "emaildetails");
      return;
    default:
      break;
  }
  app_.removeOtpLayer(text);
}

// ---- Forgot password, help, claim ----

void LoginReplyHandlers::onForgotPassword(int status, const std::string& text) {
  if (app_.isWebLoginDone()) return;
  app_.removeLoadingDialogForced();
  if (app_.isInBackground() || text.empty()) return;
  LoginScreenPort* screen = app_.loginScreen();
  if (!screen || !screen->hasPasswordPanel()) return;
  if (!succeeded(status)) {
    screen->showPasswordPanelInfo("Something went wrong");
    return;
  }
  screen->showPasswordPanelInfo(text);
  if (contains(text, "exist")) {
    app_.journeyEvent("Error_Forgot_Password_Invalid_Email");
  } else if (contains(text, "registered")) {
    app_.journeyEvent("Message_Forgot_Password_Submit_Valid_Email");
  }
}

void LoginReplyHandlers::onHelpVisibility(int status, const std::string& text) {
  if (app_.isWebLoginDone() || app_.isInBackground() || text.empty() || !succeeded(status)) return;
  LoginScreenPort* screen = app_.loginScreen();
  if (!screen) return;
  const std::optional<bool> flag = helpFlag(text, app_.isStoreBuild() ? "pro_showhelp" : "apk_showhelp");
  if (flag) {
    helpButton_ = *flag;
    if (*flag) app_.crashBreadcrumb(kBreadcrumbKey, "onHttpRequestCompleted show_fb response");
  }
  if (app_.loginPanelState() == kPanelSignUp) screen->showLoginSceneSection(true);
}

void LoginReplyHandlers::onClaimForcePopup(int status, const std::string& text) {
  app_.removeLoadingDialogForced();
  if (app_.isInBackground() || text.empty() || !succeeded(status)) return;
  if (text == "success") {
    app_.removeLoadingDialog();
    app_.removeForcePopupLayer();
  }
}

}  // namespace loginweb
