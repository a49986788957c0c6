// NumberLoginLayer: layout, typing, the Facebook greeting and the buttons.
#include "NumberLoginLayer.h"

#include "Classes/app/Orientation.h"
#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LoginButtonLook.h"
#include "LoginLayout.h"
#include "LoginScene.h"
#include "LoginScreenHooks.h"
#include "velmo/FacebookHandler.h"
#include "LoginText.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerGradient.h"
#include "velmo/AutoHideSprite.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kNumberKey = "VELMO_USER_CURRENT_BGFG_NUMBER";
constexpr int kPopupTag = 3211;
const engine::Color4B kGrey(137, 137, 137, 255);
const engine::Color4B kBlue(0, 69, 136, 255);

LoginFace* app() { return LoginFace::current(); }

void journey(const std::string& name) {
  if (app()) app()->sendUserJourneyEvent(name);
}

std::size_t maxLength(const std::string& text) { return !text.empty() && text[0] == '+' ? 13 : 10; }

}  // namespace

NumberLoginLayer* NumberLoginLayer::createNumberLoginLayer() {
  auto* panel = new NumberLoginLayer();
  if (!panel->init()) {
    delete panel;
    return nullptr;
  }
  panel->setTag(kPanelTag);
  panel->autorelease();
  return panel;
}

void NumberLoginLayer::onEnter() {
  Layer::onEnter();
  visibleSize_ = ScreenContext::visibleSize();
  fontSize_ = ScreenContext::regular();
  portrait_ = ScreenContext::isPortrait(visibleSize_);
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  deviceClass_ = appcore::getDeviceType(frame.width, frame.height, visibleSize_.width, visibleSize_.height);
  columnX_ = LoginLayout::columnX(visibleSize_.width, portrait_);
  elementSize_ = LoginLayout::elementSize(visibleSize_, portrait_, deviceClass_);
  createBackground();
  if (app() && app()->getLoginSceneSection() != 5) app()->setLoginSceneSection(4);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void NumberLoginLayer::createBackground() {
  removeAllChildren();
  const float f = portrait_ ? 0.6f : 0.7f;
  const bool smallPlaceholder = !portrait_ && deviceClass_ != appcore::kDeviceTypeLongPhone;
  engine::ui::EditBox* field = engine::ui::EditBox::create(elementSize_, "transparentbg_new.png");
  field->setContentSize(engine::Size(0.9f * elementSize_.width, 0.9f * elementSize_.height));
  field->setAnchorPoint(engine::Vec2(0, 0.5f));
  field->setFont("Helvetica", static_cast<int>(fontSize_));
  field->setFontColor(engine::Color3B::BLACK);
  field->setPlaceHolder("Please enter a valid Mobile No.");
  field->setPlaceholderFontColor(engine::Color3B(137, 137, 137));
  field->setPlaceholderFont("Helvetica", static_cast<int>(smallPlaceholder ? fontSize_ - 4 : fontSize_));
  field->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  field->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  field->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  field->setDelegate(this);
  addChild(field, 0, kFieldTag);

  engine::LayerGradient* underline = engine::LayerGradient::create(kGrey, kGrey, engine::Vec2(0.5f, 0.5f));
  underline->setIgnoreAnchorPointForPosition(false);
  underline->setContentSize(engine::Size(elementSize_.width, 4));
  underline->setPosition(columnX_, f * visibleSize_.height - 0.6f * field->getContentSize().height);
  addChild(underline, 0, kUnderlineTag);
  field->setPosition(engine::Vec2(columnX_ - 0.5f * elementSize_.width, f * visibleSize_.height));

  engine::ui::Button* clear = engine::ui::Button::create("QDLogin/crossIcon.png");
  clear->setVisible(false);
  clear->setAnchorPoint(engine::Vec2(1, 0.5f));
  clear->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { closeBtnPressedForNewUserEditBox(s, t); });
  clear->setPosition(engine::Vec2(columnX_ + 0.5f * elementSize_.width, field->getPositionY()));
  addChild(clear, 1, kClearTag);
  if (AutoHideSprite* strip = GameHelper::getAutoHideSpriteWithText(
          "Please enter a valid number", "QDLogin/alertPromptRightArrow.png", "helvetica.ttf",
          static_cast<int>(ScreenContext::smaller()), engine::Color3B::WHITE, true)) {
    strip->setAnchorPoint(engine::Vec2(1, 0));
    strip->setVisible(false);
    const float k = portrait_ ? 0.6f : 0.35f;
    strip->setPosition(clear->getPositionX() + k * clear->getContentSize().width,
                       clear->getPositionY() + 0.6f * clear->getContentSize().height);
    addChild(strip, 1, kErrorStripTag);
  }
  addChangeAndSubmit(underline, field);

  const std::string kept = engine::UserDefault::getInstance()->getStringForKey(kNumberKey);
  field->setText(kept);
  if (!kept.empty()) {
    if (!LoginText::isValidMobileNumber(kept)) {
      changeAddMobNoSubmitBtnStatus(false);
    } else if (LoginText::isValidMobileNo(kept)) {
      changeAddMobNoSubmitBtnStatus(true);
    }
  }
}

