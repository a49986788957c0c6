// OtpLayer: creation, layout, the code box, the countdown and the buttons.
#include "OtpLayer.h"

#include <cstdlib>

#include "Classes/app/LoginDecisions.h"
#include "Classes/app/Orientation.h"
#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LoginButtonLook.h"
#include "LoginInfoPopup.h"
#include "LoginScene.h"
#include "LoginScreenHooks.h"
#include "LoginText.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "velmo/AutoHideSprite.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
// The countdown tick is scheduled and unscheduled under this one key. A second schedule call has
// to be preceded by an unschedule with the same key, so that a single tick runs at a time.
constexpr const char* kTick = "OtpCountdownTick";
constexpr int kPopupTag = 3211;
const engine::Color4B kGrey(137, 137, 137, 255);

// The result can be null, so each use in this file tests it first and skips the call without it.
LoginFace* app() { return LoginFace::current(); }
engine::UserDefault* plain() { return engine::UserDefault::getInstance(); }
engine::SecureStore* secure() { return engine::SecureStore::getInstance(); }

void journey(const std::string& name) {
  if (app()) app()->sendUserJourneyEvent(name);
}

engine::Label* label(const std::string& text, const char* font, float size, const engine::Color4B& colour) {
  engine::Label* l = engine::Label::createWithSystemFont(text, font, size);
  if (l) l->setTextColor(colour);
  return l;
}

}  // namespace

// Only stores the values: the children are built in onEnter, where the screen size is read and the
// parent is known. Returns null when init fails. The panel is autoreleased, so the caller has to
// add it to a parent or retain it before the pool drains.
OtpLayer* OtpLayer::createOtpLayer(const std::string& phoneNo, const std::string& msg, const std::string& referral,
                                   const std::string& remainingTime, const std::string& name,
                                   const std::string& emailId, bool numberLogin) {
  auto* panel = new OtpLayer();
  if (!panel->init()) {
    delete panel;
    return nullptr;
  }
  panel->phoneNo_ = phoneNo;
  // msg_ holds the finished notice made by otpNotice, not the raw message that was passed in;
  // createCopy depends on this.
  panel->msg_ = LoginText::otpNotice(phoneNo, msg);
  panel->referral_ = referral;
  panel->remainingTime_ = remainingTime;
  panel->name_ = name;
  panel->emailId_ = emailId;
  panel->numberLogin_ = numberLogin;
  panel->autorelease();
  return panel;
}

// The copy is created with an empty message and then given msg_ directly, because msg_ has already
// been through otpNotice and must not go through it a second time. The countdown comes from the
// stored timer rather than remainingTime_, which keeps the starting value while the ticks run.
// After the countdown has ended the stored text is empty, which counts as 0, so the copy shows the
// resend link at once.
OtpLayer* OtpLayer::createCopy() const {
  OtpLayer* copy = createOtpLayer(phoneNo_, "", referral_, getTime(), name_, emailId_, numberLogin_);
  if (copy) copy->msg_ = msg_;
  return copy;
}

std::string OtpLayer::getTime() { return plain()->getStringForKey(kTimerKey); }

// A panel without a parent also gives false, since the cast of a null pointer is null. The
// countdown methods, the error strip and the account popup use this to do nothing visible while
// the panel is elsewhere.
bool OtpLayer::onLoginScreen() const { return dynamic_cast<LoginScene*>(getParent()) != nullptr; }

// ---- Being shown ----

