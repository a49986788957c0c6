// LoginScene: creation, being shown, the Facebook button, showing the
// sign-up section, the intro's end, the back key and the edit boxes. The
// sign-up view's field, terms line and CONTINUE are in LoginScene_SignUp.cpp.
#include "LoginScene.h"

#include "DevServerSwitch.h"
#include "LoginAppPort.h"
#include "LoginController.h"

#include "Classes/app/LoginFace.h"
#include "Classes/app/Orientation.h"
#include "Classes/ui/common/CommonViewLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LoginLayout.h"
#include "OtpCountdown.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kLandscapeBackground = "QDLogin/login_landscape_bg.png";
constexpr const char* kPortraitBackground = "QDLogin/PortraitLoginBg.png";
constexpr const char* kLogoPicture = "QDLogin/QDLogoWithGreenLabel.png";
constexpr const char* kFacebookIcon = "QDLogin/fb_icon.png";
constexpr const char* kFacebookPicture = "QDLogin/facebookBtnBg.png";
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kShowOtpEvent = "showotp";
constexpr const char* kExitTitle = "Quan Drelo";
constexpr const char* kExitMessage = "Are you sure you want to exit?";
constexpr int kExitYes = 2;

LoginFace* app() { return LoginFace::current(); }

// Without an application object the state reads as 0, the same as no panel state set, so
// showLoginSceneSection then changes visibility but skips the layout.
int loginState() { return app() ? app()->getLoginSceneSection() : 0; }

bool introPlayed() { return app() && app()->isLoginAnimationShown(); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

engine::Scene* LoginScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  // The scene is returned even when the screen could not be created; it then holds no login
  // screen.
  if (LoginScene* screen = LoginScene::create()) scene->addChild(screen);
  return scene;
}

LoginScene* LoginScene::create() {
  auto* screen = new LoginScene();
  if (!screen->init()) {
    // Deleted directly because autorelease has not been called yet; after that call the screen
    // must be released through its reference count.
    delete screen;
    return nullptr;
  }
  screen->autorelease();
  return screen;
}

bool LoginScene::init() {
  if (!Layer::init()) return false;
  setTag(kScreenTag);
  if (app()) app()->emptyFBSavedToken();
  // The production web address is the deployment's web server.
  loginDomain_ = app() ? app()->getServerContentHosts().webUrl : std::string();
  // Stored even when there is no application object; the value is then the empty text.
  engine::UserDefault::getInstance()->setStringForKey("logindomain", loginDomain_);
  activeEditBox_ = nullptr;
  errorText_ = "Please enter a valid number";
  return true;
}

// ---- Being shown ----

void LoginScene::onEnter() {
  Layer::onEnter();
  beforeBuilding();
  // These measurements come before the builders, which read visibleSize_, portrait_, columnX_ and
  // elementSize_ for sizes and places. They are taken again at each showing, so a changed
  // orientation is picked up.
  visibleSize_ = ScreenContext::visibleSize();
  portrait_ = ScreenContext::isPortrait(visibleSize_);
  fontSize_ = ScreenContext::regular();
  activeEditBox_ = nullptr;
  submissionName_.clear();
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  deviceClass_ = appcore::getDeviceType(frame.width, frame.height, visibleSize_.width, visibleSize_.height);
  columnX_ = LoginLayout::columnX(visibleSize_.width, portrait_);
  elementSize_ = LoginLayout::elementSize(visibleSize_, portrait_, deviceClass_);

  // The background comes first: the logo and the form parts are its children, and their builders
  // find it by tag and give up when it is missing.
  addBackground();
  addLogo();
  addPageButtons();
  // The common background adds what the background lacks of the logo, the
  // banners, the certificate row and the help button when it enters.
  if (engine::Node* bg = background()) {
    if (CommonViewLayer* common = CommonViewLayer::createCommonViewLayer()) {
      // The background joins at z 0, so the common layer gets -1 and lies behind the form parts
      // added at 0.
      bg->addChild(common, bg->getLocalZOrder() - 1, CommonViewLayer::kTag);
    }
  }
  // The Facebook button and the sign-up view must both exist before the section is shown, since
  // showLoginSceneSection does nothing while one of its seven nodes is missing.
  createFacebookButton();
  createNewSignUpView();
  if (loginState() == 0) showLoginSceneSection(true);
  showLoginAnimation();

  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

  // Cleared before the options are asked, so that an answer from an earlier showing does not count
  // for this one.
  facebookButtonAllowed_ = false;
  if (isDeveloperBuild()) addDevServerSwitch();
  askOptionsWhenDue(loginState());
  // The state is read afresh here, because the intro may have changed it since the check above.
  reopenByState(loginState());
  dispatcher()->dispatchCustomEvent(kShowOtpEvent, this);
  afterBuilding();
}

