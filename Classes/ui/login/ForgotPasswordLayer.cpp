// ForgotPasswordLayer: layout, the masked password, "Remember me" and the buttons.
#include "ForgotPasswordLayer.h"

#include "Classes/app/Orientation.h"
#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LoginButtonLook.h"
#include "LoginScene.h"
#include "LoginScreenHooks.h"
#include "LoginText.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "velmo/AutoHideSprite.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

// The tags, names and store keys tie the build steps to the handlers: a child is found again by
// tag or name, so changing one means changing its lookups too.
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
constexpr const char* kEyeHide = "QDLogin/PasswdEyeHide.png";
constexpr const char* kEyeShow = "QDLogin/PasswdEyeShow.png";
constexpr int kSubLayerPasswordPanel = 29;
constexpr const char* kTitle = "Quandrelo";
constexpr int kPopupTag = 3211;
const engine::Color4B kGrey(137, 137, 137, 255);
const engine::Color4B kBlue(0, 69, 136, 255);

// Null when there is no current login face, so callers in this class test it before using it.
LoginFace* app() { return LoginFace::current(); }
engine::SecureStore* secure() { return engine::SecureStore::getInstance(); }

void journey(const std::string& name) {
  if (app()) app()->sendUserJourneyEvent(name);
}

}  // namespace

ForgotPasswordLayer* ForgotPasswordLayer::createForgotPasswordLayer() {
  // Two-phase creation: a panel whose init fails is deleted and null comes back. A good one is
  // autoreleased, so the caller has to add it to a parent or retain it to keep it.
  auto* panel = new ForgotPasswordLayer();
  if (!panel->init()) {
    delete panel;
    return nullptr;
  }
  panel->errorText_ = "Please enter a valid number";
  panel->autorelease();
  return panel;
}

ForgotPasswordLayer::~ForgotPasswordLayer() {
  // Resets the sub-layer code set in onEnter, so a panel destroyed by another path than "Change
  // Login" does not leave its code behind.
  if (app()) app()->setLayerState(0);
}

// Measures the screen first, then builds the children. The add methods read visibleSize_,
// portrait_, columnX_, fieldSize_ and deviceClass_, so createBackground has to stay last.
void ForgotPasswordLayer::onEnter() {
  Layer::onEnter();
  visibleSize_ = ScreenContext::visibleSize();
  fontSize_ = ScreenContext::regular();
  portrait_ = ScreenContext::isPortrait(visibleSize_);
  // Centre of the form: the middle of the screen in portrait, three quarters across in landscape.
  // With a visible width of 1920 in landscape that is 1440, and a field of 768 then spans 1056 to
  // 1824.
  columnX_ = (portrait_ ? 0.5f : 0.75f) * visibleSize_.width;
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  deviceClass_ = appcore::getDeviceType(frame.width, frame.height, visibleSize_.width, visibleSize_.height);
  const bool squarest = deviceClass_ == appcore::kDeviceTypeTablet;
  // The tablet class gets a narrower but taller field in portrait. For a visible size of 1080 x
  // 1920 a tablet has 783 x 96, other devices 864 x 86.4.
  fieldSize_ = portrait_ ? engine::Size((squarest ? 0.725f : 0.8f) * visibleSize_.width,
                                        (squarest ? 0.05f : 0.045f) * visibleSize_.height)
                         : engine::Size(0.4f * visibleSize_.width, (squarest ? 0.07f : 0.1f) * visibleSize_.height);
  if (app()) {
    app()->setLoginSceneSection(2);
    app()->setLayerState(kSubLayerPasswordPanel);
  }
  createBackground();
}

engine::ui::EditBox* ForgotPasswordLayer::field() const {
  return dynamic_cast<engine::ui::EditBox*>(getChildByTag(kPasswordTag));
}