void OtpLayer::onEnter() {
  Layer::onEnter();
  plain()->setBoolForKey("VELMO_PASSWORD_EDITBOX_VISIBLE", false);
  plain()->setStringForKey("USER_LAST_LOGIN_MOBILE_NO", phoneNo_);
  plain()->flush();
  visibleSize_ = ScreenContext::visibleSize();
  fontSize_ = ScreenContext::regular();
  otpErrorText_ = "Please enter valid OTP code";
  portrait_ = ScreenContext::isPortrait(visibleSize_);
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  const int device = appcore::getDeviceType(frame.width, frame.height, visibleSize_.width, visibleSize_.height);
  const bool squarest = device == appcore::kDeviceTypeTablet;
  // In portrait the column is centred; in landscape it is centred in the right half. A 2000 x 1000
  // landscape screen that is not a tablet gives columnX_ 1500 and a box of 800 x 100, so the
  // column spans x 1100 to 1900. A 1000 x 2000 portrait one gives columnX_ 500 and a box of 800 x
  // 90.
  columnX_ = (portrait_ ? 0.5f : 0.75f) * visibleSize_.width;
  boxSize_ = portrait_ ? engine::Size((squarest ? 0.725f : 0.8f) * visibleSize_.width,
                                      (squarest ? 0.05f : 0.045f) * visibleSize_.height)
                       : engine::Size(0.4f * visibleSize_.width, (squarest ? 0.07f : 0.1f) * visibleSize_.height);
  if (auto* login = dynamic_cast<LoginScene*>(getParent())) login->closeFieldKeyboard();
  // onEnter runs each time the panel enters the stage, so children of an earlier build have to go
  // first or they would be doubled under the same tags. underline_ pointed at one of them and is
  // set again by addHeadingAndNotice.
  removeAllChildren();
  // The order matters: addHeadingAndNotice sets underline_, from which the other three take their
  // positions, and addSubmit reads the code box that addCodeBox has made.
  addHeadingAndNotice();
  addCodeBox();
  addSubmit();
  addCountdown();
  if (app()) app()->setLoginSceneSection(6);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Stops the tick, whose callback holds a bare pointer to this panel. The stored timer is left
// alone, unlike in endCountdown, so a rebuilt panel can carry on from it.
void OtpLayer::onExit() {
  unschedule(kTick);
  counting_ = false;
  Layer::onExit();
}

void OtpLayer::addHeadingAndNotice() {
  const float headingY = (portrait_ ? 0.75f : 0.76f) * visibleSize_.height;
  engine::Label* heading = label("ENTER OTP", kBoldFont, ScreenContext::larger(), engine::Color4B::WHITE);
  heading->setPosition(columnX_, headingY);
  heading->setScale(2);
  addChild(heading, 0, kHeadingTag);

  underline_ = engine::LayerColor::create(kGrey, boxSize_.width, 3);
  underline_->setIgnoreAnchorPointForPosition(false);
  underline_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  // All rows below hang from this line. With headingY 1500 and a portrait box height of 90 it lies
  // at 1500 - 270 = 1230, and the centre of the code box 0.55 box heights above it, at 1279.5.
  underline_->setPosition(columnX_, headingY - (portrait_ ? 3.0f : 1.1f) * boxSize_.height);
  addChild(underline_, 0);
  const float left = columnX_ - 0.5f * boxSize_.width;

  engine::Label* notice = label(msg_, kFont, ScreenContext::small(), engine::Color4B::BLACK);
  notice->setAnchorPoint(engine::Vec2(0, 0.5f));
  // Wrapping at 70 percent of the column leaves room for the "Change" link at the right end of the
  // same row.
  notice->setMaxLineWidth(0.7f * boxSize_.width);
  notice->setPosition(left, headingY + (portrait_ ? 0.0f : 0.2f) * boxSize_.height);
  addChild(notice, 0, kNoticeTag);
  // The notice takes the heading's row, so the heading stays a child under its tag but is not
  // drawn.
  heading->setVisible(false);

  engine::Label* change = label("Change", kFont, ScreenContext::small() - 1, engine::Color4B::BLACK);
  engine::ui::Button* link = engine::ui::Button::create();
  const engine::Size size = change->getContentSize();
  link->setScale9Enabled(true);
  // The 20 extra units of height enlarge the touch area around the small text, which is then
  // centred in it. For a text 40 high the button is 60 high, the text's centre is at 30 and its
  // lower edge at 10, and the bar below is placed at 30 - 21 = 9.
  link->setContentSize(engine::Size(size.width, size.height + 20));
  change->setPosition(size.width / 2, (size.height + 20) / 2);
  link->addChild(change);
  engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B::BLACK, size.width, 2);
  bar->setPosition(0, (size.height + 20) / 2 - 0.525f * size.height);
  link->addChild(bar);
  link->setPosition(engine::Vec2(columnX_ + 0.5f * boxSize_.width - 0.5f * size.width, notice->getPositionY() + 10));
  link->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { changeLoginBtnPressed(s, t); });
  addChild(link, 0, kChangeTag);
}

