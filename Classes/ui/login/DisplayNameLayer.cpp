// DisplayNameLayer: layout, the name check and the buttons.
#include "DisplayNameLayer.h"

#include "Classes/app/Orientation.h"
#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LoginButtonLook.h"
#include "LoginLayout.h"
#include "LoginScene.h"
#include "LoginScreenHooks.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerGradient.h"
#include "velmo/AutoHideSprite.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

const engine::Color4B kGrey(137, 137, 137, 255);
const engine::Color4B kBlue(0, 69, 136, 255);

// May be null, so callers test it before each use.
LoginFace* app() { return LoginFace::current(); }

// Explicit ASCII ranges keep the result independent of the locale. The bytes of a multi-byte UTF-8
// letter such as "é" lie outside them, so accented names are refused.
bool wordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Both ends of the gradient have the same colour, which gives a plain bar. Layers ignore their
// anchor by default; switching that off makes the position the bar's centre, as the callers'
// half-thickness sums assume.
engine::LayerGradient* bar(const engine::Color4B& colour, float width, float height) {
  engine::LayerGradient* layer = engine::LayerGradient::create(colour, colour, engine::Vec2(0.5f, 0.5f));
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setContentSize(engine::Size(width, height));
  return layer;
}

}  // namespace

// Only keeps the values. The children are built in onEnter, so until the panel is on stage the
// lookups by tag find nothing.
DisplayNameLayer* DisplayNameLayer::createDisplayNameLayer(const std::string& mobileNumber, const std::string& otp,
                                                           const std::string& email, bool signUp) {
  auto* panel = new DisplayNameLayer();
  if (!panel->init()) {
    delete panel;
    return nullptr;
  }
  panel->mobileNumber_ = mobileNumber;
  panel->otp_ = otp;
  panel->email_ = email;
  panel->signUp_ = signUp;
  panel->autorelease();
  return panel;
}

// Runs when the last reference goes, however the panel was taken down, so the layer state is reset
// on paths that do not go through CONTINUE as well.
DisplayNameLayer::~DisplayNameLayer() {
  if (app()) app()->setLayerState(0);
}

bool DisplayNameLayer::isValidDisplayName(const std::string& text) {
  if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') {
      // i is at least 1 here, because a leading space was refused above. In "Ann  B" the space at
      // 3 follows 'n' and passes, while the one at 4 follows a space and fails the name.
      if (text[i - 1] == ' ') return false;
    } else if (!wordCharacter(c)) {
      return false;
    }
  }
  return true;
}

