// LoginScene: the field's classification, CONTINUE's enabling on each change
// and the submission of the number or e-mail address.
#include "LoginScene.h"

#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "LoginScreenHooks.h"
#include "LoginText.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kLastTextKey = "VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID";
constexpr const char* kTitle = "Quandrelo";
constexpr const char* kEntryError = "Error : \nPlease enter a valid Mobile No. or Email.";
constexpr int kPopupTag = 3211;

LoginFace* app() { return LoginFace::current(); }
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

}  // namespace

bool LoginScene::isValidEmailOrNumber(const std::string& text, std::string& kind) {
  const LoginText::Classification c = LoginText::classifyEntry(text);
  if (c.kind == LoginText::EntryKind::kNone) return false;
  kind = c.kind == LoginText::EntryKind::kEmail ? "email" : "number";
  if (!c.errorText.empty()) errorText_ = c.errorText;
  store()->setStringForKey(kLastTextKey, text);
  return c.valid;
}

// The longest number the field takes: 13 characters after "+", else 10.
std::size_t LoginScene::maxNumberLength(const std::string& text) {
  return !text.empty() && text[0] == '+' ? 13 : 10;
}

// Each change of the field: an address enables CONTINUE once anything is
// typed (the submission judges it); a number only when it is complete and
// valid. A wrong number shows the clear button and the error strip.
void LoginScene::onFieldChanged(const std::string& text) {
  engine::Node* bg = background();
  engine::Node* strip = bg ? bg->getChildByTag(kErrorStripTag) : nullptr;
  engine::Node* clear = bg ? bg->getChildByTag(kClearButtonTag) : nullptr;
  auto show = [&](bool visible) {
    if (strip) strip->setVisible(visible);
    if (clear) clear->setVisible(visible);
  };
  std::string kind;
  const bool valid = isValidEmailOrNumber(text, kind);
  if (kind != "number") {
    if (text.empty() || valid) show(false);
    changeLoginBtnStatus(!text.empty());
    return;
  }
  const std::size_t n = text.size();
  const std::size_t max = maxNumberLength(text);
  if (valid && n == max) {
    show(false);
    changeLoginBtnStatus(true);
    store()->setStringForKey("USER_LAST_LOGIN_MOBILE_NO", text);
    return;
  }
  show(!valid || n > max);
  changeLoginBtnStatus(false);
}

// The prefilled field: an address enables CONTINUE when not empty, a number
// when it is valid and complete.
void LoginScene::prefillContinueState(const std::string& text) {
  std::string kind;
  const bool valid = isValidEmailOrNumber(text, kind);
  if (kind != "number") {
    changeLoginBtnStatus(!text.empty());
    return;
  }
  const std::size_t max = maxNumberLength(text);
  if (text.size() < max) {
    changeLoginBtnStatus(false);
  } else if (valid && text.size() == max) {
    changeLoginBtnStatus(true);
  }
}

void LoginScene::closeFieldKeyboard() {
  engine::Node* bg = background();
  auto* field = bg ? dynamic_cast<engine::ui::EditBox*>(bg->getChildByTag(kFieldTag)) : nullptr;
  if (field && field->isEditing()) field->closeKeyboard();
}

// The field test of a submission: false stops it (the strip shows why).
bool LoginScene::checkFieldForSubmission(engine::Node* bg) {
  auto* field = dynamic_cast<engine::ui::EditBox*>(bg->getChildByTag(kFieldTag));
  const std::string text = field ? field->getText() : "";
  if (text.empty()) return true;
  std::string kind;
  const bool valid = isValidEmailOrNumber(text, kind);
  errorText_ = "Please enter valid email";
  engine::Node* strip = bg->getChildByTag(kErrorStripTag);
  engine::Node* clear = bg->getChildByTag(kClearButtonTag);
  if (strip) GameHelper::updateErrorSpriteText(strip, errorText_);
  // A typed number or address is not a Facebook login: the Facebook token
  // goes from the protected store it is kept in, so that the request resumed
  // after the session id is this one and not the Facebook login.
  engine::SecureStore::getInstance()->setStringForKey("FB_AccessTokenKey", "");
  if (kind != "email") return true;
  if (valid) {
    if (clear) clear->setVisible(false);
    if (strip) strip->setVisible(false);
    changeLoginBtnStatus(true);
    return true;
  }
  if (clear) clear->setVisible(true);
  if (LoginText::allDigits(text)) {
    errorText_ = "Please enter valid number";
    if (strip) GameHelper::updateErrorSpriteText(strip, errorText_);
  }
  if (strip) strip->setVisible(true);
  changeLoginBtnStatus(false);
  return false;
}

void LoginScene::submitLoginSceneBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                            const std::string&) {
  engine::Node* bg = background();
  if (type != engine::ui::Widget::TouchEventType::ENDED || !bg) return;
  store()->setStringForKey("VELMO_USER_CURRENT_BGFG_NUMBER", "");
  // A one-time code is kept in the protected store only; an older build's
  // plain copy goes too.
  engine::SecureStore::getInstance()->setStringForKey("OTP", "");
  store()->deleteValueForKey("OTP");
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    PopUpDialog::createAndShowPopUpDialog(kTitle, "Check Your Network Connectivity", kPopupTag);
    return;
  }
  if (!checkFieldForSubmission(bg)) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (node && node->getTag() == kContinueButtonTag) submissionName_ = "signUpRegisterBtnPressed";
  auto* age = dynamic_cast<engine::ui::CheckBox*>(bg->getChildByTag(kCheckBoxTag));
  if (age && !age->isSelected() && app() && app()->isgooglePlayStoreBuild()) {
    PopUpDialog::createAndShowPopUpDialogWithAutoDismiss(kTitle, "Please confirm your age before proceeding.", 5,
                                                         kPopupTag);
    return;
  }
  GameHelper::startSmsRetriever();
  const std::string text = getNumberEmailEditBoxTxt();
  if (!text.empty()) GameHelper::LogGoogleAnalyticsEvents("AppInstall_Emailid", "1");
  const bool email = LoginText::isValidEmailAddress(text);
  if (text.empty() || (!email && text.size() <= 9)) {
    GameHelper::LogGoogleAnalyticsEvents("AppInstall_Login_Error", "1");
    PopUpDialog::createAndShowPopUpDialog(kTitle, kEntryError, kPopupTag);
    return;
  }
  if (app()) app()->showMessageDialogForOtp("Processing...");
  if (LoginScreenHooks::get().submitEntry) LoginScreenHooks::get().submitEntry(text, email);
}