void NumberLoginLayer::addChangeAndSubmit(engine::Node* underline, engine::Node* field) {
  engine::Label* change = engine::Label::createWithSystemFont("Change Login", "helvetica.ttf", ScreenContext::smaller());
  change->setTextColor(kBlue);
  const engine::Size size = change->getContentSize();
  engine::ui::Button* link = engine::ui::Button::create();
  link->setScale9Enabled(true);
  link->setContentSize(engine::Size(size.width, size.height + 20));
  change->setPosition(size.width / 2, (size.height + 20) / 2);
  link->addChild(change);
  engine::LayerGradient* bar = engine::LayerGradient::create(kBlue, kBlue, engine::Vec2(0.5f, 0.5f));
  bar->setIgnoreAnchorPointForPosition(false);
  bar->setContentSize(engine::Size(size.width, 3));
  bar->setPosition(change->getPositionX(), change->getPositionY() - 0.525f * size.height);
  link->addChild(bar);
  const float c = link->getContentSize().height;
  link->setPosition(engine::Vec2(underline->getPositionX(), underline->getPositionY() - 4 - 1.2f * c));
  link->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { changeLoginBtnPressed(s, t); });
  addChild(link, 0, kChangeLoginTag);

  engine::ui::Button* submit = engine::ui::Button::create("QDLogin/GrayContinueBtn.png");
  const float p = submit->getContentSize().height;
  submit->setScale9Enabled(true);
  const float fieldHeight = field->getContentSize().height;
  submit->setContentSize(engine::Size(elementSize_.width, fieldHeight + (portrait_ ? 13.0f : 0.0f)));
  const float y = portrait_ ? underline->getPositionY() - 4 - 0.6f * c - c - p
                            : link->getPositionY() - 0.5f * c - 0.5f * p;
  submit->setPosition(engine::Vec2(columnX_, y));
  engine::Label* text = engine::Label::createWithSystemFont("SUBMIT", "helvetica-bold.ttf", ScreenContext::large());
  text->setTextColor(engine::Color4B::WHITE);
  text->setPosition(submit->getContentSize().width / 2, submit->getContentSize().height / 2);
  submit->addChild(text, 0, kSubmitLabelTag);
  submit->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) {
    submitNumberLoginBtnPressed(s, t, "");
  });
  addChild(submit, 0, kSubmitTag);
  changeAddMobNoSubmitBtnStatus(false);
}

std::string NumberLoginLayer::getNumberLayerEditBoxTxt() const {
  auto* field = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kFieldTag));
  return field ? std::string(field->getText()) : std::string();
}

void NumberLoginLayer::changeAddMobNoSubmitBtnStatus(bool enabled) {
  LoginButtonLook::apply(this, kSubmitTag, kSubmitLabelTag, enabled);
}

void NumberLoginLayer::editBoxEditingDidEnd(engine::ui::EditBox*) {
  if (app()) app()->setLoginBoxEditing(false);
}

