/*
 * Connects the login controller and the login screens to the application object. install()
 * registers this port with the controller and fills the screen hooks, whose closures turn a
 * submitted form into a request structure and pass it to the controller with the domain looked up
 * at that moment. In the other direction the controller calls the port, which mostly forwards to
 * the application, the settings stores or the analytics helpers. The registered closures hold a
 * pointer to this port, so the destructor has to withdraw them. The port itself keeps little
 * state, chiefly the cached port of the running login scene.
 */
#include "ApplicationLoginPort.h"

#include "Classes/app/AppLoginScreen.h"
#include "Classes/app/BuiltInSettings.h"
#include "Classes/app/LoginDecisions.h"
#include "Classes/app/LoginFace.h"
#include "LoginController.h"
#include "LoginPages.h"
#include "LoginScene.h"
#include "LoginScreenHooks.h"
#include "LoginScreenPort.h"
#include "engine/core/FileUtils.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kLoginDomainKey = "logindomain";
// Looked up in the secure store, so it has to be written through setSecretSetting(); a token saved
// with setSetting() would not be found by facebookLogin().
constexpr const char* kFacebookTokenKey = "FB_AccessTokenKey";
// Looked up in the plain settings through setting(), unlike the token.
constexpr const char* kFacebookAccountIdKey = "FB_AccountIdKey";
constexpr const char* kOtpKey = "OTP";  // the typed code, kept in the protected store by the OTP panel

}  // namespace

ApplicationLoginPort::~ApplicationLoginPort() {
  // Only the port still registered may undo the registration. If port B was installed after port
  // A, destroying A leaves B's controller slot, hooks and resume callback in place.
  if (LoginController::getAppPort() != this) return;
  LoginController::setAppPort(nullptr);
  // The hooks capture this port, so they are replaced by empty ones before it goes away; otherwise
  // a later submission would call into a destroyed object.
  LoginScreenHooks::get() = LoginScreenHooks();
  // The application may already be gone (a port kept past its application is
  // dropped at exit): only the living one is touched.
  if (LoginFace::current() == &app_) app_.setLoginWebResume(nullptr);
}

void ApplicationLoginPort::clearDeepLinkURL() {
  // Asks for the current application instead of using app_, and does nothing when there is none.
  if (LoginFace* app = LoginFace::current()) app->setDeepLinkValue({});
}

void ApplicationLoginPort::install() {
  // Registered first, since the destructor recognises an installed port by this slot. From here on
  // the port must stay at its address, because the controller and the closures below keep a
  // pointer to it.
  LoginController::setAppPort(this);
  app_.setLoginWebResume([this](const std::string& layer, const std::string& kind) {
    // The screen is looked up when the resume arrives, not at install time, because another screen
    // may be running by then. With no login screen the resume is dropped.
    if (LoginScreenPort* screen = loginScreen()) screen->continueRequestAfterCaptcha(layer, kind);
  });
  installScreenHooks();
  installApplicationHooks();
}

// Called anew for each submission, so a domain changed on the screen takes effect with the next
// request. A missing screen, or one of another type, fails the cast and leads to the stored value,
// which is empty when none was saved.
std::string ApplicationLoginPort::loginDomain() {
  if (const auto* screen = dynamic_cast<const AppLoginScreen*>(app_.getSignUp_SignIn_view())) {
    return screen->getDomain();
  }
  return setting(kLoginDomainKey);
}

