#pragma once
// The login web protocol's interface to the application (LoginAppPort) over
// the real application object's login face: each operation forwards to
// LoginFace (implemented by RummyApplication),
// the stored settings go to engine::UserDefault and the secrets to
// engine::SecureStore, events to the analytics and journey senders. The
// login screen is found as the scene layer (getSignUp_SignIn_view) when it
// implements LoginScreenPort.
//
// Main thread. Borrows the application, which must outlive it; install()
// makes it the login controller's port and the application's resume.

#include <memory>
#include <string>

#include "LoginAppPort.h"
#include "LoginRequestBodies.h"

class LoginFace;
class LoginScene;

class ApplicationLoginPort : public LoginAppPort {
 public:
  explicit ApplicationLoginPort(LoginFace& app) : app_(app) {}
  ~ApplicationLoginPort() override;

  // LoginController's port, the application's resume of a pending step
  // through the login screen (LoginScreenPort::continueRequestAfterCaptcha),
  // and the screens' submissions (LoginScreenHooks) sent by the controller.
  void install();
  // The login web server's domain: the running login screen's, else the
  // stored "logindomain".
  std::string loginDomain();

  LoginScreenPort* loginScreen() override;
  int loginPanelState() const override;
  void setLayerState(int code) override;
  bool isWebLoginDone() const override;
  bool isInBackground() const override;
  bool isStoreBuild() const override;
  bool isNetworkAvailable() const override;
  void showLoadingDialog(const std::string& text) override;
  void showLoadingDialogForOtp(const std::string& text) override;
  void removeLoadingDialog() override;
  void removeLoadingDialogForced() override;
  void showMaintenancePopup(const std::string& message) override;
  void removeForcePopupLayer() override;
  std::string sessionId() const override;
  void setSessionId(const std::string& id) override;
  void clearSessionId() override;
  void getSessionIdFromServer(bool showProgress) override;
  void setLayerTypeForAutoRqst(const std::string& layer, const std::string& kind) override;
  void processAutoRqst() override;
  std::string urlWithSecuritySalt(const std::string& address, const std::string& a, const std::string& b) override;
  void doVelmoLogin(const std::string& userId, const std::string& token, const std::string& expiry) override;
  void saveVelmoLoginDetails(const std::string& userId, const std::string& token, const std::string& expiry) override;
  void showStartingScene() override;
  // A link kept from before the new login does not survive it.
  void clearDeepLinkURL() override;
  void useDefaultXmppServer() override;
  void setXmppServer(const std::string& host, int port) override;
  void resendOtp(const std::string& phoneNumber, const std::string& timer) override;
  void removeOtpLayer(const std::string& message) override;
  void removePopupDialogsIfAny() override;
  void doFBLogin() override;
  void setFbBtnPressedfromLoginScene(bool pressed) override;
  void clearFacebookLoginFlag() override {}
  void processDeepLink(const std::string& link) override;
  void setReferralApplied(bool applied) override { referralApplied_ = applied; }
  bool isReferralApplied() const { return referralApplied_; }
  std::string setting(const std::string& key) const override;
  void setSetting(const std::string& key, const std::string& value) override;
  void setBoolSetting(const std::string& key, bool value) override;
  void setSecretSetting(const std::string& key, const std::string& value) override;
  void flushSettings() override;
  void analyticsEvent(const std::string& name, const std::string& value) override;
  void journeyEvent(const std::string& name) override;
  void crashBreadcrumb(const std::string& key, const std::string& step) override;

 private:
  void installScreenHooks();
  void installApplicationHooks();
  loginweb::FacebookLogin facebookLogin(const std::string& identifier) const;

  LoginFace& app_;
  bool referralApplied_ = false;
  // The running LoginScene's port, kept while that screen runs so that a
  // handler may ask for it again within one reply.
  LoginScene* portScene_ = nullptr;
  std::unique_ptr<LoginScreenPort> scenePort_;
};
