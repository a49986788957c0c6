#pragma once
// What the login web protocol (LoginReplyHandlers, LoginController) asks of
// the login screen (LoginScene) and its panels. LoginScene implements it; the
// tests give a recording implementation, so every reply handler is tested
// without building a screen.
//
// Each operation acts only on what is present: a panel operation does nothing
// while that panel is not on the login screen, and a question about an absent
// panel answers false or "". The handlers reach the port only while the login
// screen is the running scene's layer (LoginAppPort::loginScreen answers null
// otherwise).
//
// Main thread only. Texts handed to the port may be shown to the player but
// never logged: they can hold one-time codes and account ids. The port is
// borrowed: the application owns the screen; hold it no longer than one call.

#include <functional>
#include <string>

#include "LoginAccountList.h"

class LoginScreenPort {
 public:
  virtual ~LoginScreenPort() = default;

  // ---- Popups (the shared modal dialog, node tag 3211) ----
  // A message popup with one button.
  virtual void showMessagePopup(const std::string& title, const std::string& text) = 0;
  // A two-button popup; an empty second label shows one button. The callback
  // gets 2 for the first button, 1 for the second, 0 for close or back.
  virtual void showTwoButtonPopup(const std::string& title, const std::string& text, const std::string& first,
                                  const std::string& second, std::function<void(int)> callback) = 0;

  // ---- The login screen itself ----
  // The text of the login field (a number or an e-mail address), as typed.
  virtual std::string entryText() const = 0;
  // The name of the button that started the current submission
  // ("signUpRegisterBtnPressed" for the login screen's continue button).
  virtual std::string submissionName() const = 0;
  // Puts the text in the login section's error strip (background 62 > strip
  // 105) and shows the strip and its clear button (106).
  virtual void showLoginErrorStrip(const std::string& text) = 0;
  // LoginScene::setServer: fixes the XMPP server of the coming login from
  // the screen's server fields.
  virtual void setServer() = 0;
  virtual void showFacebookButton() = 0;
  virtual void hideFacebookButton() = 0;
  // LoginScene::showLoginSceneSection.
  virtual void showLoginSceneSection(bool show) = 0;
  // Opens the address in the login screen's web view (the captcha page).
  virtual void openWebViewLayer(const std::string& address) = 0;
  // The message of the last "SendEmail" reply, kept for a rebuild of the screen.
  virtual void setLinkMessage(const std::string& message) = 0;
  // The key of the last Facebook "AlreadyPresent" reply, posted as "key=" by
  // sendEmailDetailsforFb.
  virtual void setFacebookEmailText(const std::string& key) = 0;
  // LoginScene::sendEmailDetailsforFb: posts the e-mail link request.
  virtual void sendEmailDetailsforFb() = 0;
  // Presses again, in code, the button of the step recorded as (layer, kind)
  // (LoginScene::conitnueRqstAfterCaptcha).
  virtual void continueRequestAfterCaptcha(const std::string& layer, const std::string& kind) = 0;

  // ---- Panels: opening and closing ----
  // The OTP panel (tag 5000) with the number or address the code went to,
  // the message, the referral code, the resend countdown (seconds as text),
  // the display name, the e-mail address and the number-login flag.
  virtual void showOtpPanel(const std::string& number, const std::string& message, const std::string& referral,
                            const std::string& countdown, const std::string& displayName, const std::string& email,
                            bool numberLogin) = 0;
  // Closes the OTP panel; back to the panel before it when backToSignUp.
  virtual void removeOtpPanel(bool backToSignUp) = 0;
  // The mobile-number panel (tag 4000).
  virtual void showNumberLoginPanel() = 0;
  // NumberLoginLayer::addTextOnFacebookLogin.
  virtual void addFacebookTextToNumberPanel() = 0;
  // The display-name panel (tag 6000).
  virtual void showDisplayNamePanel() = 0;
  // The e-mail and password panel (tag 3000).
  virtual void showPasswordPanel() = 0;

  // ---- Panels: questions ----
  virtual bool hasOtpPanel() const = 0;
  virtual bool hasNumberPanel() const = 0;
  virtual bool hasDisplayNamePanel() const = 0;
  virtual bool hasPasswordPanel() const = 0;
  // OtpLayer::getPhoneNo.
  virtual std::string otpPanelPhoneNumber() const = 0;
  // NumberLoginLayer::getNumberLayerEditBoxTxt.
  virtual std::string numberPanelText() const = 0;
  // The e-mail and password panel's "Remember me" box (tag 115): 1 selected,
  // 0 not selected, -1 no such box.
  virtual int rememberMeState() const = 0;

  // ---- Panels: messages ----
  // OtpLayer::updateOtpErrorStrip.
  virtual void showOtpErrorStrip(const std::string& text) = 0;
  // OtpLayer::createInfoPopup: the accounts as options (also an empty list).
  virtual void showAccountList(const LoginAccountList& accounts) = 0;
  // DisplayNameLayer::updateAndShowErrorStrip.
  virtual void showDisplayNameErrorStrip(const std::string& text) = 0;
  // ForgotPasswordLayer::updateAndShowInfoMsgBox.
  virtual void showPasswordPanelInfo(const std::string& text) = 0;
  // The e-mail and password panel's e-mail message box (tag 111), shown.
  virtual void showPasswordPanelEmailError(const std::string& text) = 0;
  // The referral marks of the OTP panel: the referral box shows child 79 and
  // hides 78; the referral button (94) shows its accepted mark (81) when
  // accepted, else its refused mark (82).
  virtual void showReferralResult(bool accepted) = 0;
};