// Runs each time the panel enters the stage. The sizes, the device class and the font size come
// first because the create methods read them.
void DisplayNameLayer::onEnter() {
  Layer::onEnter();
  visibleSize_ = ScreenContext::visibleSize();
  portrait_ = ScreenContext::isPortrait(visibleSize_);
  columnX_ = LoginLayout::columnX(visibleSize_.width, portrait_);
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  deviceClass_ = appcore::getDeviceType(frame.width, frame.height, visibleSize_.width, visibleSize_.height);
  fieldSize_ = LoginLayout::elementSize(visibleSize_, portrait_, deviceClass_);
  if (app()) app()->setLoginSceneSection(7);
  fontSize_ = ScreenContext::large();
  // Clears what an earlier entry built, so tags stay unique; text typed before is lost with the
  // old boxes.
  removeAllChildren();
  createEditBoxes();
  createReferral();
  // Comes last, because it finds the referral box, its underline and the Change Login link by tag
  // and places itself from them.
  createContinueButton();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Shared by the name and referral boxes, so both report to this panel and editBoxTextChanged tells
// them apart by tag. fieldSize_ and fontSize_ must be set before the call.
engine::ui::EditBox* DisplayNameLayer::makeField(const char* placeholder) {
  engine::ui::EditBox* field = engine::ui::EditBox::create(fieldSize_, "transparentbg_new.png");
  // Narrower than the underline: a field 400 wide gets a 360 box, which leaves the right tenth for
  // the icon or label placed at that edge.
  field->setContentSize(engine::Size(0.9f * fieldSize_.width, fieldSize_.height));
  field->setFont("Helvetica", static_cast<int>(fontSize_));
  field->setAnchorPoint(engine::Vec2(0, 0.5f));
  field->setFontColor(engine::Color3B::BLACK);
  field->setPlaceHolder(placeholder);
  field->setPlaceholderFont("Helvetica", static_cast<int>(fontSize_));
  field->setPlaceholderFontColor(engine::Color3B(137, 137, 137));
  field->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  field->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  field->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  field->setDelegate(this);
  return field;
}

// Everything here is placed from the underline. In portrait, with a visible height of 1000, a
// field 60 high and t = 4, the bar's centre is at 645 and its top at 647, so the name box is
// centred at 677 and rests on the bar.
void DisplayNameLayer::createEditBoxes() {
  const float t = portrait_ ? 4.0f : 3.0f;
  const bool landscapePhone = !portrait_ && deviceClass_ == appcore::kDeviceTypePhone;
  engine::ui::EditBox* name = makeField("Enter Display Name");
  engine::LayerGradient* underline = bar(kGrey, fieldSize_.width, t);
  underline->setPosition(columnX_, (portrait_ ? 0.675f : 0.82f) * visibleSize_.height - fieldSize_.height / 2);
  addChild(underline);
  name->setPosition(engine::Vec2(columnX_ - fieldSize_.width / 2, underline->getPositionY() + t / 2 + fieldSize_.height / 2));
  addChild(name, 0, kNameTag);
  // The strip starts hidden and is shown by editBoxTextChanged. If it cannot be made the panel
  // works without it, as the later lookups test for null.
  if (AutoHideSprite* strip = GameHelper::getAutoHideSpriteWithText(
          "Please enter valid name", "QDLogin/redstrip.png", "helvetica.ttf",
          static_cast<int>(ScreenContext::smaller()), engine::Color3B::WHITE, false)) {
    strip->setAnchorPoint(engine::Vec2(0, 0.5f));
    strip->setVisible(false);
    const float h = strip->getContentSize().height;
    // A strip 40 high has its centre 40 below the bar's top edge, or 30 on a phone in landscape,
    // where height is scarce.
    strip->setPosition(columnX_ - fieldSize_.width / 2,
                       underline->getPositionY() + t / 2 - (landscapePhone ? 0.75f : 1.0f) * h);
    addChild(strip, 0, kNameStripTag);
  }
  engine::ui::Button* info = engine::ui::Button::create("QDLogin/infoIcon.png");
  info->setScale(portrait_ ? 1.0f : 0.75f);
  info->setAnchorPoint(engine::Vec2(1, 0.5f));
  info->setPosition(engine::Vec2(columnX_ + fieldSize_.width / 2, name->getPositionY()));
  info->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType e) { infoBtnPressed(s, e); });
  addChild(info, 1);
  engine::Sprite* prompt = engine::Sprite::create("QDLogin/infoBoxPrompt.png");
  prompt->setScale(portrait_ ? 1.0f : 0.65f);
  prompt->setAnchorPoint(engine::Vec2(1, 0.5f));
  // The bounding box includes the scale set above; the content size would ignore the 0.75 used in
  // landscape and move the prompt too far.
  const engine::Size button = info->getBoundingBox().size;
  prompt->setPosition(info->getPositionX() + (portrait_ ? 0.975f : 0.87f) * button.width,
                      info->getPositionY() + (portrait_ ? 1.65f : 1.5f) * button.height);
  const float k = portrait_ ? 0.95f : 0.9f;
  // The text is a child of the prompt and shrinks with it, so its box is measured in the prompt's
  // unscaled size.
  const engine::Size size = prompt->getContentSize();
  engine::Label* text = engine::Label::createWithSystemFont(
      "The Display name is visible during the gameplay and can't be changed later.", "helvetica.ttf",
      ScreenContext::small());
  text->setTextColor(engine::Color4B::BLACK);
  text->setAnchorPoint(engine::Vec2(0, 0.5f));
  text->setDimensions(k * size.width, 0.75f * size.height);
  // The text keeps to its box: shrunk when it would not fit, left aligned and
  // centred from top to bottom, so it never sits on the prompt's top edge.
  text->setOverflow(engine::Label::Overflow::SHRINK);
  text->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
  // The inset uses the scaled width. For a prompt 400 wide, portrait gives an inset of 20 and a
  // text box of 380; landscape gives 0.1 * 260 = 26 and a text box of 360.
  text->setPosition((1 - k) * prompt->getBoundingBox().size.width, 0.65f * size.height);
  prompt->addChild(text, 0, kInfoTextTag);
  // Not hidden here, so the prompt shows when the panel opens, until an edit begins or the info
  // button is tapped.
  addChild(prompt, 2, kInfoPromptTag);
}