void OtpLayer::addCodeBox() {
  engine::ui::EditBox* box = engine::ui::EditBox::create(boxSize_, "transparentbg_new.png");
  // Narrowed to 90 percent of the column so that the typed text keeps clear of the clear button,
  // which is aligned to the column's right edge.
  box->setContentSize(engine::Size(0.9f * boxSize_.width, boxSize_.height));
  box->setAnchorPoint(engine::Vec2(0, 0.5f));
  const float left = columnX_ - 0.5f * boxSize_.width;
  box->setPosition(engine::Vec2(left, underline_->getPositionY() + 0.55f * boxSize_.height));
  box->setFont("Helvetica", static_cast<int>(fontSize_));
  box->setFontColor(engine::Color3B::BLACK);
  box->setInputMode(engine::ui::EditBox::InputMode::PHONE_NUMBER);
  box->setMaxLength(6);
  box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  box->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  box->setPlaceHolder("Enter OTP");
  box->setPlaceholderFontColor(engine::Color3B(137, 137, 137));
  box->setDelegate(this);
  // A code kept by an earlier panel, or by setOtp in the background, is shown again here.
  // addSubmit later sets the button to match it.
  const std::string kept = secure()->getStringForKey(kOtpKey);
  if (!kept.empty()) box->setText(kept);
  addChild(box, 1, kCodeBoxTag);

  engine::ui::Button* clear = engine::ui::Button::create("QDLogin/crossIcon.png");
  clear->setAnchorPoint(engine::Vec2(1, 0.5f));
  clear->setPosition(engine::Vec2(columnX_ + 0.5f * boxSize_.width, box->getPositionY()));
  clear->setVisible(false);
  clear->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { closeSpriteButtonSelector(s, t); });
  addChild(clear, 2, kClearTag);

  // The strip may be missing, so the methods that use it look it up by tag and test it. It starts
  // hidden; a wrong entry or updateOtpErrorStrip shows it together with the clear button.
  if (AutoHideSprite* strip = GameHelper::getAutoHideSpriteWithText(
          otpErrorText_, "QDLogin/alertPromptRightArrow.png", kFont, static_cast<int>(ScreenContext::smaller()),
          engine::Color3B::WHITE, true)) {
    // Anchored at its lower right corner, the strip sits above the clear button and reaches 7
    // percent of its own width past it: 21 units for a strip 300 wide.
    strip->setAnchorPoint(engine::Vec2(1, 0));
    strip->setPosition(clear->getPositionX() + 0.07f * strip->getContentSize().width,
                       clear->getPositionY() + 0.6f * clear->getContentSize().height);
    strip->setVisible(false);
    addChild(strip, 3, kErrorStripTag);
  }
}

void OtpLayer::addSubmit() {
  engine::ui::Button* submit = engine::ui::Button::create("QDLogin/GrayContinueBtn.png");
  submit->setScale9Enabled(true);
  submit->setContentSize(engine::Size(boxSize_.width, boxSize_.height + 13));
  const float boxY = underline_->getPositionY() + 0.55f * boxSize_.height;
  submit->setPosition(engine::Vec2(columnX_, boxY - submit->getContentSize().height -
                                                 (portrait_ ? 2.0f : 1.5f) * boxSize_.height));
  engine::Label* text = label("SUBMIT", kBoldFont, ScreenContext::large(), engine::Color4B::WHITE);
  text->setPosition(submit->getContentSize().width / 2, submit->getContentSize().height / 2);
  submit->addChild(text, 0, kSubmitLabelTag);
  submit->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { loginBtnPressed(s, t); });
  addChild(submit, 0, kSubmitTag);
  // The state is worked out from the box and not simply set to off, because addCodeBox may have
  // filled in a complete kept code.
  changeSubmitBtnStatus(LoginText::otpEntry(getOTPEditBoxTxt()) == LoginText::OtpEntry::kComplete);
}