void LoginScene::addBackground() {
  engine::Scale9Sprite* bg = engine::Scale9Sprite::create(portrait_ ? kPortraitBackground : kLandscapeBackground);
  if (!bg) return;
  bg->setPreferredSize(visibleSize_);
  bg->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  addChild(bg, 0, kBackgroundTag);
}

// The product logo; the common login background that brings the banners,
// the certificate row and the help button places it as well once it joins.
void LoginScene::addLogo() {
  engine::Node* bg = background();
  engine::Sprite* logo = bg ? engine::Sprite::create(kLogoPicture) : nullptr;
  if (!logo) return;
  logo->setScale(0.85f);
  logo->setOpacity(100);
  // The background is as large as the visible area, so screen measures serve as its child
  // coordinates: a height of 720 puts the logo at 522.
  logo->setPosition(visibleSize_.width / 2, 0.725f * visibleSize_.height);
  bg->addChild(logo, bg->getLocalZOrder() + 3, kLogoTag);
}

// States 6 and 7 only hide the sign-up section, without opening a panel here. State 0 and the
// values not listed leave the screen as it was built.
void LoginScene::reopenByState(int state) {
  switch (state) {
    case 1:
      showLoginSceneSection(true);
      break;
    case 2:
      createAndShowForgotPasswordLayer();
      break;
    case 6:
    case 7:
      showLoginSceneSection(false);
      break;
    case 4:
    case 5:
      showNumberLoginLayer();
      break;
    default:
      break;
  }
}

std::string LoginScene::getTimer() const {
  // The cast goes to the countdown interface, so this code needs no knowledge of the panel's
  // class; a missing node or one of another kind gives the empty text.
  const auto* panel = dynamic_cast<const OtpCountdown*>(getChildByTag(kOtpPanelTag));
  return panel ? panel->getTimer() : std::string();
}

// ---- The Facebook button ----

void LoginScene::createFacebookButton() {
  engine::Node* bg = background();
  if (!bg) return;
  engine::ui::Button* button = engine::ui::Button::create(kFacebookPicture);
  // A picture that did not load shows as a width of zero. No button is added then, nor the "or"
  // label, and showLoginSceneSection returns early for lack of them.
  if (!button || button->getNormalTextureSize().width <= 0) return;
  button->setScale9Enabled(true);
  button->setContentSize(engine::Size(elementSize_.width, elementSize_.height + (portrait_ ? 10.0f : 7.5f)));
  button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  button->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { facebookLoginBtnPressed(sender, type); });
  button->setPosition(engine::Vec2(columnX_, LoginLayout::facebookButtonY(bg->getBoundingBox().size.height, portrait_)));
  // Stays hidden until showLoginSceneSection runs with the Facebook option allowed.
  button->setVisible(false);
  bg->addChild(button, 0, kFacebookButtonTag);

  const engine::Size size = button->getContentSize();
  engine::Sprite* icon = engine::Sprite::create(kFacebookIcon);
  float iconWidth = 0;
  if (icon) {
    icon->setAnchorPoint(engine::Vec2(1, 0.5f));
    // Makes the icon 45% of the button's height whatever the picture's size: a button of 60 and a
    // picture of 90 give a scale of 0.3, so 27.
    icon->setScale(size.height / icon->getContentSize().height * 0.45f);
    icon->setPosition(0.135f * size.width, size.height / 2);
    // This is the picture's width before scaling; half of it moves the label right of the button's
    // middle. Without an icon it stays 0 and the label is centred.
    iconWidth = icon->getContentSize().width;
    button->addChild(icon);
  }
  if (engine::Label* label = engine::Label::createWithSystemFont("Login with Facebook", kFont, ScreenContext::small() + 1)) {
    label->setPosition(size.width / 2 + iconWidth / 2, size.height / 2);
    button->addChild(label);
  }
  if (engine::Label* orLabel = engine::Label::createWithSystemFont("or", kFont, ScreenContext::small())) {
    orLabel->setTextColor(engine::Color4B(137, 137, 137, 255));
    // Measured from the button's middle: with the button at 300 and 50 high, the "or" lands at 240
    // in portrait and 250 in landscape. The field is later placed from this value.
    const float y = button->getPositionY() - (portrait_ ? 1.2f : 1.0f) * size.height;
    orLabel->setPosition(button->getPositionX(), y);
    orLabel->setVisible(false);
    bg->addChild(orLabel, 0, kOrLabelTag);
  }
}