void DisplayNameLayer::createReferral() {
  const float t = portrait_ ? 4.0f : 3.0f;
  const float y2 = (portrait_ ? 0.56f : 0.66f) * visibleSize_.height;
  engine::ui::EditBox* referral = makeField("Enter Referral Code");
  engine::LayerGradient* underline = bar(kGrey, fieldSize_.width, t);
  underline->setPosition(columnX_, y2 - fieldSize_.height / 2);
  addChild(underline, 0, kReferralUnderlineTag);
  referral->setPosition(engine::Vec2(columnX_ - fieldSize_.width / 2, y2));
  addChild(referral, 0, kReferralTag);
  // Kept as a member because updateAndShowErrorStrip passes it along with the server's message.
  referralErrorText_ = "Please enter valid code";
  if (AutoHideSprite* strip = GameHelper::getAutoHideSpriteWithText(
          referralErrorText_, "QDLogin/redstrip.png", "helvetica.ttf", static_cast<int>(ScreenContext::smaller()),
          engine::Color3B::WHITE, false)) {
    strip->setAnchorPoint(engine::Vec2(0, 0.5f));
    strip->setVisible(false);
    const bool landscapePhone = !portrait_ && deviceClass_ == appcore::kDeviceTypePhone;
    strip->setPosition(columnX_ - fieldSize_.width / 2, underline->getPositionY() + t / 2 -
                                                            (landscapePhone ? 0.75f : 0.85f) * strip->getContentSize().height);
    addChild(strip, 0, kReferralStripTag);
  }
  engine::ui::Button* clear = engine::ui::Button::create("QDLogin/crossIcon.png");
  // The clear button and "(Optional)" share the same right edge, so only one of them may be
  // visible. The button appears only through updateAndShowErrorStrip; emptying the code swaps them
  // back.
  clear->setVisible(false);
  clear->setAnchorPoint(engine::Vec2(1, 0.5f));
  clear->setPosition(engine::Vec2(columnX_ + fieldSize_.width / 2, y2));
  clear->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType e) { closeSpriteButtonSelector(s, e); });
  addChild(clear, 1, kReferralClearTag);
  engine::Label* optional = engine::Label::createWithSystemFont("(Optional)", "helvetica.ttf", ScreenContext::smaller());
  optional->setTextColor(kGrey);
  optional->setAnchorPoint(engine::Vec2(1, 0.5f));
  optional->setPosition(columnX_ + fieldSize_.width / 2, y2);
  addChild(optional, 1, kOptionalTag);

  const bool landscapePhone = !portrait_ && deviceClass_ == appcore::kDeviceTypePhone;
  engine::Label* change = engine::Label::createWithSystemFont(
      "Change Login", "helvetica.ttf", landscapePhone ? ScreenContext::smaller() : ScreenContext::small());
  change->setTextColor(kBlue);
  const engine::Size size = change->getContentSize();
  // A button without a picture has no useful size of its own, so it takes the label's plus 20 in
  // height, which makes the link easier to hit. For a label 100 by 30 the button is 100 by 50, the
  // text is centred at 25 and the line lies at 9.25.
  engine::ui::Button* link = engine::ui::Button::create();
  link->setScale9Enabled(true);
  link->setContentSize(engine::Size(size.width, size.height + 20));
  change->setPosition(size.width / 2, (size.height + 20) / 2);
  link->addChild(change);
  engine::LayerGradient* line = bar(kBlue, size.width, 3);
  line->setPosition(change->getPositionX(), change->getPositionY() - 0.525f * size.height);
  link->addChild(line);
  link->setPosition(engine::Vec2(columnX_, underline->getPositionY() - t - (portrait_ ? 1.2f : 0.85f) * (size.height + 20)));
  link->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType e) { changeLoginBtnPressed(s, e); });
  addChild(link, 0, kChangeLoginTag);
}

