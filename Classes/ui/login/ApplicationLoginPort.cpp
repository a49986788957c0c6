#include "ApplicationLoginPort.h"

#include "Classes/app/RummyApplication.h"
#include "LoginController.h"
#include "LoginScreenPort.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

ApplicationLoginPort::~ApplicationLoginPort() {
  if (LoginController::getAppPort() == this) LoginController::setAppPort(nullptr);
}

void ApplicationLoginPort::install() {
  LoginController::setAppPort(this);
  app_.setLoginWebResume([this](const std::string& layer, const std::string& kind) {
    if (LoginScreenPort* screen = loginScreen()) screen->continueRequestAfterCaptcha(layer, kind);
  });
}

LoginScreenPort* ApplicationLoginPort::loginScreen() {
  return dynamic_cast<LoginScreenPort*>(app_.getSignUp_SignIn_view());
}

int ApplicationLoginPort::loginPanelState() const { return app_.getLoginSceneSection(); }
void ApplicationLoginPort::setLayerState(int code) { app_.setLayerState(code); }
// The account login was handed to the XMPP login and has not ended yet.
bool ApplicationLoginPort::isWebLoginDone() const { return app_.isLoginInProgress(); }
bool ApplicationLoginPort::isInBackground() const { return app_.IsApplicationRunningInBackground(); }
bool ApplicationLoginPort::isStoreBuild() const { return app_.isgooglePlayStoreBuild(); }
bool ApplicationLoginPort::isNetworkAvailable() const {
  return velmo::DeviceHelper::getInstance()->IsNetworkAvailable();
}
void ApplicationLoginPort::showLoadingDialog(const std::string& text) { app_.showMessageDialog(text, false); }
void ApplicationLoginPort::showLoadingDialogForOtp(const std::string& text) { app_.showMessageDialogForOtp(text); }
void ApplicationLoginPort::removeLoadingDialog() { app_.removeMessageDialog(); }
void ApplicationLoginPort::removeLoadingDialogForced() { app_.removeMessageDialogForced(); }
void ApplicationLoginPort::showMaintenancePopup(const std::string& message) {
  app_.showMaintainancePopupDialog(message);
}
void ApplicationLoginPort::removeForcePopupLayer() { app_.removeForcePopupLayer(); }
std::string ApplicationLoginPort::sessionId() const { return app_.getSessionId(); }
void ApplicationLoginPort::setSessionId(const std::string& id) { app_.setSessionId(id); }
void ApplicationLoginPort::clearSessionId() { app_.clearSessionId(); }
void ApplicationLoginPort::getSessionIdFromServer(bool showProgress) { app_.getSessionIdFromServer(showProgress); }
void ApplicationLoginPort::setLayerTypeForAutoRqst(const std::string& layer, const std::string& kind) {
  app_.setLayerTypeForAutoRqst(layer, kind);
}
void ApplicationLoginPort::processAutoRqst() { app_.processAutoRqst(); }
// The signed query of the web actions is not part of this build: the
// captcha page is opened as the server named it.
std::string ApplicationLoginPort::urlWithSecuritySalt(const std::string& address, const std::string&,
                                                      const std::string&) {
  return address;
}
void ApplicationLoginPort::doVelmoLogin(const std::string& userId, const std::string& token,
                                        const std::string& expiry) {
  app_.doVelmoLogin(userId, token, expiry);
}
void ApplicationLoginPort::saveVelmoLoginDetails(const std::string& userId, const std::string& token,
                                                 const std::string& expiry) {
  app_.saveVelmoLoginDetails(userId, token, expiry);
}
void ApplicationLoginPort::showStartingScene() { app_.showStartingScene(); }
void ApplicationLoginPort::useDefaultXmppServer() { app_.useDefaultXmppServer(); }
void ApplicationLoginPort::resendOtp(const std::string& phoneNumber, const std::string& timer) {
  app_.resendOtp(phoneNumber, timer);
}
void ApplicationLoginPort::removeOtpLayer(const std::string& message) { app_.removeOtpLayer(message); }
void ApplicationLoginPort::removePopupDialogsIfAny() { app_.removePopupDialogsIfAny(); }
void ApplicationLoginPort::doFBLogin() { app_.doFBLogin(); }
void ApplicationLoginPort::setFbBtnPressedfromLoginScene(bool pressed) { app_.setFbBtnPressedfromLoginScene(pressed); }
// The action dispatcher of deep links is not part of this build: only an
// https address is opened (in the system's browser); anything else is dropped.
void ApplicationLoginPort::processDeepLink(const std::string& link) {
  if (link.rfind("https://", 0) == 0) GameHelper::openUrl(link);
}

std::string ApplicationLoginPort::setting(const std::string& key) const {
  return engine::UserDefault::getInstance()->getStringForKey(key, "");
}
void ApplicationLoginPort::setSetting(const std::string& key, const std::string& value) {
  engine::UserDefault::getInstance()->setStringForKey(key, value);
}
void ApplicationLoginPort::setBoolSetting(const std::string& key, bool value) {
  engine::UserDefault::getInstance()->setBoolForKey(key, value);
}
void ApplicationLoginPort::setSecretSetting(const std::string& key, const std::string& value) {
  engine::SecureStore::getInstance()->setStringForKey(key, value);
  engine::SecureStore::getInstance()->flush();
}
void ApplicationLoginPort::flushSettings() { engine::UserDefault::getInstance()->flush(); }
void ApplicationLoginPort::analyticsEvent(const std::string& name, const std::string& value) {
  GameHelper::LogGoogleAnalyticsEvents(name, value);
}
void ApplicationLoginPort::journeyEvent(const std::string& name) { app_.sendUserJourneyEvent(name); }
void ApplicationLoginPort::crashBreadcrumb(const std::string& key, const std::string& step) {
  GameHelper::logCrash(key, step);
}