void ApplicationLoginPort::installScreenHooks() {
  LoginScreenHooks& hooks = LoginScreenHooks::get();
  hooks.submitEntry = [this](const std::string& entry, bool) {
    // The first step knows only the typed entry, so the password goes out empty; submitPassword
    // uses the same request with both values. The hook's flag is not used.
    LoginController::getInstance()->submitLogin(loginDomain(), entry, "");
  };
  hooks.submitPassword = [this](const std::string& email, const std::string& password) {
    LoginController::getInstance()->submitLogin(loginDomain(), email, password);
  };
  hooks.forgotPassword = [this](const std::string& email) {
    LoginController::getInstance()->sendForgotPassword(loginDomain(), email);
  };
  hooks.submitOtp = [this](const LoginScreenHooks::SignUpForm& form) {
    // The form's date of birth and sign-up flag are not carried over into an OTP login.
    loginweb::OtpLogin otp;
    otp.phoneNo = form.identifier;
    otp.code = form.code;
    otp.referral = form.referral;
    otp.displayName = form.displayName;
    otp.emailId = form.emailId;
    LoginController::getInstance()->submitOtp(loginDomain(), otp);
  };
  hooks.resendOtp = [this](const std::string& identifier) {
    LoginController::getInstance()->resendOtp(loginDomain(), identifier);
  };
  hooks.submitNumber = [this](const std::string& number, const std::string& email) {
    LoginController::getInstance()->submitNumberPanel(loginDomain(), number, email);
  };
  hooks.submitFacebookNumber = [this](const std::string& number) {
    // The Facebook id and token are read at submission, so a sign-in completed after install() is
    // the one that is sent.
    LoginController::getInstance()->sendFacebookLogin(loginDomain(), facebookLogin(number));
  };
  hooks.submitSignUp = [this](const LoginScreenHooks::SignUpForm& form) {
    loginweb::NewAccount account;
    account.phoneNo = form.identifier;
    account.code = form.code;
    account.referral = form.referral;
    account.displayName = form.displayName;
    account.emailId = form.emailId;
    account.dateOfBirth = form.dateOfBirth;
    // submitDisplayName goes through the same controller call; the last argument tells the two
    // apart. This one carries the date of birth, the other the sign-up flag.
    LoginController::getInstance()->submitNewAccount(loginDomain(), account, "newaccount");
  };
  hooks.linkAccount = [this](const std::string& identifier, const Zuver_Ediriz::EmailIDStruct& chosen) {
    // The controller is told whether a login screen is running right now, and of the chosen entry
    // only its id is passed on.
    LoginController::getInstance()->sendEmailDetailsToServer(loginDomain(), loginScreen() != nullptr, identifier,
                                                             chosen.id);
  };
  hooks.linkFacebook = [this](const std::string& identifier, const std::string& code, const std::string& userId) {
    loginweb::FacebookLink link;
    link.phoneNo = identifier;
    link.code = code;
    // Linking sends the stored account id without the token, so it does not go through
    // facebookLogin().
    link.facebookAccountId = setting(kFacebookAccountIdKey);
    link.chosenUserId = userId;
    LoginController::getInstance()->submitFacebookLink(loginDomain(), link);
  };
  hooks.submitFacebookOtp = [this](const std::string& identifier, const std::string& code) {
    LoginController::getInstance()->sendFacebookOtpLogin(loginDomain(), facebookLogin(identifier), code);
  };
  hooks.applyReferral = [this](const std::string& code) {
    LoginController::getInstance()->sendReferral(loginDomain(), code);
  };
  hooks.submitDisplayName = [this](const LoginScreenHooks::SignUpForm& form) {
    loginweb::NewAccount account;
    account.phoneNo = form.identifier;
    account.code = form.code;
    account.referral = form.referral;
    account.displayName = form.displayName;
    account.emailId = form.emailId;
    // The sign-up flag comes from the form and is copied only here; the date of birth stays unset
    // by this hook.
    account.signUp = form.signUp;
    LoginController::getInstance()->submitNewAccount(loginDomain(), account, "display_name");
  };
}

// The signed-in Facebook account: its id in the plain settings, its token in the protected store.
loginweb::FacebookLogin ApplicationLoginPort::facebookLogin(const std::string& identifier) const {
  loginweb::FacebookLogin login;
  // Values that were never stored come back as empty strings, and the structure is returned all
  // the same; nothing is checked here.
  login.identifier = identifier;
  login.facebookAccountId = setting(kFacebookAccountIdKey);
  login.facebookToken = engine::SecureStore::getInstance()->getStringForKey(kFacebookTokenKey, "");
  return login;
}

// The application's Facebook sign-in reports success to the running login
// screen; a hook filled by someone else is kept.
void ApplicationLoginPort::installApplicationHooks() {
  // Works on a copy: the empty slots are filled and the whole set is handed back at the end, so
  // hooks filled earlier are carried through unchanged.
  LoginHooks hooks = app_.getLoginHooks();
  LoginFace* app = &app_;  // the hooks live in the application itself
  // Captures the application and not this port, so the hook stays valid after the port is
  // destroyed; the destructor leaves it installed. A later port finds the slot filled and keeps
  // it.
  if (!hooks.isLoginSceneShown) hooks.isLoginSceneShown = [app] { return app->getSignUp_SignIn_view() != nullptr; };
  if (!hooks.sendLoginDetailsForFacebookAccount) {
    hooks.sendLoginDetailsForFacebookAccount = [app] {
      // The screen is looked up when the hook fires. If it is gone or is not a LoginScene, the
      // call does nothing.
      if (auto* screen = dynamic_cast<LoginScene*>(app->getSignUp_SignIn_view())) {
        screen->sendLoginDetailsForFacebookAccount();
      }
    };
  }
  app_.setLoginHooks(std::move(hooks));
}

