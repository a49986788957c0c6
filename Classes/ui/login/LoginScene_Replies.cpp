// LoginScene: what the login web protocol's replies set on the screen.
#include "LoginScene.h"

#include "DevServerSwitch.h"
#include "DisplayNameLayer.h"
#include "ForgotPasswordLayer.h"
#include "LoginScenePort.h"
#include "NumberLoginLayer.h"
#include "OtpLayer.h"
#include "engine/core/UserDefault.h"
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
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setStringForKey("loginserver", chooser->host());
  store->setStringForKey("loginport", chooser->port().empty() ? "5222" : chooser->port());
}

// The pair names the step whose request was interrupted; layer and kind are
// compared exactly. A layer "otp" reaches only the OTP panel; any other
// layer with "login" resumes the sign-up view's submission (also when the
// e-mail and password panel recorded it).
void LoginScene::conitnueRqstAfterCaptcha(const std::string& layer, const std::string& kind) {
  const auto ended = engine::ui::Widget::TouchEventType::ENDED;
  if (layer == "otp") {
    auto* otp = dynamic_cast<OtpLayer*>(getChildByTag(kOtpPanelTag));
    auto* name = dynamic_cast<DisplayNameLayer*>(getChildByTag(DisplayNameLayer::kPanelTag));
    if (!otp && name && kind == "display_name") name->submitDisplayNameLayerBtnPressed(nullptr, ended);
    if (!otp) return;
    if (kind == "login") otp->loginBtnPressed(nullptr, ended);
    if (kind == "resendotp") otp->resendOtpPressed();
    return;
  }
  auto* number = dynamic_cast<NumberLoginLayer*>(getChildByTag(NumberLoginLayer::kPanelTag));
  if (number && (kind == "newaccount" || kind == "fbloginOtp")) {
    number->submitNumberLoginBtnPressed(nullptr, ended, kind);
    return;
  }
  if (kind != "login") return;
  auto* password = dynamic_cast<ForgotPasswordLayer*>(getChildByTag(kPasswordPanelTag));
  if (password) {
    password->submitForgotPasswordLayerBtnPressed(nullptr, ended);
    return;
  }
  submitLoginSceneBtnPressed(nullptr, ended, kind);
}
