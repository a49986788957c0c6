// LoginScene: the panels over the screen (the OTP panel and the e-mail and
// password panel), the code from an SMS, the countdown, the phone-number
// hint and the hooks that carry the OTP panel over a rebuild.
#include "LoginScene.h"

#include "Classes/app/LifeCycleHooks.h"
#include "Classes/app/LoginFace.h"
#include "DevServerSwitch.h"
#include "DisplayNameLayer.h"
#include "engine/core/SecureStore.h"
#include "ForgotPasswordLayer.h"
#include "NumberLoginLayer.h"
#include "velmo/FacebookHandler.h"
#include "OtpLayer.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/EditBox.h"

namespace {

// The panels are direct children of the scene, looked up by tag, so a panel's presence under its
// tag is the record that it is open. Opening one hides the sign-up view and adds the panel at
// height 2; closing one removes it, sets the section and brings the sign-up view back. The OTP
// panel can also lie over a hidden number panel, which is then shown again instead. Results from
// outside, such as an SMS code or countdown text, reach the OTP panel through the same lookup and
// are dropped when it is not there.
LoginFace* app() { return LoginFace::current(); }

// Reads as 0 when there is no current face, which matches none of the sections tested here.
int loginState() { return app() ? app()->getLoginSceneSection() : 0; }

}  // namespace

void LoginScene::fillLifeCycleHooks(LifeCycleHooks& hooks) {
  hooks.rebuildOtpPanel = [](engine::Node* old) -> engine::Node* {
    auto* panel = dynamic_cast<OtpLayer*>(old);
    OtpLayer* copy = panel ? panel->createCopy() : nullptr;
    // The extra reference keeps the copy alive until it has a parent; whoever calls the hook has
    // to release it. Null comes back if the node is not an OTP panel or no copy was made.
    if (copy) copy->retain();
    return copy;
  };
  hooks.showDisplayNameLayer = [](engine::Node* loginLayer) {
    if (auto* login = dynamic_cast<LoginScene*>(loginLayer)) login->createAndShowDisplayNameLayer();
  };
}

void LoginScene::createAndShowDisplayNameLayer() {
  if (getChildByTag(DisplayNameLayer::kPanelTag)) return;
  std::string identifier = getNumberEmailEditBoxTxt();
  if (auto* otp = dynamic_cast<OtpLayer*>(getChildByTag(kOtpPanelTag))) {
    // The number must be read before removeLayer, which may free the panel. It takes precedence
    // over the text in the sign-up field.
    identifier = otp->getPhoneNo();
    otp->removeLayer();
  }
  if (auto* number = dynamic_cast<NumberLoginLayer*>(getChildByTag(NumberLoginLayer::kPanelTag))) number->removeLayer();
  showLoginSceneSection(false);
  // The code comes from the secure store, since the OTP panel that took it may already be gone by
  // this point.
  const std::string code = engine::SecureStore::getInstance()->getStringForKey(OtpLayer::kOtpKey);
  DisplayNameLayer* panel = DisplayNameLayer::createDisplayNameLayer(identifier, code, "", true);
  if (panel) addChild(panel, 2, DisplayNameLayer::kPanelTag);
}

void LoginScene::showOtpLayer(const std::string& phoneNo, const std::string& msg, const std::string& referral,
                              const std::string& name, const std::string& time, const std::string& email,
                              bool numberLogin) {
  // An open OTP panel is replaced, not updated, so the new one starts from this call's values
  // alone.
  if (auto* old = dynamic_cast<OtpLayer*>(getChildByTag(kOtpPanelTag))) old->removeLayer();
  if (engine::Node* number = getChildByTag(4000)) number->setVisible(false);
  if (auto* password = dynamic_cast<ForgotPasswordLayer*>(getChildByTag(kPasswordPanelTag))) password->removeLayer();
  showLoginSceneSection(false);
  // The order differs from this method's own parameters: time goes before name here. Both are
  // strings, so the compiler would not notice a swap.
  OtpLayer* panel = OtpLayer::createOtpLayer(phoneNo, msg, referral, time, name, email, numberLogin);
  if (!panel) return;
  addChild(panel, 2, kOtpPanelTag);
}