void ForgotPasswordLayer::createBackground() {
  // The panel can enter a scene more than once; without this the rebuild would add second children
  // under the same tags and names.
  removeAllChildren();
  // The address has to be read before restoreRemembered, which compares it with the remembered
  // owner. Under a parent that is not a LoginScene, email_ keeps its earlier value.
  if (auto* login = dynamic_cast<LoginScene*>(getParent())) email_ = login->getNumberEmailEditBoxTxt();
  // The order matters: addRememberAndForgot measures the field and underline, addSubmitAndChange
  // hangs below the check box, and restoreRemembered needs both the field and SUBMIT.
  addField((portrait_ ? 0.65f : 0.8f) * visibleSize_.height);
  addRememberAndForgot();
  addSubmitAndChange();
  addEmailBox();
  restoreRemembered();
}

void ForgotPasswordLayer::addField(float fieldY) {
  engine::ui::EditBox* box = engine::ui::EditBox::create(fieldSize_, "transparentbg_new.png");
  // The editable part takes four fifths of the width and leaves the rest to the eye. For a field
  // of 800 the text gets 640.
  box->setContentSize(engine::Size(0.8f * fieldSize_.width, fieldSize_.height));
  box->setAnchorPoint(engine::Vec2(0, 0.5f));
  box->setFont("Helvetica", static_cast<int>(fontSize_));
  box->setFontColor(engine::Color3B::BLACK);
  box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  box->setPlaceHolder("Enter Password");
  box->setPlaceholderFontColor(engine::Color3B(137, 137, 137));
  box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  box->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
  box->setDelegate(this);
  box->setPosition(engine::Vec2(columnX_ - fieldSize_.width / 2, fieldY));
  addChild(box, 0, kPasswordTag);
  passwordShown_ = false;

  engine::LayerColor* underline = engine::LayerColor::create(kGrey, fieldSize_.width, 4);
  underline->setIgnoreAnchorPointForPosition(false);
  underline->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  // The box is centred on fieldY, so 0.6 of its height puts the line a tenth of that height below
  // its lower edge.
  underline->setPosition(columnX_, fieldY - 0.6f * box->getContentSize().height);
  underline->setName("underline");
  addChild(underline);

  engine::ui::Button* eye = engine::ui::Button::create(kEyeHide);
  eye->setAnchorPoint(engine::Vec2(1, 0.5f));
  // In the box's own coordinates this lies beyond its right edge: with a field of 800 the box ends
  // at 640 and the eye's right side is at 800, level with the end of the underline.
  eye->setPosition(engine::Vec2(fieldSize_.width, box->getContentSize().height / 2));
  eye->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { passwordEyeBtnPressed(s, t); });
  box->addChild(eye, 1, kEyeTag);
}

void ForgotPasswordLayer::addRememberAndForgot() {
  engine::Node* box = field();
  engine::Node* underline = getChildByName("underline");
  engine::ui::CheckBox* remember = engine::ui::CheckBox::create(
      "QDLogin/emptyCheckBox.png", "QDLogin/filledCheckBox.png", "QDLogin/filledCheckBox.png",
      "QDLogin/emptyCheckBox.png", "QDLogin/emptyCheckBox.png");
  remember->setScale(portrait_ ? 1.0f : 0.7f);
  // Selected from the start, so typed text is remembered from the first character unless the
  // player clears the box. Set before the listener is attached.
  remember->setSelected(true);
  remember->addEventListener(
      [this](engine::Ref* s, engine::ui::CheckBox::EventType t) { remCheckBoxPressed(s, t); });
  // The bounding box includes the landscape scale of 0.7, so the positions below follow the size
  // as drawn.
  const engine::Size boxSize = remember->getBoundingBox().size;
  const float half = 0.5f * underline->getBoundingBox().size.width;
  // Lines the check box's left edge up with the underline's left end: the line's centre minus half
  // its length, plus half the check box.
  remember->setPosition(underline->getPositionX() - half + 0.5f * boxSize.width,
                        box->getPositionY() - 0.5f * box->getBoundingBox().size.height - 1.2f * boxSize.height);
  addChild(remember, 0, kRememberTag);

  engine::Label* text = engine::Label::createWithSystemFont("Remember me", kFont, ScreenContext::smaller() - 1);
  text->setTextColor(engine::Color4B::BLACK);
  text->setAnchorPoint(engine::Vec2(0, 0.5f));
  text->setPosition(remember->getPositionX() + 0.8f * boxSize.width, remember->getPositionY());
  addChild(text);

  engine::Label* forgot = engine::Label::createWithSystemFont("Forgot Password?", kFont, ScreenContext::smaller());
  forgot->setTextColor(engine::Color4B::BLACK);
  auto* item = engine::MenuItemLabel::create(forgot, [this](engine::Ref*) { forgotPasswordPressed(); });
  item->setAnchorPoint(engine::Vec2(1, 0.5f));
  item->setPosition(underline->getPositionX() + half, remember->getPositionY());
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(0, 0);
  menu->setName("forgot");
  addChild(menu);
}