// The resend link and the "Resend OTP in" caption are laid out at the same spot, so only one pair
// may be visible at a time; showResend switches between them. The link starts hidden.
void OtpLayer::addCountdown() {
  const float left = columnX_ - 0.5f * boxSize_.width;
  const float small = ScreenContext::smaller();
  engine::Label* resend = label("Resend OTP", kFont, small, engine::Color4B::BLACK);
  resend->setAnchorPoint(engine::Vec2(0, 0.5f));
  auto* item = engine::MenuItemLabel::create(resend, [this](engine::Ref*) { resendOtpPressed(); });
  item->setAnchorPoint(engine::Vec2(0, 0.5f));
  const float y = underline_->getPositionY() - 3 - resend->getContentSize().height;
  item->setPosition(left, y);
  item->setTag(kResendItemTag);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(0, 0);
  menu->setVisible(false);
  addChild(menu, 0, kResendMenuTag);
  engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B::BLACK, resend->getContentSize().width, 2);
  bar->setPosition(left, y - 0.525f * resend->getContentSize().height);
  bar->setVisible(false);
  addChild(bar, 0, kResendUnderlineTag);

  engine::Label* caption = label("Resend OTP in : ", kFont, small, engine::Color4B::BLACK);
  caption->setAnchorPoint(engine::Vec2(0, 0.5f));
  caption->setPosition(left, y);
  addChild(caption, 0, kCaptionTag);
  engine::Label* value = label(remainingTime_ + " Sec", kFont, small, engine::Color4B::BLACK);
  value->setAnchorPoint(engine::Vec2(0, 0.5f));
  value->setPosition(left + caption->getContentSize().width + 5, y);
  addChild(value, 0, kCountdownTag);
  // atoi gives 0 for an empty or non-numeric text, so such a value counts as an ended countdown
  // and no tick is scheduled. This has to come after all the children are added, since
  // endCountdown finds them by tag to switch them.
  if (std::atoi(remainingTime_.c_str()) < 1) {
    remainingTime_ = "0";
    endCountdown();
    return;
  }
  schedule([this](float dt) { updateTimer(dt); }, 1.0f, kTick);
  counting_ = true;
}

// ---- The countdown ----

std::string OtpLayer::getTimer() const {
  auto* value = onLoginScreen() ? dynamic_cast<engine::Label*>(getChildByTag(kCountdownTag)) : nullptr;
  return value ? value->getString() : std::string();
}

// Without a login screen or a countdown label nothing changes, not even remainingTime_. The text
// "0" is not negative: it shows "0 Sec" until the next tick ends the countdown.
void OtpLayer::setTimer(const std::string& seconds) {
  if (!onLoginScreen()) return;
  auto* value = dynamic_cast<engine::Label*>(getChildByTag(kCountdownTag));
  if (!value) return;
  remainingTime_ = seconds;
  if (std::atoi(seconds.c_str()) < 0) {
    // updateTimer reads its count from the label, so writing "0" there first makes the direct call
    // take the ending path.
    value->setString("0");
    remainingTime_ = "0";
    updateTimer(0);
    return;
  }
  value->setString(seconds + " Sec");
  // A countdown may still be running, so its tick is dropped before the new one is scheduled. One
  // that had already ended left the resend link showing, hence showResend(false) below.
  unschedule(kTick);
  schedule([this](float dt) { updateTimer(dt); }, 1.0f, kTick);
  counting_ = true;
  showResend(false);
}

// The label itself is the counter. atoi stops at the space, so "27 Sec" reads as 27, the label
// becomes "26 Sec" and "26" is stored, without the unit because addCountdown appends it again. At
// "1 Sec" the next tick ends the countdown instead of showing 0, so a start of 30 lasts 30 ticks.
// Changing the label's format so that it no longer begins with the number would end the countdown
// at once.
void OtpLayer::updateTimer(float) {
  if (!onLoginScreen()) return;
  auto* value = dynamic_cast<engine::Label*>(getChildByTag(kCountdownTag));
  if (!value) return;
  const int n = std::atoi(value->getString().c_str());
  if (n < 2) {
    endCountdown();
    return;
  }
  value->setString(std::to_string(n - 1) + " Sec");
  plain()->setStringForKey(kTimerKey, std::to_string(n - 1));
  plain()->flush();
}

