// OtpLayer: the two Facebook requests that join a Facebook login to the
// typed code. The session id, the signature, the place and the loading
// dialog are the protocol's (LoginController); the panel hands over what it
// holds: the identifier, the code and the chosen row.
#include "Classes/app/LoginFace.h"
#include "LoginScene.h"
#include "LoginScreenHooks.h"
#include "OtpLayer.h"
#include "velmo/GameHelper.h"

void OtpLayer::loginViaFb() {
  GameHelper::logCrash("OtpLayer", "LoginViaFb");
  const LoginScreenHooks& hooks = LoginScreenHooks::get();
  if (hooks.linkFacebook) hooks.linkFacebook(phoneNo_, getOTPEditBoxTxt(), selectedAccount_.userId);
}

void OtpLayer::loginViaFbWithOtp() {
  GameHelper::logCrash("OtpLayer", "LoginViaFbWithOtp");
  LoginFace* app = LoginFace::current();
  auto* screen = app ? dynamic_cast<LoginScene*>(app->getSignUp_SignIn_view()) : nullptr;
  if (screen) screen->sendLoginDetailsWithOtp(getOTPEditBoxTxt(), phoneNo_);
}