void ForgotPasswordLayer::addSubmitAndChange() {
  engine::Node* box = field();
  engine::Node* remember = getChildByTag(kRememberTag);
  const bool landscapePhone = !portrait_ && deviceClass_ == appcore::kDeviceTypePhone;
  engine::ui::Button* submit = engine::ui::Button::create("QDLogin/GrayContinueBtn.png");
  submit->setScale9Enabled(true);
  // The button height also serves as the spacing unit below. A box height of 100 gives 113 in
  // portrait, with SUBMIT centred 226 under the check box; on a landscape phone it gives 100 and
  // 190.
  const float h = box->getContentSize().height + (landscapePhone ? 0.0f : 13.0f);
  submit->setContentSize(engine::Size(fieldSize_.width, h));
  submit->setPosition(engine::Vec2(columnX_, remember->getPositionY() - (portrait_ ? 2.0f : 1.9f) * h));
  engine::Label* text = engine::Label::createWithSystemFont(
      "SUBMIT", kBoldFont, ScreenContext::large() - (landscapePhone ? 1.0f : 0.0f));
  text->setTextColor(engine::Color4B::WHITE);
  text->setPosition(fieldSize_.width / 2, h / 2);
  submit->addChild(text, 0, kSubmitLabelTag);
  submit->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { submitForgotPasswordLayerBtnPressed(s, t); });
  addChild(submit, 0, kSubmitTag);
  // Runs after the button and its label are added, because both are looked up by tag. SUBMIT stays
  // off until text is typed or a remembered password is restored.
  changeForgetPassBtnStatus(false);

  engine::Label* change = engine::Label::createWithSystemFont(
      "Change Login", kFont, landscapePhone ? ScreenContext::smaller() : ScreenContext::small());
  change->setTextColor(kBlue);
  const engine::Size size = change->getContentSize();
  engine::ui::Button* link = engine::ui::Button::create();
  link->setScale9Enabled(true);
  link->setContentSize(engine::Size(size.width, size.height + 20));
  // The link is 20 taller than its text, and the text sits above its centre. For a text height of
  // 30 in portrait the link is 50 high and the text centre is at 45.
  change->setPosition(size.width / 2, (size.height + 20) / 2 + (portrait_ ? 20.0f : 10.0f));
  link->addChild(change);
  engine::LayerColor* bar = engine::LayerColor::create(kBlue, size.width, 3);
  // Just over half the text height below the text's centre, so the bar touches the lower edge and
  // moves with the text.
  bar->setPosition(0, change->getPositionY() - 0.525f * size.height);
  link->addChild(bar);
  link->setPosition(engine::Vec2(columnX_, submit->getPositionY() - 1.2f * h));
  link->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { removeForgetPassPressed(s, t); });
  link->setName("changeLogin");
  addChild(link);
}