void LoginScene::facebookLoginBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // Both values are stored before the checks below, so they change even when the age check stops
  // the login.
  store->setStringForKey("SERVER_URL", loginDomain_ + "/loginReceived.php");
  store->setStringForKey("VELMO_USER_CURRENT_BGFG_NUMBER", "");
  LoginFace* application = app();
  if (!application) return;
  engine::Node* bg = background();
  auto* age = bg ? dynamic_cast<engine::ui::CheckBox*>(bg->getChildByTag(kCheckBoxTag)) : nullptr;
  // Only a check box that exists and is not ticked stops the login, and only in the store build; a
  // missing box lets it go on.
  if (age && !age->isSelected() && application->isgooglePlayStoreBuild()) {
    PopUpDialog::createAndShowPopUpDialogWithAutoDismiss("Quandrelo", "Please confirm your age before proceeding.", 5,
                                                         kExitDialogTag);
    return;
  }
  application->showMessageDialog("Processing");
  application->sendUserJourneyEvent("Continue_Facebook");
  application->doFBLogin();
}

// ---- Showing the sign-up section ----

void LoginScene::showLoginSceneSection(bool show) {
  engine::Node* bg = background();
  if (!bg) return;
  engine::Node* field = bg->getChildByTag(kFieldTag);
  engine::Node* underline = bg->getChildByTag(kUnderlineTag);
  engine::Node* proceed = bg->getChildByTag(kContinueButtonTag);
  engine::Node* terms = bg->getChildByTag(kTermsLabelTag);
  engine::Node* menu = bg->getChildByTag(kTermsMenuTag);
  engine::Node* facebook = bg->getChildByTag(kFacebookButtonTag);
  engine::Node* orLabel = bg->getChildByTag(kOrLabelTag);
  // All or nothing: if one part is missing, no visibility and no position changes, so a part
  // removed from the form must also leave this test.
  if (!field || !underline || !proceed || !terms || !menu || !facebook || !orLabel) return;
  for (engine::Node* node : {field, underline, facebook, orLabel}) node->setVisible(show);
  // Until the intro has played it reveals CONTINUE and the terms itself; a
  // panel opened meanwhile (a quick player) still hides them, or CONTINUE
  // would stand over the panel.
  if (introPlayed() || !show) {
    for (engine::Node* node : {proceed, terms, menu}) node->setVisible(show);
  }
  if (!show) {
    // These two are only hidden here; showing the section again does not bring them back.
    for (int tag : {kClearButtonTag, kErrorStripTag}) {
      if (engine::Node* node = bg->getChildByTag(tag)) node->setVisible(false);
    }
    showHelpButtonByServer();
    return;
  }
  // Takes back the visibility the loop above gave to the button and its "or" while the option is
  // off.
  if (!facebookButtonAllowed_) {
    facebook->setVisible(false);
    orLabel->setVisible(false);
  }
  // In state 0 only the visibility is set; the positions stay as they are.
  if (loginState() == 0) return;

  const float underlineWidth = underline->getContentSize().width;
  const float facebookHeight = facebook->getContentSize().height;
  float fieldY = LoginLayout::fieldY(visibleSize_.height, portrait_);
  if (facebookButtonAllowed_) {
    // With the button allowed the field hangs below the "or": at 240 and a button height of 50,
    // the field goes to 190 in portrait and 215 in landscape. Otherwise it keeps its fixed place.
    fieldY = orLabel->getPositionY() - (portrait_ ? 1.0f : 0.5f) * facebookHeight;
  }
  field->setPosition(engine::Vec2(columnX_ - 0.5f * underlineWidth, fieldY));
  // From here each part is placed from the one before it, so the order matters: the underline from
  // the field, then CONTINUE from the underline.
  underline->setPosition(engine::Vec2(columnX_, fieldY - 0.55f * field->getContentSize().height));
  const float continueHeight = proceed->getContentSize().height;
  // Portrait without the Facebook button has room to spare, so the gap grows by half: a CONTINUE
  // of 60 leaves 90 instead of 60.
  const float gap = (portrait_ && !facebookButtonAllowed_ ? 1.5f : 1.0f) * continueHeight;
  proceed->setPosition(
      engine::Vec2(columnX_, underline->getPositionY() - underline->getContentSize().height - gap));
  emailEditErrorStripPosition();
  layoutTermsRow(false);
  showHelpButtonByServer();
}

