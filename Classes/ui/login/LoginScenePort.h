#pragma once
// LoginScenePort: the login screen as the login web protocol's reply
// handlers see it (LoginScreenPort), forwarding to a LoginScene and its
// panels. A panel operation does nothing while that panel is absent; a
// question about an absent panel answers false, "" or -1.
//
// Main thread. Borrows the screen: made by LoginScene::port() for one call
// and dropped with it. Texts may hold one-time codes: never logged here.

#include <string>

#include "LoginScreenPort.h"

class LoginScene;

class LoginScenePort : public LoginScreenPort {
 public:
  explicit LoginScenePort(LoginScene& screen) : screen_(screen) {}

  void showMessagePopup(const std::string& title, const std::string& text) override;
  void showTwoButtonPopup(const std::string& title, const std::string& text, const std::string& first,
                          const std::string& second, std::function<void(int)> callback) override;

  std::string entryText() const override;
  std::string submissionName() const override;
  void showLoginErrorStrip(const std::string& text) override;
  void setServer() override;
  void showFacebookButton() override;
  void hideFacebookButton() override;
  void showLoginSceneSection(bool show) override;
  void openWebViewLayer(const std::string& address) override;
  void setLinkMessage(const std::string& message) override;
  void setFacebookEmailText(const std::string& key) override;
  void sendEmailDetailsforFb() override;
  void continueRequestAfterCaptcha(const std::string& layer, const std::string& kind) override;

  void showOtpPanel(const std::string& number, const std::string& message, const std::string& referral,
                    const std::string& countdown, const std::string& displayName, const std::string& email,
                    bool numberLogin) override;
  void removeOtpPanel(bool backToSignUp) override;
  void showNumberLoginPanel() override;
  void addFacebookTextToNumberPanel() override;
  void showDisplayNamePanel() override;
  void showPasswordPanel() override;

  bool hasOtpPanel() const override;
  bool hasNumberPanel() const override;
  bool hasDisplayNamePanel() const override;
  bool hasPasswordPanel() const override;
  std::string otpPanelPhoneNumber() const override;
  std::string numberPanelText() const override;
  int rememberMeState() const override;

  void showOtpErrorStrip(const std::string& text) override;
  void showAccountList(const LoginAccountList& accounts) override;
  void showDisplayNameErrorStrip(const std::string& text) override;
  void showPasswordPanelInfo(const std::string& text) override;
  void showPasswordPanelEmailError(const std::string& text) override;
  void showReferralResult(bool accepted) override;

 private:
  LoginScene& screen_;
};