void ForgotPasswordLayer::addEmailBox() {
  AutoHideSprite* box = AutoHideSprite::create("QDLogin/emailMsgBox.png");
  if (!box) return;
  engine::Node* password = field();
  box->setAnchorPoint(engine::Vec2(0.5f, 0));
  box->setContentSize(engine::Size(fieldSize_.width, 0.075f * visibleSize_.height));
  // Bottom-centre anchored, so in portrait the message box starts 0.3 of the field's height above
  // the field's top edge, in landscape 0.5.
  box->setPosition(columnX_, password->getPositionY() + (portrait_ ? 0.8f : 1.0f) * password->getContentSize().height);
  engine::Label* text = engine::Label::createWithSystemFont("", kFont, ScreenContext::small());
  text->setTextColor(engine::Color4B::WHITE);
  text->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
  box->addChild(text, 0, kEmailBoxLabelTag);
  box->setVisible(false);
  addChild(box, 0, kEmailBoxTag);
}

// A remembered password: the protected store's entry, or one an older
// build left in the plain settings, which moves to the protected store. It
// is offered only for the address it was remembered for (one an older build
// kept without its address belongs to the last e-mail that logged in, when
// one did).
void ForgotPasswordLayer::restoreRemembered() {
  engine::UserDefault* plainStore = engine::UserDefault::getInstance();
  std::string kept = secure()->getStringForKey(kPasswordKey);
  if (plainStore->hasKey(kPasswordKey)) {
    const std::string old = plainStore->getStringForKey(kPasswordKey);
    // The plain copy is removed even when the protected store already has a password; in that case
    // the protected one wins and the old one is dropped.
    plainStore->deleteValueForKey(kPasswordKey);
    plainStore->flush();
    if (kept.empty() && !old.empty()) {
      kept = old;
      secure()->setStringForKey(kPasswordKey, kept);
      secure()->flush();
    }
  }
  if (kept.empty()) return;
  std::string owner = secure()->getStringForKey(kPasswordOwnerKey);
  if (owner.empty()) owner = plainStore->getStringForKey("USER_LAST_LOGIN_EMAIL_ID");
  if (!owner.empty() && owner != email_) return;
  changeForgetPassBtnStatus(true);
  // Set before the field's text, since setText comes back through editBoxTextChanged. With equal
  // lengths that call changes nothing; with password_ still empty it would append a '*' as if it
  // had been typed.
  password_ = kept;
  if (engine::ui::EditBox* box = field()) box->setText(LoginText::masked(kept));
}

// The typed password remembered for this panel's address.
void ForgotPasswordLayer::remember() {
  // Writes without flushing, so typing does not flush on each change; the check box handler and
  // SUBMIT do the flush.
  secure()->setStringForKey(kPasswordKey, password_);
  secure()->setStringForKey(kPasswordOwnerKey, email_);
}

bool ForgotPasswordLayer::rememberSelected() const {
  auto* box = dynamic_cast<engine::ui::CheckBox*>(getChildByTag(kRememberTag));
  // A missing check box counts as not selected, so nothing is stored.
  return box && box->isSelected();
}

void ForgotPasswordLayer::changeForgetPassBtnStatus(bool enabled) {
  LoginButtonLook::apply(this, kSubmitTag, kSubmitLabelTag, enabled);
}

// ---- The password ----

void ForgotPasswordLayer::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) {
  if (!editBox || editBox->getTag() != kPasswordTag) return;
  // The field may hold only '*' characters, so the edit is worked out from lengths. With password_
  // "abc" and the field "***", deleting the last character gives a length of 2 and password_
  // becomes "ab".
  const std::size_t n = text.size();
  if (n == 0) {
    password_.clear();
  } else if (n + 1 == password_.size()) {
    password_.pop_back();
    if (passwordShown_) editBox->setText(password_);
  } else if (n != password_.size()) {
    // With "abc" masked, typing d delivers "***d": length 4 against 3, so the d is appended and
    // the field is rewritten as "****".
    password_.push_back(text.back());
    // The change comes back through this callback with the lengths equal.
    editBox->setText(passwordShown_ ? password_ : LoginText::masked(password_));
  }
  changeForgetPassBtnStatus(n != 0);
  // The stored entry follows the typing. Emptying the field stores an empty password, which
  // restoreRemembered treats as none.
  if (rememberSelected()) remember();
}

