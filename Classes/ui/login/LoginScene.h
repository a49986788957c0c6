#pragma once
// LoginScene: the screen a player sees before the XMPP login: the login
// background with the logo, a Facebook button, one field for a mobile number
// or an e-mail address with its underline, clear button and error strip, the
// age and terms line and a CONTINUE button. It hosts the login panels (e-mail
// and password 3000, mobile number 4000, one-time password 5000, display
// name 6000), which join with their own areas.
//
// Main thread. LoginScene::createScene makes the scene (camera first, the
// screen second, kind kLogin). The login panel state and the intro-played
// flag live in the application object (getLoginSceneSection,
// isLoginAnimationShown), so a rebuilt screen reopens what was open. The
// intro's moves take no time here: the parts go straight to their final
// places, then the flag is set and the state becomes 1. The field's checks
// and the CONTINUE submission join with the login controller; until then
// CONTINUE stays disabled and the field takes any text.
//
// Tags: the screen 4999; its children the background 62 and the panels;
// children of the background: 101 Facebook button, 20 "or", 26 field, 30
// underline, 106 clear button, 105 error strip, 891 age check box, 892 "18+"
// icon (both for the store build only), 81 terms label, 82 terms menu with
// the " T&C" item 85, 80 CONTINUE with its label 103, 117 logo.

#include <string>

#include "Classes/app/AppScreens.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
class Scene;
}  // namespace engine

class LoginScene : public engine::Layer, public engine::ui::EditBoxDelegate, public ScreenLayer {
 public:
  static constexpr int kScreenTag = 4999;
  static constexpr int kBackgroundTag = 62;
  static constexpr int kFacebookButtonTag = 101;
  static constexpr int kOrLabelTag = 20;
  static constexpr int kFieldTag = 26;
  static constexpr int kUnderlineTag = 30;
  static constexpr int kClearButtonTag = 106;
  static constexpr int kErrorStripTag = 105;
  static constexpr int kCheckBoxTag = 891;
  static constexpr int kAgeIconTag = 892;
  static constexpr int kTermsLabelTag = 81;
  static constexpr int kTermsMenuTag = 82;
  static constexpr int kTermsItemTag = 85;
  static constexpr int kContinueButtonTag = 80;
  static constexpr int kContinueLabelTag = 103;
  static constexpr int kLogoTag = 117;
  static constexpr int kOtpPanelTag = 5000;
  static constexpr int kExitDialogTag = 3211;

  // A new scene holding one new login screen.
  static engine::Scene* createScene();
  static LoginScene* create();

  bool init() override;
  // Builds and lays out the screen, reopens the part the login panel state
  // names and dispatches the custom event "showotp" with the screen.
  void onEnter() override;

  // ---- ScreenLayer ----
  appcore::SceneLayerKind screenKind() const override { return appcore::SceneLayerKind::kLogin; }
  std::string countdownText() const override { return getTimer(); }

  // The one-time-password panel's countdown text, or "" when none is open.
  std::string getTimer() const;

  void createFacebookButton();
  void createNewSignUpView();
  // Shows (or hides) the sign-up section and, once the intro has played and
  // a panel state is set, lays it out around the Facebook button when that
  // may show.
  void showLoginSceneSection(bool show);
  // The intro: the parts go to their final places; the first time the flag
  // is set and the login panel state becomes 1.
  void showLoginAnimation();
  // The Facebook option: whether the Facebook button and its "or" may show.
  void showFacebookButton() { facebookButtonAllowed_ = true; }
  void hideFacebookButton() { facebookButtonAllowed_ = false; }
  // The Facebook button: on a released touch the loading dialog
  // "Processing", the journey event "Continue_Facebook" and
  // RummyApplication::doFBLogin.
  void facebookLoginBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // CONTINUE enabled (blue, label opacity 255) or disabled (grey, 150).
  void changeLoginBtnStatus(bool enabled);
  // The field's text, or "" without it.
  std::string getNumberEmailEditBoxTxt() const;
  // The root address of every login web request.
  const std::string& getDomain() const { return loginDomain_; }
  // The clear button and the error strip beside the field's right end.
  void emailEditErrorStripPosition();

  // ---- EditBoxDelegate ----
  void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
  // The field keeps only ASCII letters, digits, '+', '.' and '@'; its text is
  // stored under "VELMO_USER_CURRENT_BGFG_LOGIN_EMAIL_ID".
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* editBox) override;

  std::string getDescription() const override { return "LoginScene"; }

 protected:
  LoginScene() = default;

 private:
  engine::Node* background() const { return getChildByTag(kBackgroundTag); }
  void addBackground();
  void addLogo();
  // The parts of the sign-up view (LoginScene_SignUp.cpp).
  void addField(engine::Node* bg);
  void addTermsLine(engine::Node* bg);
  void addContinueButton(engine::Node* bg);
  void layoutTermsRow(bool adjustFont);
  void placeIntroEnd();
  void reopenByState(int state);
  void closeSpriteButtonSelector(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void tNcAcceptCheckBoxPressed(bool selected);
  void termsAndConditionLabelPressed(engine::Ref* sender);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  std::string loginDomain_;
  std::string errorText_ = "Please enter a valid number";
  bool portrait_ = false;
  bool editing_ = false;
  bool facebookButtonAllowed_ = false;
  engine::Size visibleSize_;
  engine::Size elementSize_;
  float columnX_ = 0;
  float fontSize_ = 0;
  int deviceClass_ = 0;
  engine::ui::EditBox* activeEditBox_ = nullptr;  // borrowed while it is edited
};