void OtpLayer::endCountdown() {
  // Storing an empty text replaces the last tick's "1", so a panel rebuilt from it goes straight
  // to the resend link rather than counting again.
  plain()->setStringForKey(kTimerKey, "");
  plain()->flush();
  if (auto* value = dynamic_cast<engine::Label*>(getChildByTag(kCountdownTag))) value->setString("");
  unschedule(kTick);
  counting_ = false;
  showResend(true);
}

// The two loops set opposite states, which keeps the link with its bar and the caption with its
// value from overlapping.
void OtpLayer::showResend(bool show) {
  for (int tag : {kResendMenuTag, kResendUnderlineTag}) {
    if (engine::Node* node = getChildByTag(tag)) node->setVisible(show);
  }
  for (int tag : {kCaptionTag, kCountdownTag}) {
    if (engine::Node* node = getChildByTag(tag)) node->setVisible(!show);
  }
}

// ---- The code ----

std::string OtpLayer::getOTPEditBoxTxt() const {
  auto* box = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kCodeBoxTag));
  return box ? std::string(box->getText()) : std::string();
}

void OtpLayer::changeSubmitBtnStatus(bool enabled) { LoginButtonLook::apply(this, kSubmitTag, kSubmitLabelTag, enabled); }

// Runs on each edit and settles the strip, the clear button and SUBMIT from one otpEntry result,
// so they cannot disagree.
void OtpLayer::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) {
  if (!editBox || editBox->getTag() != kCodeBoxTag) return;
  engine::Node* strip = getChildByTag(kErrorStripTag);
  engine::Node* clear = getChildByTag(kClearTag);
  // The strip may still hold a message set by updateOtpErrorStrip, so the standard text is put
  // back before it can be shown for a typing error.
  if (strip) GameHelper::updateErrorSpriteText(strip, otpErrorText_);
  const LoginText::OtpEntry entry = LoginText::otpEntry(text);
  const bool wrong = entry == LoginText::OtpEntry::kInvalid || entry == LoginText::OtpEntry::kTooLong;
  if (strip) strip->setVisible(wrong);
  if (clear) clear->setVisible(wrong);
  changeSubmitBtnStatus(entry == LoginText::OtpEntry::kComplete);
  // A text that is too long is not kept, so the store retains the last one that was not. An
  // invalid text is kept and reappears when the panel is rebuilt.
  if (entry != LoginText::OtpEntry::kTooLong) secure()->setStringForKey(kOtpKey, text);
}

void OtpLayer::editBoxEditingDidBegin(engine::ui::EditBox* editBox) {
  if (editBox) editBox->setPlaceHolder("");
}

// Puts back the hint that editBoxEditingDidBegin removed, but only if the box was left empty.
void OtpLayer::editBoxEditingDidEnd(engine::ui::EditBox* editBox) {
  if (editBox && editBox->getTag() == kCodeBoxTag && std::string(editBox->getText()).empty()) {
    editBox->setPlaceHolder("Enter OTP");
  }
}

void OtpLayer::closeSpriteButtonSelector(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  // Touch listeners are called for several phases of one touch; acting on ENDED alone runs the
  // action once per tap.
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  journey("New_UI_Invalid_OTP_Cross");
  auto* box = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kCodeBoxTag));
  if (box) {
    box->setText("");
    box->setPlaceHolder("Enter OTP");
  }
  for (int tag : {kErrorStripTag, kClearTag}) {
    if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);
  }
}

// The strip's text is updated even away from a login screen, but it is made visible only on one.
// SUBMIT is then switched off until the next edit, when editBoxTextChanged judges the code again.
void OtpLayer::updateOtpErrorStrip(const std::string& message) {
  engine::Node* strip = getChildByTag(kErrorStripTag);
  engine::Node* clear = getChildByTag(kClearTag);
  if (strip) GameHelper::updateErrorSpriteText(strip, GameHelper::getPureErrorMsg(message, otpErrorText_));
  if (!onLoginScreen() || !strip || !clear) return;
  strip->setVisible(true);
  clear->setVisible(true);
  changeSubmitBtnStatus(false);
}