// ---- The back key and the edit boxes ----

void LoginScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::KEY_BACK) return;
  // The token is emptied as soon as the key is released, before the question is answered, so "No"
  // does not keep it.
  if (app()) app()->emptyFBSavedToken();
  PopUpDialog::createAndShowPopUpDialog(
      kExitTitle, kExitMessage, "Yes", "No", true,
      [](int value) {
        // The callback captures nothing and asks for the application object anew, so it does not
        // depend on this screen still existing when the answer comes.
        if (value == kExitYes) {
          engine::Director::getInstance()->end();
        } else if (LoginFace* application = LoginFace::current()) {
          application->removePopupDialogsIfAny();
        }
      },
      kExitDialogTag, false);
}

void LoginScene::editBoxEditingDidBegin(engine::ui::EditBox* editBox) {
  activeEditBox_ = editBox;
  editing_ = true;
  // The application's editing flag is raised for the login field alone, while editBoxEditingDidEnd
  // lowers it for whichever box ends.
  if (editBox && editBox->getTag() == kFieldTag) {
    if (app()) app()->setLoginBoxEditing(true);
    GameHelper::enableHintTextForAndroid();
  }
}

void LoginScene::editBoxEditingDidEnd(engine::ui::EditBox* editBox) {
  editing_ = false;
  if (app()) app()->setLoginBoxEditing(false);
  // The server switch's boxes: the finished text is the coming login's host or port.
  if (auto* chooser = dynamic_cast<DevServerSwitch*>(getChildByTag(kDevServerSwitchTag))) {
    // The switch may be showing while the login field is edited; the parent check keeps the
    // field's text from being taken as a host or port.
    if (editBox && editBox->getParent() == chooser) {
      chooser->takeBoxText(editBox, editBox->getText());
      // The coming login goes to the boxes' server at once; SET stores it.
      if (LoginAppPort* app = LoginController::getAppPort()) {
        // The local app is the login controller's port and hides this file's app() function. Host
        // and port are sent together, whichever box was finished.
        app->setXmppServer(chooser->host(), LoginController::xmppPort(chooser->port()));
      }
    }
  }
  // Forgets the box only if it is still the active one, so a second box that began editing before
  // the first one ended is not lost.
  if (editBox == activeEditBox_) activeEditBox_ = nullptr;
}

// Only the editing mark goes here; activeEditBox_ is kept until editBoxEditingDidEnd.
void LoginScene::editBoxReturn(engine::ui::EditBox*) { editing_ = false; }
