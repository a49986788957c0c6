#pragma once
// The reply handlers of the login web requests: each reads the HTTP status
// and the reply text (LoginReplyClassifier) and acts through the application
// (LoginAppPort) and the login screen (LoginScreenPort). LoginController owns
// one and calls the handler its request names when the reply arrives.
//
// A status other than 200 is a failure whatever the text says: the handler
// takes its failure road at once (a transport failure arrives the same way,
// with status 0). An empty session id is a failure too: taking it would ask
// for a session id again and again.
//
// Main thread only. Reply texts hold tokens and session ids: they are never
// written to a log line. The port is borrowed for the object's life.

#include <string>

#include "LoginAccountList.h"
#include "LoginReplyClassifier.h"

class LoginAppPort;
class LoginScreenPort;

namespace loginweb {

inline constexpr const char* kServerTitle = "Quan Drelo";
inline constexpr const char* kAppTitle = "Quandrelo";
inline constexpr const char* kNoNetworkText = "Check Your Network Connectivity";
inline constexpr int kSuccessStatus = 200;

// Stored settings the handlers write.
inline constexpr const char* kPasswordVisibleKey = "VELMO_PASSWORD_EDITBOX_VISIBLE";
inline constexpr const char* kLastEmailKey = "USER_LAST_LOGIN_EMAIL_ID";
inline constexpr const char* kLastMobileKey = "USER_LAST_LOGIN_MOBILE_NO";
inline constexpr const char* kCurrentEmailKey = "VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID";
inline constexpr const char* kFacebookTokenWithPhoneKey = "FB_AccessTokenKeyWithPhNo";
inline constexpr const char* kRememberedPasswordKey = "password";  // protected store

class LoginReplyHandlers {
 public:
  explicit LoginReplyHandlers(LoginAppPort& app) : app_(app) {}

  // The session-id request; also in the background.
  void onSessionId(int status, const std::string& text);
  // The login screen's submission and the e-mail and password panel's login.
  void onOldAndNewNumber(int status, const std::string& text);
  // The mobile-number panel's submission.
  void onNewNumber(int status, const std::string& text);
  // The OTP panel's login, new account and Facebook link.
  void onSubmittingOtp(int status, const std::string& text);
  void onDisplayName(int status, const std::string& text);
  void onResendOtp(int status, const std::string& text);
  void onReferral(int status, const std::string& text);
  void onEmailDetails(int status, const std::string& text);
  // The Facebook logins, the e-mail link and the Facebook-option check.
  void onFacebookLogin(int status, const std::string& text);
  void onForgotPassword(int status, const std::string& text);
  void onHelpVisibility(int status, const std::string& text);
  void onClaimForcePopup(int status, const std::string& text);

  // The account list to the OTP panel (also an empty one).
  void parseJSon(const std::string& json);
  // The store build's completion: saved, deep link forgotten, starting scene.
  void showConfirmationPopup(const AccountTriple& triple);
  // The outcome of an e-mail link ("Error:" shown, else the number panel).
  void showPopupDilogWithEditBox(const std::string& message);

  // Which of the OTP panel's requests onSubmittingOtp answers: "login",
  // "newaccount" (the sign-up form) or "fblogin" (the Facebook link). A
  // captcha page or an expired session resumes that request, not the code's.
  void setOtpRequestKind(const std::string& kind) { otpKind_ = kind; }

  bool getHelpBtnVisibilityStatus() const { return helpButton_; }
  void showHelpButton() { helpButton_ = true; }
  void hideHelpButton() { helpButton_ = false; }

 private:
  void popup(const std::string& title, const std::string& text);
  void openCaptcha(const std::string& text, const char* suffix);
  void restartSession(const char* layer, const char* kind);
  void completeLogin(const AccountTriple& triple);
  void otpMessage(const std::string& text);
  void numberLoginError(const std::string& text);
  void numberLoginSuccess(const std::string& text);
  void facebookOption(const std::string& text);
  void facebookSendEmail(const std::string& text);
  void facebookAlreadyPresent(const std::string& text);
  void facebookOtpStep(const std::string& text);

  LoginAppPort& app_;
  bool helpButton_ = false;
  std::string otpKind_ = "login";
};

}  // namespace loginweb