void ForgotPasswordLayer::passwordEyeBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  engine::ui::EditBox* box = field();
  if (!box) return;
  auto* eye = dynamic_cast<engine::ui::Button*>(box->getChildByTag(kEyeTag));
  if (passwordShown_) {
    box->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
    if (eye) eye->loadTextureNormal(kEyeHide);
    passwordShown_ = false;
    // While shown, the field holds the real text, so it is replaced by stars of the same length.
    // password_ is left as it is.
    box->setText(LoginText::masked(box->getText()));
  } else {
    box->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
    if (eye) eye->loadTextureNormal(kEyeShow);
    passwordShown_ = true;
    // Puts the typed text back from password_, as the field itself holds only stars at this point.
    if (!password_.empty()) box->setText(password_);
  }
}

void ForgotPasswordLayer::remCheckBoxPressed(engine::Ref* sender, engine::ui::CheckBox::EventType type) {
  if (!sender) return;
  if (type == engine::ui::CheckBox::EventType::SELECTED) {
    journey("New_UI_Remember_me_Click");
    // Stores what has been typed so far; later changes are added by editBoxTextChanged.
    remember();
  } else {
    journey("New_UI_Remember_me_UnClick");
    // Password and owner go together, so a later password is not matched against a stale address.
    secure()->deleteValueForKey(kPasswordKey);
    secure()->deleteValueForKey(kPasswordOwnerKey);
  }
  secure()->flush();
}

void ForgotPasswordLayer::forgotPasswordPressed() {
  journey("New_UI_Forget_Password");
  if (engine::ui::EditBox* box = field()) {
    // This returns through editBoxTextChanged with length 0, which turns SUBMIT off and, with
    // "Remember me" selected, overwrites the stored password with an empty one.
    box->setText("");
    box->setPlaceHolder("Enter Password");
  }
  password_.clear();
  journey("Forgot_Password_Submit_Valid_Email");
  if (app()) app()->showMessageDialog("Processing...");
  // The hook is optional and is tested before the call; it gets the address only.
  if (LoginScreenHooks::get().forgotPassword) LoginScreenHooks::get().forgotPassword(email_);
}

// SUBMIT: the network and the address are checked here, the session id,
// the signature and the place are the protocol's (LoginScreenHooks::submitPassword).
// A pass resumed in code (no sender) sends the typed password as well.
void ForgotPasswordLayer::submitForgotPasswordLayerBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  // A touch reports several phases, and only the release inside the button counts. Code that
  // resumes the step has to pass ENDED as well.
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  if (app()) app()->removePopupDialogsIfAny();
  // Checked ahead of the storing and the hook, so without a network the press only shows the
  // popup.
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    PopUpDialog::createAndShowPopUpDialog(kTitle, "Check Your Network Connectivity", kPopupTag);
    return;
  }
  if (!email_.empty()) {
    errorText_ = "Please enter valid email";
    auto* login = dynamic_cast<LoginScene*>(getParent());
    engine::Node* bg = login ? login->getChildByTag(LoginScene::kBackgroundTag) : nullptr;
    if (engine::Node* strip = bg ? bg->getChildByTag(LoginScene::kErrorStripTag) : nullptr) {
      GameHelper::updateErrorSpriteText(strip, errorText_);
    }
  }
  // Comes before the address check, so the password is stored and flushed even when the address is
  // then refused.
  if (rememberSelected()) {
    remember();
    secure()->flush();
  }
  GameHelper::startSmsRetriever();
  if (!email_.empty()) GameHelper::LogGoogleAnalyticsEvents("AppInstall_Emailid", "1");
  if (!password_.empty()) GameHelper::LogGoogleAnalyticsEvents("AppInstall_Email_Pass", "1");
  // An e-mail passes by its form, a mobile number by its length: "98765" is refused, "9876543210"
  // with its 10 characters goes on.
  if (email_.empty() || (!LoginText::isValidEmailAddress(email_) && email_.size() < 10)) {
    GameHelper::LogGoogleAnalyticsEvents("AppInstall_Login_Error", "1");
    PopUpDialog::createAndShowPopUpDialog(kTitle, "Error : \nPlease enter a valid Mobile No. or Email.", kPopupTag);
    return;
  }
  if (app()) app()->showMessageDialog("Processing...");
  // Sends password_ and not the field's text, which is stars while masked.
  if (LoginScreenHooks::get().submitPassword) LoginScreenHooks::get().submitPassword(email_, password_);
}