void OtpLayer::setOtp(const std::string& code) {
  // In the background nothing is written into the box or submitted; the kept code appears when
  // addCodeBox next runs.
  if (app() && app()->IsApplicationRunningInBackground()) {
    secure()->setStringForKey(kOtpKey, code);
    return;
  }
  auto* box = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kCodeBoxTag));
  if (box && !code.empty()) {
    box->setText("");
    box->setText(code);
    secure()->setStringForKey(kOtpKey, code);
  }
  // Submits as if SUBMIT had been tapped; the handler ignores its sender, so null will do. An
  // empty code leaves the box as it was, so whatever it already holds is submitted, and a blank
  // box leads to the "Please enter OTP" dialog.
  loginBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
}

// ---- The buttons ----

void OtpLayer::loginBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  if (app()) app()->removePopupDialogsIfAny();
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Check Your Network Connectivity", kPopupTag);
    return;
  }
  const std::string code = getOTPEditBoxTxt();
  if (code.empty()) {
    GameHelper::LogGoogleAnalyticsEvents("AppInstall_OTP_Error", "1");
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Error : \nPlease enter OTP.", kPopupTag);
    journey("Error_Blank_OTP");
    return;
  }
  GameHelper::LogGoogleAnalyticsEvents("AppInstall_OTP", "1");
  // A Facebook token kept with the number: the code completes that Facebook login.
  if (!secure()->getStringForKey(appcore::kFacebookTokenWithPhoneKey, "").empty()) {
    loginViaFbWithOtp();
    // Returning here keeps the same code from also going out through submitOtp.
    return;
  }
  if (app()) app()->showMessageDialogForOtp("Processing...");
  // The hook may be unset, so it is tested before the call. Apart from the code, which is read
  // from the box at this moment, the form carries the values the panel was created with.
  if (LoginScreenHooks::get().submitOtp) {
    LoginScreenHooks::SignUpForm form;
    form.identifier = phoneNo_;
    form.code = code;
    form.referral = referral_;
    form.displayName = name_;
    form.emailId = emailId_;
    LoginScreenHooks::get().submitOtp(form);
  }
}

void OtpLayer::resendOtpPressed() {
  // Started before the new code is requested, so that it is already under way when the message
  // arrives. The countdown is not restarted in this method; setTimer does that.
  GameHelper::startSmsRetriever();
  // "Processing..." follows from the request once it is on its way.
  if (app()) app()->showMessageDialog("Please Wait....", false);
  if (LoginScreenHooks::get().resendOtp) LoginScreenHooks::get().resendOtp(phoneNo_);
}

void OtpLayer::changeLoginBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  auto* login = dynamic_cast<LoginScene*>(getParent());
  if (!login) return;
  // The kept code belongs to the number being given up; left in the store, it would be filled into
  // the next panel's box by addCodeBox.
  secure()->setStringForKey(kOtpKey, "");
  journey("New_UI_Change_Number_OTP_Screen");
  // Taking the panel off the screen may release it, so this stays the last step and no member is
  // used after it.
  login->removeOtpLayer(numberLogin_);
}

void OtpLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Every key release is stopped here, not just the back key, so that listeners behind the panel
  // do not react to it as well. Back then acts like a tap on "Change".
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) changeLoginBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
}

// The tick is cancelled before the removal because detaching can drop the last reference to the
// panel; nothing may touch the object afterwards.
void OtpLayer::removeLayer() {
  unschedule(kTick);
  removeFromParentAndCleanup(true);
}

void OtpLayer::createInfoPopup(const LoginAccountList& accounts) {
  if (!onLoginScreen()) return;
  const std::string identifier = phoneNo_;
  LoginInfoPopup* popup =
      LoginInfoPopup::create(accounts, portrait_, [this, identifier](const Zuver_Ediriz::EmailIDStruct& chosen) {
        linkAccountBtnPressed(identifier, chosen);
      });
  if (popup) addChild(popup, 10, LoginInfoPopup::kDimTag);
}