// Must run after createReferral: the three nodes looked up here are used without a null check.
void DisplayNameLayer::createContinueButton() {
  engine::Node* referral = getChildByTag(kReferralTag);
  engine::Node* underline = getChildByTag(kReferralUnderlineTag);
  engine::Node* link = getChildByTag(kChangeLoginTag);
  const float t = portrait_ ? 4.0f : 3.0f;
  engine::ui::Button* proceed = engine::ui::Button::create("QDLogin/GrayContinueBtn.png");
  proceed->setScale9Enabled(true);
  float height = referral->getContentSize().height;
  // For a field of 400 by 60, the button is 360 by 73 in portrait and 400 by 60 in landscape; on a
  // tablet the heights are 86 and 73.
  if (deviceClass_ == appcore::kDeviceTypeTablet) height = fieldSize_.height + 13;
  if (portrait_) {
    proceed->setContentSize(engine::Size(referral->getContentSize().width, height + 13));
  } else {
    proceed->setContentSize(engine::Size(fieldSize_.width, height));
  }
  const float h = proceed->getContentSize().height;
  const float c = portrait_ ? 1.85f : 1.18f;
  // Leaves a gap under the link. In portrait, with a link 50 high and h = 73, the link's bottom is
  // 85 below the underline offset and this button's top about 122 below it.
  proceed->setPosition(engine::Vec2(link->getPositionX(), underline->getPositionY() - t -
                                                              c * link->getContentSize().height -
                                                              0.5f * link->getBoundingBox().size.height - 0.56f * h));
  engine::Label* text = engine::Label::createWithSystemFont("CONTINUE", "helvetica-bold.ttf", ScreenContext::large());
  text->setTextColor(engine::Color4B::WHITE);
  text->setPosition(proceed->getContentSize().width / 2, h / 2);
  proceed->addChild(text, 0, kContinueLabelTag);
  proceed->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType e) { submitDisplayNameLayerBtnPressed(s, e); });
  addChild(proceed, 0, kContinueTag);
  // The name box starts empty, so CONTINUE starts disabled, with its look set by the same path as
  // later changes.
  changeContinueBtnStatus(false);
}

// A missing box reads as an empty name, which submitDisplayNameLayerBtnPressed does not send.
std::string DisplayNameLayer::getTxtFromEditBox() const {
  auto* name = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kNameTag));
  return name ? std::string(name->getText()) : std::string();
}

void DisplayNameLayer::changeContinueBtnStatus(bool enabled) {
  LoginButtonLook::apply(this, kContinueTag, kContinueLabelTag, enabled);
}

void DisplayNameLayer::hideInfoMsgBox() {
  engine::Node* prompt = getChildByTag(kInfoPromptTag);
  if (prompt && prompt->isVisible()) prompt->setVisible(false);
}

// Judges the name at each change. An empty name disables CONTINUE without showing an error. Typing
// "Ann B" passes through "Ann ", which ends in a space, so the strip shows for that moment and
// goes with the next letter.
void DisplayNameLayer::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) {
  hideInfoMsgBox();
  if (!editBox) return;
  if (editBox->getTag() == kNameTag) {
    engine::Node* strip = getChildByTag(kNameStripTag);
    const bool valid = isValidDisplayName(text);
    if (strip) strip->setVisible(!valid && !text.empty());
    changeContinueBtnStatus(valid);
  } else if (editBox->getTag() == kReferralTag && text.empty()) {
    for (int tag : {kReferralClearTag, kReferralStripTag}) {
      if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);
    }
    if (engine::Node* optional = getChildByTag(kOptionalTag)) optional->setVisible(true);
  }
}

