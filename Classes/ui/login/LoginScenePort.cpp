#include "LoginScenePort.h"

#include "Classes/ui/common/PopUpDialog.h"
#include "DisplayNameLayer.h"
#include "ForgotPasswordLayer.h"
#include "LoginScene.h"
#include "NumberLoginLayer.h"
#include "velmo/FacebookHandler.h"
#include "OtpLayer.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/CheckBox.h"
#include "velmo/GameHelper.h"

namespace {

constexpr int kPopupTag = 3211;
constexpr int kNumberPanelTag = 4000;
constexpr int kDisplayNamePanelTag = 6000;

}  // namespace

void LoginScenePort::showMessagePopup(const std::string& title, const std::string& text) {
  PopUpDialog::createAndShowPopUpDialog(title, text, kPopupTag);
}

void LoginScenePort::showTwoButtonPopup(const std::string& title, const std::string& text, const std::string& first,
                                        const std::string& second, std::function<void(int)> callback) {
  PopUpDialog::createAndShowPopUpDialog(title, text, first, second, [callback](int value) {
    if (callback) callback(value);
  }, kPopupTag);
}

std::string LoginScenePort::entryText() const { return screen_.getNumberEmailEditBoxTxt(); }
std::string LoginScenePort::submissionName() const { return screen_.submissionName(); }
void LoginScenePort::showLoginErrorStrip(const std::string& text) { screen_.showLoginErrorStrip(text); }
void LoginScenePort::setServer() { screen_.setServer(); }
void LoginScenePort::showFacebookButton() { screen_.showFacebookButton(); }
void LoginScenePort::hideFacebookButton() { screen_.hideFacebookButton(); }
void LoginScenePort::showLoginSceneSection(bool show) { screen_.showLoginSceneSection(show); }
void LoginScenePort::openWebViewLayer(const std::string& address) { screen_.openWebViewLayer(address); }
void LoginScenePort::setLinkMessage(const std::string& message) { screen_.setLinkMessage(message); }
void LoginScenePort::setFacebookEmailText(const std::string& key) { screen_.setFacebookEmailText(key); }

void LoginScenePort::sendEmailDetailsforFb() { screen_.sendEmailDetailsforFb(); }

void LoginScenePort::continueRequestAfterCaptcha(const std::string& layer, const std::string& kind) {
  screen_.conitnueRqstAfterCaptcha(layer, kind);
}

void LoginScenePort::showOtpPanel(const std::string& number, const std::string& message, const std::string& referral,
                                  const std::string& countdown, const std::string& displayName,
                                  const std::string& email, bool numberLogin) {
  screen_.showOtpLayer(number, message, referral, displayName, countdown, email, numberLogin);
}

void LoginScenePort::removeOtpPanel(bool backToSignUp) { screen_.removeOtpLayer(backToSignUp); }
void LoginScenePort::showNumberLoginPanel() { screen_.showNumberLoginLayer(); }

void LoginScenePort::addFacebookTextToNumberPanel() {
  if (auto* panel = dynamic_cast<NumberLoginLayer*>(screen_.getChildByTag(kNumberPanelTag))) {
    panel->addTextOnFacebookLogin(FacebookHandler::getInstance()->getFBName(), "");
  }
}

std::string LoginScenePort::numberPanelText() const {
  auto* panel = dynamic_cast<NumberLoginLayer*>(screen_.getChildByTag(kNumberPanelTag));
  return panel ? panel->getNumberLayerEditBoxTxt() : std::string();
}

void LoginScenePort::showDisplayNamePanel() { screen_.createAndShowDisplayNameLayer(); }

void LoginScenePort::showDisplayNameErrorStrip(const std::string& text) {
  if (auto* panel = dynamic_cast<DisplayNameLayer*>(screen_.getChildByTag(kDisplayNamePanelTag))) {
    panel->updateAndShowErrorStrip(text);
  }
}

void LoginScenePort::showPasswordPanel() { screen_.createAndShowForgotPasswordLayer(); }

bool LoginScenePort::hasOtpPanel() const {
  return dynamic_cast<OtpLayer*>(screen_.getChildByTag(LoginScene::kOtpPanelTag)) != nullptr;
}
bool LoginScenePort::hasNumberPanel() const { return screen_.getChildByTag(kNumberPanelTag) != nullptr; }
bool LoginScenePort::hasDisplayNamePanel() const { return screen_.getChildByTag(kDisplayNamePanelTag) != nullptr; }
bool LoginScenePort::hasPasswordPanel() const {
  return dynamic_cast<ForgotPasswordLayer*>(screen_.getChildByTag(LoginScene::kPasswordPanelTag)) != nullptr;
}

std::string LoginScenePort::otpPanelPhoneNumber() const {
  auto* panel = dynamic_cast<OtpLayer*>(screen_.getChildByTag(LoginScene::kOtpPanelTag));
  return panel ? panel->getPhoneNo() : std::string();
}

int LoginScenePort::rememberMeState() const {
  engine::Node* panel = screen_.getChildByTag(LoginScene::kPasswordPanelTag);
  auto* box = panel ? dynamic_cast<engine::ui::CheckBox*>(panel->getChildByTag(ForgotPasswordLayer::kRememberTag))
                    : nullptr;
  if (!box) return -1;
  return box->isSelected() ? 1 : 0;
}

void LoginScenePort::showOtpErrorStrip(const std::string& text) {
  if (auto* panel = dynamic_cast<OtpLayer*>(screen_.getChildByTag(LoginScene::kOtpPanelTag))) {
    panel->updateOtpErrorStrip(text);
  }
}

void LoginScenePort::showReferralResult(bool accepted) {
  if (auto* panel = dynamic_cast<OtpLayer*>(screen_.getChildByTag(LoginScene::kOtpPanelTag))) {
    panel->showReferralResult(accepted);
  }
}

void LoginScenePort::showAccountList(const LoginAccountList& accounts) {
  if (auto* panel = dynamic_cast<OtpLayer*>(screen_.getChildByTag(LoginScene::kOtpPanelTag))) {
    panel->createInfoPopup(accounts);
  }
}

void LoginScenePort::showPasswordPanelInfo(const std::string& text) {
  if (auto* panel = dynamic_cast<ForgotPasswordLayer*>(screen_.getChildByTag(LoginScene::kPasswordPanelTag))) {
    panel->updateAndShowInfoMsgBox(text);
  }
}

void LoginScenePort::showPasswordPanelEmailError(const std::string& text) {
  engine::Node* panel = screen_.getChildByTag(LoginScene::kPasswordPanelTag);
  engine::Node* box = panel ? panel->getChildByTag(ForgotPasswordLayer::kEmailBoxTag) : nullptr;
  if (!box) return;
  if (auto* label = dynamic_cast<engine::Label*>(box->getChildByTag(ForgotPasswordLayer::kEmailBoxLabelTag))) {
    label->setString(text);
  }
  box->setVisible(true);
}
