// LoginScene: what the login web protocol's replies set on the screen.
#include "LoginScene.h"

#include "Classes/app/LoginFace.h"
#include "DevServerSwitch.h"
#include "DisplayNameLayer.h"
#include "ForgotPasswordLayer.h"
#include "LoginController.h"
#include "LoginResume.h"
#include "LoginScenePort.h"
#include "LoginScreenHooks.h"
#include "NumberLoginLayer.h"
#include "OtpLayer.h"
#include "velmo/GameHelper.h"

std::unique_ptr<LoginScreenPort> LoginScene::port() { return std::make_unique<LoginScenePort>(*this); }

void LoginScene::showLoginErrorStrip(const std::string& text) {
  engine::Node* bg = background();
  if (!bg) return;
  engine::Node* strip = bg->getChildByTag(kErrorStripTag);
  engine::Node* clear = bg->getChildByTag(kClearButtonTag);
  if (strip) {
    GameHelper::updateErrorSpriteText(strip, text);
    strip->setVisible(true);
  }
  if (clear) clear->setVisible(true);
}

void LoginScene::setServer() {
  auto* chooser = dynamic_cast<DevServerSwitch*>(getChildByTag(kDevServerSwitchTag));
  if (!chooser || chooser->host().empty()) return;
  LoginController::getInstance()->setServer(chooser->host(), chooser->port().empty() ? "5222" : chooser->port());
}

// The pair names the step whose request was interrupted (loginweb::resumeStepFor,
// layer and kind compared exactly). A layer "otp" reaches only the OTP panel
// and the display-name panel; any other layer with "login" resumes the
// sign-up view's submission, or the e-mail and password panel's when that
// panel recorded it.
void LoginScene::conitnueRqstAfterCaptcha(const std::string& layer, const std::string& kind) {
  const auto ended = engine::ui::Widget::TouchEventType::ENDED;
  auto* otp = dynamic_cast<OtpLayer*>(getChildByTag(kOtpPanelTag));
  auto* name = dynamic_cast<DisplayNameLayer*>(getChildByTag(DisplayNameLayer::kPanelTag));
  auto* number = dynamic_cast<NumberLoginLayer*>(getChildByTag(NumberLoginLayer::kPanelTag));
  switch (loginweb::resumeStepFor(layer, kind, otp != nullptr, name != nullptr, number != nullptr)) {
    case loginweb::ResumeStep::kNothing:
      // Nothing is sent again, so no request's reply will take the loading
      // box away: it goes now, and the screen stays usable.
      if (LoginFace* app = LoginFace::current()) {
        app->removeMessageDialog();
        app->removeMessageDialogForced();
      }
      return;
    case loginweb::ResumeStep::kOtpLogin:
      otp->loginBtnPressed(nullptr, ended);
      return;
    case loginweb::ResumeStep::kOtpResend:
      otp->resendOtpPressed();
      return;
    case loginweb::ResumeStep::kOtpNewAccount:
      otp->submitOtpBtnPressed();
      return;
    case loginweb::ResumeStep::kOtpLinkAccount:
      otp->resumeLinkAccount();
      return;
    case loginweb::ResumeStep::kOtpFacebookLink:
      otp->loginViaFb();
      return;
    case loginweb::ResumeStep::kOtpFacebookWithCode:
      otp->loginViaFbWithOtp();
      return;
    case loginweb::ResumeStep::kDisplayName:
      name->submitDisplayNameLayerBtnPressed(nullptr, ended);
      return;
    case loginweb::ResumeStep::kNumberPanel:
      number->submitNumberLoginBtnPressed(nullptr, ended, kind);
      return;
    case loginweb::ResumeStep::kLoginSubmission:
      if (auto* password = dynamic_cast<ForgotPasswordLayer*>(getChildByTag(kPasswordPanelTag))) {
        password->submitForgotPasswordLayerBtnPressed(nullptr, ended);
      } else {
        submitLoginSceneBtnPressed(nullptr, ended, kind);
      }
      return;
  }
}

// ---- Facebook ----

void LoginScene::sendLoginDetailsForFacebookAccount() {
  if (auto* otp = dynamic_cast<OtpLayer*>(getChildByTag(kOtpPanelTag))) {
    otp->loginViaFb();
    return;
  }
  const LoginScreenHooks& hooks = LoginScreenHooks::get();
  if (hooks.submitFacebookNumber) hooks.submitFacebookNumber("");
}

void LoginScene::sendLoginDetailsWithOtp(const std::string& code, const std::string& identifier) {
  const LoginScreenHooks& hooks = LoginScreenHooks::get();
  if (hooks.submitFacebookOtp) hooks.submitFacebookOtp(identifier, code);
}