void NumberLoginLayer::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) {
  engine::UserDefault::getInstance()->setStringForKey(kNumberKey, text);
  if (!editBox || editBox->getTag() != kFieldTag) return;
  engine::Node* clear = getChildByTag(kClearTag);
  engine::Node* strip = getChildByTag(kErrorStripTag);
  auto show = [&](bool visible) {
    if (clear) clear->setVisible(visible);
    if (strip) strip->setVisible(visible);
  };
  const bool valid = LoginText::isValidMobileNumber(text);
  const std::size_t n = text.size();
  const std::size_t max = maxLength(text);
  if (valid && n == max) {
    show(false);
    changeAddMobNoSubmitBtnStatus(true);
    return;
  }
  show((!valid && n > 0) || n > max);
  changeAddMobNoSubmitBtnStatus(false);
}

void NumberLoginLayer::addTextOnFacebookLogin(const std::string& facebookName, const std::string& welcome) {
  if (app()) app()->setLoginSceneSection(5);
  const std::string message = welcome.empty()
                                  ? "Hi, " + facebookName + ",#Welcome to Quan Drelo#You are one step awayto get Rs75 cash."
                                  : "Hi, " + facebookName + ",# " + welcome;
  const std::string::size_type hash = message.find('#');
  const std::string first = message.substr(0, hash);
  std::string second;
  if (hash != std::string::npos) second = message.substr(hash + 1, message.find('#', hash + 1) - hash - 1);
  removeChildByTag(kGreetingTag);
  removeChildByTag(kGreetingSecondTag);
  const float height = ScreenContext::visibleSize().height;
  float y = (app() && app()->isPortraitMode() ? 0.725f : 0.935f) * height;
  int tag = kGreetingTag;
  for (const std::string& line : {first, second}) {
    engine::Label* label = engine::Label::createWithSystemFont(line, "Helvetica", ScreenContext::large());
    label->setMaxLineWidth(0.9f * elementSize_.width);
    label->setTextColor(kBlue);
    label->setAnchorPoint(engine::Vec2(0.5f, 1));
    label->setPosition(columnX_, y);
    addChild(label, 0, tag);
    y -= 1.2f * label->getContentSize().height;
    tag = kGreetingSecondTag;
  }
}

void NumberLoginLayer::closeBtnPressedForNewUserEditBox(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  auto* field = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kFieldTag));
  if (!field) return;
  field->setText("");
  for (int tag : {kErrorStripTag, kClearTag}) {
    if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);
  }
}

void NumberLoginLayer::changeLoginBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  if (app()) app()->emptyFBSavedToken();
  engine::UserDefault::getInstance()->setStringForKey("FB_AccountIdKey", "");
  // Another login is chosen: the Facebook sign-in that led here ends too.
  FacebookHandler::getInstance()->logout();
  auto* login = dynamic_cast<LoginScene*>(getParent());
  if (!login) return;
  journey("New_UI_Change_Number_OTP_Screen");
  if (app()) app()->setLayerState(0);
  login->removeNumberLoginLayer();
}

void NumberLoginLayer::submitNumberLoginBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type,
                                                   const std::string&) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  engine::SecureStore::getInstance()->setStringForKey("OTP", "");
  if (app()) app()->removePopupDialogsIfAny();
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Check Your Network Connectivity", kPopupTag);
    return;
  }
  const std::string number = getNumberLayerEditBoxTxt();
  LoginScreenHooks& hooks = LoginScreenHooks::get();
  if (app() && app()->getLayerState() == kFacebookSubLayer) {
    if (LoginText::isValidMobileNo(number)) {
      app()->setLayerState(0);
      if (hooks.submitFacebookNumber) hooks.submitFacebookNumber(number);
      return;
    }
    GameHelper::LogGoogleAnalyticsEvents("AppInstall_Login_Error", "1");
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Error : \nPlease enter a valid Email or Mobile No.", kPopupTag);
    journey("Error_Invalid_Mobile_Number_FB");
    return;
  }
  auto* login = dynamic_cast<LoginScene*>(getParent());
  const std::string email = login ? login->getNumberEmailEditBoxTxt() : std::string();
  if (number.size() < 10) {
    journey("Blank_Mobile_Number");
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Please enter the Mobile No.", kPopupTag);
    return;
  }
  if (app()) app()->showMessageDialogForOtp("Processing...");
  if (hooks.submitNumber) hooks.submitNumber(number, email);
}

void NumberLoginLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) changeLoginBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
}

void NumberLoginLayer::removeLayer() { removeFromParentAndCleanup(true); }