void DisplayNameLayer::updateAndShowErrorStrip(const std::string& message) {
  engine::Node* strip = getChildByTag(kReferralStripTag);
  engine::Node* clear = getChildByTag(kReferralClearTag);
  if (strip) GameHelper::updateErrorSpriteText(strip, GameHelper::getPureErrorMsg(message, referralErrorText_));
  // The error is shown only together with its clear button; if either is missing, "(Optional)"
  // stays as it is.
  if (!strip || !clear) return;
  strip->setVisible(true);
  clear->setVisible(true);
  if (engine::Node* optional = getChildByTag(kOptionalTag)) optional->setVisible(false);
}

void DisplayNameLayer::infoBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  // A single tap reports several touch types; acting on the release alone keeps it from toggling
  // the prompt twice.
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  if (engine::Node* prompt = getChildByTag(kInfoPromptTag)) prompt->setVisible(!prompt->isVisible());
}

void DisplayNameLayer::closeSpriteButtonSelector(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  auto* referral = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kReferralTag));
  if (!referral) return;
  referral->setText("");
  // The swap is made here as well, so it does not depend on setText reporting a change to
  // editBoxTextChanged.
  for (int tag : {kReferralClearTag, kReferralStripTag}) {
    if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);
  }
  if (engine::Node* optional = getChildByTag(kOptionalTag)) optional->setVisible(true);
}

// The name is tested only for being empty. Its format is guarded by the enabled state that
// editBoxTextChanged gives CONTINUE, so code that calls this directly must check the name first.
void DisplayNameLayer::submitDisplayNameLayerBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  if (app()) app()->removePopupDialogsIfAny();
  // Tested before anything is shown or sent, so without a network the panel and its text stay for
  // another try.
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Check Your Network Connectivity", 3211);
    return;
  }
  const std::string name = getTxtFromEditBox();
  auto* referral = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kReferralTag));
  // An empty code is passed on as it is, since the referral is optional.
  const std::string code = referral ? referral->getText() : "";
  if (app()) {
    app()->showMessageDialogForOtp("Processing...");
    app()->setLayerState(0);
  }
  GameHelper::LogGoogleAnalyticsEvents("AppInstall_continue_with_Email_id", "1");
  if (!name.empty() && LoginScreenHooks::get().submitDisplayName) {
    LoginScreenHooks::SignUpForm form;
    form.identifier = mobileNumber_;
    form.code = otp_;
    form.displayName = name;
    form.referral = code;
    form.emailId = email_;
    form.signUp = signUp_;
    // No member is read after this call, which matters if the handler takes the panel down; keep
    // later steps free of members too.
    LoginScreenHooks::get().submitDisplayName(form);
  }
  if (app()) app()->sendUserJourneyEvent("New_UI_Continue_Display_Name");
}

void DisplayNameLayer::changeLoginBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  if (app()) app()->emptyFBSavedToken();
  // The parent has to be read before the panel is removed. Under any other kind of parent the
  // panel just goes away.
  if (auto* login = dynamic_cast<LoginScene*>(getParent())) {
    if (app()) app()->setLoginSceneSection(1);
    login->showLoginSceneSection(true);
  }
  // Has to stay last: it may release the final reference and destroy the panel, and with it the
  // members.
  removeFromParentAndCleanup(true);
}

void DisplayNameLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Stops every key, not only BACK, so listeners further along do not act on the same release. It
  // comes before the BACK handling, which may destroy the panel.
  if (event) event->stopPropagation();
  // BACK does the same as Change Login; the null sender is fine because that handler ignores it.
  if (key == engine::KeyCode::KEY_BACK) changeLoginBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
}
