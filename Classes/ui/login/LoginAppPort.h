#pragma once
// What the login web protocol (LoginReplyHandlers, LoginController) asks of
// the application object: the loading dialog, the session id and the pending
// request, the web-login completion, stored settings, events and the login
// screen itself. RummyApplication implements it
// (RummyApplication_LoginWeb.cpp); the tests give a recording implementation.
//
// Main thread only. Secrets (session ids, tokens, passwords, one-time codes)
// pass through here: an implementation keeps them in memory or in the
// protected store (engine::SecureStore, through setSecretSetting) and never
// writes them to a log line. The port is borrowed for the whole life of the
// LoginController that is given it.

#include <string>

class LoginScreenPort;

class LoginAppPort {
 public:
  virtual ~LoginAppPort() = default;

  // ---- The screens ----
  // The login screen while it is the running scene's layer, else null.
  // Borrowed for the current call only.
  virtual LoginScreenPort* loginScreen() = 0;
  // The login panel state (0 none, 1 sign-up section, 2 e-mail and password
  // panel, 4 number panel, 5 number panel after Facebook, 6 OTP, 7 display name).
  virtual int loginPanelState() const = 0;
  // RummyApplication::setLayerState: the sub-layer code reopened after a rebuild.
  virtual void setLayerState(int code) = 0;

  // ---- State of the application ----
  // Set from the hand-over of an account login to the XMPP login until that
  // login succeeds or the session logs out; replies are then ignored.
  virtual bool isWebLoginDone() const = 0;
  virtual bool isInBackground() const = 0;
  virtual bool isStoreBuild() const = 0;
  virtual bool isNetworkAvailable() const = 0;

  // ---- Loading dialog and application popups ----
  virtual void showLoadingDialog(const std::string& text) = 0;         // showMessageDialog
  virtual void showLoadingDialogForOtp(const std::string& text) = 0;   // showMessageDialogForOtp
  virtual void removeLoadingDialog() = 0;                              // removeMessageDialog
  virtual void removeLoadingDialogForced() = 0;                        // removeMessageDialogForced
  virtual void showMaintenancePopup(const std::string& message) = 0;  // showMaintainancePopupDialog
  virtual void removeForcePopupLayer() = 0;

  // ---- Session id and the pending request ----
  virtual std::string sessionId() const = 0;
  virtual void setSessionId(const std::string& id) = 0;
  virtual void clearSessionId() = 0;
  // Asks the login web server for a new session id (with the loading dialog when shown).
  virtual void getSessionIdFromServer(bool showProgress) = 0;
  // Records the step to resume once a session id or the captcha page answers.
  virtual void setLayerTypeForAutoRqst(const std::string& layer, const std::string& kind) = 0;
  // Resumes the recorded step (the login screen presses its button again).
  virtual void processAutoRqst() = 0;
  // The address with the application's signed query appended (the captcha page).
  virtual std::string urlWithSecuritySalt(const std::string& address, const std::string& a,
                                          const std::string& b) = 0;

  // ---- The web login's end ----
  // Stores the account triple and the login kind, opens the lobby and starts the XMPP login.
  virtual void doVelmoLogin(const std::string& userId, const std::string& token, const std::string& expiry) = 0;
  // The store build's completion: stores the triple only.
  virtual void saveVelmoLoginDetails(const std::string& userId, const std::string& token,
                                     const std::string& expiry) = 0;
  virtual void showStartingScene() = 0;
  virtual void clearDeepLinkURL() = 0;
  // The XMPP client's server address becomes the production host, port 5222.
  virtual void useDefaultXmppServer() = 0;
  // The XMPP client's server address becomes (host, port).
  virtual void setXmppServer(const std::string& host, int port) = 0;

  // ---- Other steps of the application ----
  // RummyApplication::resendOtp: restarts the OTP panel's countdown.
  virtual void resendOtp(const std::string& phoneNumber, const std::string& timer) = 0;
  // RummyApplication::removeOtpLayer: closes the OTP panel and shows the message.
  virtual void removeOtpLayer(const std::string& message) = 0;
  virtual void removePopupDialogsIfAny() = 0;
  virtual void doFBLogin() = 0;
  virtual void setFbBtnPressedfromLoginScene(bool pressed) = 0;
  // Clears the record that a Facebook login is under way.
  virtual void clearFacebookLoginFlag() = 0;
  virtual void processDeepLink(const std::string& link) = 0;
  // The OTP panel's referral flag (drawn by the panel when it rebuilds).
  virtual void setReferralApplied(bool applied) = 0;

  // ---- Stored settings ----
  // The plain store (engine::UserDefault): numbers, addresses, flags.
  virtual std::string setting(const std::string& key) const = 0;
  virtual void setSetting(const std::string& key, const std::string& value) = 0;
  virtual void setBoolSetting(const std::string& key, bool value) = 0;
  // The protected store (engine::SecureStore): passwords and tokens only.
  virtual void setSecretSetting(const std::string& key, const std::string& value) = 0;
  virtual void flushSettings() = 0;

  // ---- Events and breadcrumbs (never carry a secret) ----
  virtual void analyticsEvent(const std::string& name, const std::string& value) = 0;
  virtual void journeyEvent(const std::string& name) = 0;
  virtual void crashBreadcrumb(const std::string& key, const std::string& step) = 0;
};