// Back to the number panel when the code went to a number typed there (it
// was only hidden), else to the sign-up view.
void LoginScene::removeOtpLayer(bool numberLogin) {
  if (auto* panel = dynamic_cast<OtpLayer*>(getChildByTag(kOtpPanelTag))) panel->removeLayer();
  engine::Node* number = getChildByTag(NumberLoginLayer::kPanelTag);
  // Both conditions are needed: without a number panel to return to, even a number login falls
  // through to the sign-up view.
  if (numberLogin && number) {
    number->setVisible(true);
    if (app()) app()->setLoginSceneSection(4);
    return;
  }
  // This already sets section 1 and shows the sign-up view; the two lines after it repeat that for
  // the case where no number panel exists.
  if (number) removeNumberLoginLayer();
  if (app()) app()->setLoginSceneSection(1);
  showLoginSceneSection(true);
}

void LoginScene::otpRecieved(const std::string& otp) {
  if (auto* panel = dynamic_cast<OtpLayer*>(getChildByTag(kOtpPanelTag))) panel->setOtp(otp);
}

void LoginScene::updateTimer(const std::string& text) {
  if (auto* panel = dynamic_cast<OtpLayer*>(getChildByTag(kOtpPanelTag))) panel->setTimer(text);
}

// Acts as if the user had typed the number and pressed CONTINUE. Without the field nothing is
// stored or submitted.
void LoginScene::setLoginText(const std::string& number) {
  engine::Node* bg = background();
  auto* field = bg ? dynamic_cast<engine::ui::EditBox*>(bg->getChildByTag(kFieldTag)) : nullptr;
  if (!field) return;
  field->setText(number);
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // Both keys receive the same text, whichever kind of identifier it is, and are flushed before
  // the submission starts.
  store->setStringForKey("USER_LAST_LOGIN_EMAIL_ID", number);
  store->setStringForKey("USER_LAST_LOGIN_MOBILE_NO", number);
  store->flush();
  submitLoginSceneBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED, "");
}

void LoginScene::showNumberLoginLayer() {
  if (getChildByTag(NumberLoginLayer::kPanelTag)) return;
  showLoginSceneSection(false);
  NumberLoginLayer* panel = NumberLoginLayer::createNumberLoginLayer();
  if (!panel) return;
  addChild(panel, 2, NumberLoginLayer::kPanelTag);
  // In section 5 the panel also receives the Facebook name; the other sections leave it as
  // created.
  if (loginState() == 5) {
    const std::string name = FacebookHandler::getInstance()->getFBName();
    panel->addTextOnFacebookLogin(name, "");
  }
}

void LoginScene::removeNumberLoginLayer() {
  if (auto* panel = dynamic_cast<NumberLoginLayer*>(getChildByTag(NumberLoginLayer::kPanelTag))) panel->removeLayer();
  if (app()) app()->setLoginSceneSection(1);
  showLoginSceneSection(true);
}

void LoginScene::createAndShowForgotPasswordLayer() {
  if (getChildByTag(kPasswordPanelTag)) return;
  showLoginSceneSection(false);
  if (ForgotPasswordLayer* panel = ForgotPasswordLayer::createForgotPasswordLayer()) {
    addChild(panel, 2, kPasswordPanelTag);
  }
}

// The section and the sign-up view are restored first and the panel is removed last, so nothing
// here runs after the panel may have been freed.
void LoginScene::removeForgetPasswordLayer() {
  if (app()) app()->setLoginSceneSection(1);
  showLoginSceneSection(true);
  if (auto* panel = dynamic_cast<ForgotPasswordLayer*>(getChildByTag(kPasswordPanelTag))) panel->removeLayer();
}

bool LoginScene::isDeveloperBuild() {
#ifdef RUMMY_DEVELOPER_BUILD
  return true;
#else
  return false;
#endif
}

// The chooser is a child of the scene, below the panels' height of 2. setServer later finds it by
// this tag and takes host and port from it. With no current face, the production values keep their
// defaults.
void LoginScene::addDevServerSwitch() {
  DevServerSwitch::Servers servers;
  if (app()) {
    servers.productionHost = app()->getBuiltInSettings().xmppHost;
    servers.productionWeb = app()->getServerContentHosts().webUrl;
  }
  if (DevServerSwitch* chooser = DevServerSwitch::create(this, servers)) addChild(chooser, 1, kDevServerSwitchTag);
}