// Tries three cases in turn: a screen that implements the port itself is returned directly, a
// LoginScene is reached through a port object it makes, and anything else gives null. Callers must
// not keep the pointer: in the second case this object owns what it points to, and a change of
// screen destroys it.
LoginScreenPort* ApplicationLoginPort::loginScreen() {
  ScreenLayer* layer = app_.getSignUp_SignIn_view();
  if (auto* direct = dynamic_cast<LoginScreenPort*>(layer)) return direct;
  auto* scene = dynamic_cast<LoginScene*>(layer);
  if (!scene) {
    // With no login scene running the cached port is dropped at once, so it does not outlast its
    // scene's turn as the running screen.
    portScene_ = nullptr;
    scenePort_.reset();
    return nullptr;
  }
  // Two calls within one reply get the same pointer, because the port is remade only for a
  // different scene. The second test asks the scene again when its last answer was null.
  if (scene != portScene_ || !scenePort_) {
    scenePort_ = scene->port();
    portScene_ = scene;
  }
  return scenePort_.get();
}

int ApplicationLoginPort::loginPanelState() const { return app_.getLoginSceneSection(); }
// This and most operations below hand their arguments to the application unchanged and remember
// nothing, so the application stays the one holder of that state.
void ApplicationLoginPort::setLayerState(int code) { app_.setLayerState(code); }
// The account login was handed to the XMPP login and has not ended yet.
bool ApplicationLoginPort::isWebLoginDone() const { return app_.isLoginInProgress(); }
bool ApplicationLoginPort::isInBackground() const { return app_.IsApplicationRunningInBackground(); }
bool ApplicationLoginPort::isStoreBuild() const { return app_.isgooglePlayStoreBuild(); }
bool ApplicationLoginPort::isNetworkAvailable() const {
  // Asks the device on each call; no earlier answer is kept.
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
// The captcha page signed for the stored user id with the page-signing salt
// of the built-in settings ("[web] page_salt"); without that setting the
// page is opened as the server named it.
std::string ApplicationLoginPort::urlWithSecuritySalt(const std::string& address, const std::string& latitude,
                                                      const std::string& longitude) {
  const std::string& salt = app_.getBuiltInSettings().webPageSalt;
  if (salt.empty()) return address;
  // The user id is read from the plain settings at call time, so the signature follows the account
  // stored at that moment, or an empty id if there is none.
  return LoginController::getInstance()->signedPageAddress(address, latitude, longitude, salt,
                                                           setting(appcore::kAccountUserIdKey));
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
void ApplicationLoginPort::setXmppServer(const std::string& host, int port) { app_.setXmppServer(host, port); }
void ApplicationLoginPort::resendOtp(const std::string& phoneNumber, const std::string& timer) {
  app_.resendOtp(phoneNumber, timer);
}
void ApplicationLoginPort::removeOtpLayer(const std::string& message) { app_.removeOtpLayer(message); }
void ApplicationLoginPort::removePopupDialogsIfAny() { app_.removePopupDialogsIfAny(); }
void ApplicationLoginPort::doFBLogin() { app_.doFBLogin(); }
void ApplicationLoginPort::setFbBtnPressedfromLoginScene(bool pressed) { app_.setFbBtnPressedfromLoginScene(pressed); }
// The popup's link goes to the web actions like any deep link: its query
// names the action (a page, the browser, the store).
void ApplicationLoginPort::processDeepLink(const std::string& link) { app_.processDeepLink(link); }

std::string ApplicationLoginPort::setting(const std::string& key) const {
  // A missing key reads as an empty string, so callers cannot tell it from a stored empty value.
  return engine::UserDefault::getInstance()->getStringForKey(key, "");
}
void ApplicationLoginPort::setSetting(const std::string& key, const std::string& value) {
  // Not flushed here: a caller can set several values and then write them with one
  // flushSettings().
  engine::UserDefault::getInstance()->setStringForKey(key, value);
}
void ApplicationLoginPort::setBoolSetting(const std::string& key, bool value) {
  engine::UserDefault::getInstance()->setBoolForKey(key, value);
}
void ApplicationLoginPort::setSecretSetting(const std::string& key, const std::string& value) {
  engine::SecureStore::getInstance()->setStringForKey(key, value);
  // Secrets are flushed with every write, unlike the plain settings, and flushSettings() does not
  // cover this store.
  engine::SecureStore::getInstance()->flush();
}
void ApplicationLoginPort::flushSettings() { engine::UserDefault::getInstance()->flush(); }
void ApplicationLoginPort::analyticsEvent(const std::string& name, const std::string& value) {
  // Analytics and crash steps go to the helper directly, while journey events pass through the
  // application.
  GameHelper::LogGoogleAnalyticsEvents(name, value);
}
void ApplicationLoginPort::journeyEvent(const std::string& name) { app_.sendUserJourneyEvent(name); }
void ApplicationLoginPort::crashBreadcrumb(const std::string& key, const std::string& step) {
  GameHelper::logCrash(key, step);
}