void ForgotPasswordLayer::removeForgetPassPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  // Done before the parent is looked up, so the token is emptied even if the panel is not under a
  // LoginScene.
  if (app()) app()->emptyFBSavedToken();
  auto* login = dynamic_cast<LoginScene*>(getParent());
  if (!login) return;
  journey("New_UI_Change_Number_OTP_Screen");
  if (app()) app()->setLayerState(0);
  // Kept last: taking the panel out of its parent can destroy it, so no member may be used
  // afterwards.
  login->removeForgetPasswordLayer();
}

void ForgotPasswordLayer::editBoxEditingDidEnd(engine::ui::EditBox*) {
  if (app()) app()->setLoginBoxEditing(false);
}

void ForgotPasswordLayer::editBoxEditingDidBegin(engine::ui::EditBox*) {
  // Starting to edit dismisses the message box above the field.
  if (engine::Node* box = getChildByTag(kEmailBoxTag)) {
    if (box->isVisible()) box->setVisible(false);
  }
}

void ForgotPasswordLayer::updateAndShowInfoMsgBox(const std::string& message) {
  engine::Scale9Sprite* box = engine::Scale9Sprite::create("QDLogin/bluemesasagebox.png");
  engine::ui::EditBox* password = field();
  engine::Node* submit = getChildByTag(kSubmitTag);
  // Placement is relative to the field and SUBMIT, so the panel must have been built by onEnter;
  // before that the message is dropped.
  if (!box || !password || !submit) return;
  const float height = 0.08f * visibleSize_.height;
  if (portrait_) {
    box->setPreferredSize(engine::Size(password->getContentSize().width, height));
    // Below SUBMIT: with a button height of 100 and a message height of 80 the centres are 155
    // apart, which leaves a gap of 65.
    box->setPosition(submit->getPositionX(),
                     submit->getPositionY() - 0.75f * submit->getContentSize().height - height);
  } else {
    box->setPreferredSize(engine::Size(fieldSize_.width, height));
    box->setAnchorPoint(engine::Vec2(1, 0));
    // The field's position is its left edge, so adding the full width aligns the message's
    // bottom-right corner with the end of the underline.
    box->setPosition(password->getPositionX() + fieldSize_.width, password->getPositionY() + 0.6f * height);
  }
  engine::Label* text = engine::Label::createWithSystemFont(message, kFont, ScreenContext::small());
  text->setTextColor(engine::Color4B::WHITE);
  text->setAnchorPoint(engine::Vec2(0, 1));
  text->setDimensions(0.975f * box->getContentSize().width, 0.95f * box->getContentSize().height);
  text->setPosition(0.025f * box->getContentSize().width, 0.9f * box->getContentSize().height);
  box->addChild(text);
  box->setName("infoBox");
  // Drawn above the other children, which are added at lower orders.
  addChild(box, 5);
  // Hide only makes the box invisible; it stays a child until the panel is rebuilt or destroyed.
  // The nullptr ends the action list.
  box->runAction(engine::Sequence::create(engine::DelayTime::create(10), engine::Hide::create(), nullptr));
}

void ForgotPasswordLayer::removeLayer() {
  // Stops the panel's own actions before it is detached; the removal may release the panel, so it
  // comes last.
  stopAllActions();
  removeFromParentAndCleanup(true);
}
