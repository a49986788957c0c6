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

#include <memory>
#include <string>

#include "Classes/app/AppKeyboardNotice.h"
#include "Classes/app/AppLoginScreen.h"
#include "Classes/app/AppScreens.h"
#include "LoginPages.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Label;
class MenuItemLabel;
class Ref;
class Scene;
}  // namespace engine

struct LifeCycleHooks;
class LoginScreenPort;

class LoginScene : public engine::Layer,
                   public engine::ui::EditBoxDelegate,
                   public ScreenLayer,
                   public AppLoginScreen,
                   public AppCaptchaScreen,
                   public AppKeyboardNotice {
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
  static constexpr int kPasswordPanelTag = 3000;
  static constexpr int kDevServerSwitchTag = 2200;
  // The banner page view, the certificate row and the help button on the background.
  static constexpr int kBannerViewTag = 104;
  static constexpr int kSeparatorTag = 118;
  static constexpr int kCertifiedLabelTag = 119;
  static constexpr int kMakerLogoTag = 120;
  static constexpr int kPoweredLabelTag = 121;
  static constexpr int kRngButtonTag = 122;
  static constexpr int kHelpButtonTag = 132;
  // The build was made with the developer option (the server switch shows).
  static bool isDeveloperBuild();

  // Fills the application's hooks the login screens answer: the OTP panel
  // carried over a rebuild of the screen.
  static void fillLifeCycleHooks(LifeCycleHooks& hooks);

  // A new scene holding one new login screen.
  static engine::Scene* createScene();
  static LoginScene* create();

  bool init() override;
  // Builds and lays out the screen, reopens the part the login panel state
  // names and dispatches the custom event "showotp" with the screen.
  void onEnter() override;
  // The page the application held for this screen (the loading dialog,
  // then the page), else the orientation the host's focus asks for.
  void onEnterTransitionDidFinish() override;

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
  // The intro (LoginScene_Intro.cpp). The first showing in a run plays it:
  // the logo moves and grows, the field slides in, CONTINUE and the terms
  // line rise (about 1.1 s on the scheduler), then the flag is set and the
  // login panel state becomes 1. Later showings place the parts at once.
  void showLoginAnimation();
  void showPortraitLoginAnimation();
  static constexpr int kIntroActionTag = 4998;
  // The Facebook option: whether the Facebook button and its "or" may show.
  void showFacebookButton() { facebookButtonAllowed_ = true; }
  void hideFacebookButton() { facebookButtonAllowed_ = false; }
  bool isFacebookButtonAllowed() const { return facebookButtonAllowed_; }
  // Reopens the panel a sub-layer code names after a rebuild: 1 the display
  // name, 12 the number panel, 15 the Facebook link message's number panel,
  // 29 the password panel; false for any other code.
  bool reopenPanel(int code);
  // Ask the web server whether the help button and the Facebook option
  // show (LoginScene_Checks.cpp); the replies set them and lay the form out.
  void checkforHelpBtn();
  void checkForFb();
  // The e-mail link of a Facebook login for the key the reply named.
  void sendEmailDetailsforFb();
  // The Facebook button: on a released touch the loading dialog
  // "Processing", the journey event "Continue_Facebook" and
  // RummyApplication::doFBLogin.
  void facebookLoginBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // The Facebook sign-in succeeded while this screen runs: with the OTP
  // panel open its Facebook link goes (OtpLayer::loginViaFb), else the
  // screen's own Facebook login (LoginScreenHooks::submitFacebookNumber, no
  // identifier).
  void sendLoginDetailsForFacebookAccount();
  // The Facebook login with the typed code for the identifier
  // (LoginScreenHooks::submitFacebookOtp).
  void sendLoginDetailsWithOtp(const std::string& code, const std::string& identifier);
  // CONTINUE enabled (blue, label opacity 255) or disabled (grey, 150).
  void changeLoginBtnStatus(bool enabled);
  // The field's text, or "" without it.
  std::string getNumberEmailEditBoxTxt() const;
  // The root address of every login web request.
  std::string getDomain() const override { return loginDomain_; }
  void setDomain(const std::string& domain) { loginDomain_ = domain; }

  // ---- Web pages (LoginScene_Pages.cpp) ----
  // The in-app page's tag and places: with its header just above the
  // background, the full-screen reply page (the captcha) far above it.
  static constexpr int kPageViewTag = 9999999;
  static constexpr int kPageZAboveBackground = 11;
  static constexpr int kPageLayerZ = 500;
  // An http or https page opened for the player in the in-app web view
  // (LoginPageViews; else the system's browser) over the loading dialog's
  // removal; anything else is refused.
  void openWebView(const std::string& address, const std::string& title);
  // A reply's page (the captcha): kept as the pending address and opened in
  // a full-screen page layer (else as openWebView opens it).
  void openWebViewLayer(const std::string& address);
  // The help desk and the RNG certificate, on a released touch.
  void helpButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void rngButtonSelector(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // The terms page ("/tnc.php" on the login domain), from the terms links
  // of the form and of the sign-up form.
  void openTermsPage();
  // The title of the page last opened.
  const std::string& pageTitle() const { return pageTitle_; }

  // ---- Submission (LoginScene_Submit.cpp) ----
  // Classifies the field's text as "number" or "email" into kind, sets the
  // error text and stores the text; false for an empty or invalid text.
  bool isValidEmailOrNumber(const std::string& text, std::string& kind);
  // CONTINUE: the network, field and age checks, then the entry goes to
  // LoginScreenHooks::submitEntry under the loading dialog "Processing...".
  void submitLoginSceneBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                  const std::string& loginType);
  // "signUpRegisterBtnPressed" when CONTINUE itself sent the submission.
  const std::string& submissionName() const { return submissionName_; }
  // Closes the field's keyboard when it is being edited.
  void closeFieldKeyboard();

  // ---- Panels (LoginScene_Panels.cpp) ----
  // AppLoginScreen: the OTP panel (tag 5000) replaces the number panel and
  // any older OTP panel; the texts come as identifier, message, referral,
  // name, time, e-mail.
  void showOtpLayer(const std::string& phoneNo, const std::string& msg, const std::string& referral,
                    const std::string& name, const std::string& time, const std::string& email,
                    bool numberLogin) override;
  void removeOtpLayer() override { removeOtpLayer(true); }
  // Removes the OTP panel; back to the sign-up view (login panel state 1).
  void removeOtpLayer(bool numberLogin);
  void otpRecieved(const std::string& otp) override;
  void updateTimer(const std::string& text) override;
  void setLoginText(const std::string& number) override;
  // The panels move nothing for the keyboard: the notice is taken and dropped.
  void keyboardNotificationOccurs(const std::string&, float, float) override {}
  // The keyboard opens on the field 0.3 s later.
  void updateLoginEditBoxFocus() override;
  // The e-mail and password panel (tag 3000) over the hidden sign-up section.
  void createAndShowForgotPasswordLayer();
  void removeForgetPasswordLayer();
  // The mobile-number panel (tag 4000) over the hidden sign-up section; in
  // login panel state 5 with the Facebook greeting.
  void showNumberLoginLayer();
  void removeNumberLoginLayer();
  // The display-name panel (tag 6000) for the verified identifier; the OTP
  // and number panels go.
  void createAndShowDisplayNameLayer();

  // ---- What the login web protocol's replies set (LoginScene_Replies.cpp) ----
  // The screen as LoginScreenPort (borrowing it; use within the call).
  std::unique_ptr<LoginScreenPort> port();
  // The text in the error strip (105), shown with the clear button (106).
  void showLoginErrorStrip(const std::string& text);
  // The developer switch's server, when it shows, becomes the stored
  // "loginserver" and "loginport" of the coming XMPP login.
  void setServer();
  void setLinkMessage(const std::string& message) { linkMessage_ = message; }
  const std::string& linkMessage() const { return linkMessage_; }
  void setFacebookEmailText(const std::string& key) { facebookEmailKey_ = key; }
  const std::string& facebookEmailText() const { return facebookEmailKey_; }
  // The captcha page's address, kept until the web views join.
  void setPendingWebAddress(const std::string& address) { pendingWebAddress_ = address; }
  const std::string& pendingWebAddress() const { return pendingWebAddress_; }
  // Presses again, in code, the button of the step recorded as (layer, kind).
  void conitnueRqstAfterCaptcha(const std::string& layer, const std::string& kind) override;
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
  void fitTermsRow(engine::Label* terms, engine::MenuItemLabel* item, float rowWidth);
  void placeAgeCheck(engine::Node* terms);
  void placeIntroEnd();
  void introStepField(float dx);
  void introStepContinue(float dy);
  // The banner page view rises by dy; the certificate row slides in from both sides.
  void introStepBanners(float dy);
  void introStepCertificateRow();
  // Later showings: the banners and the certificate row at their final places.
  void placeBannersAndCertificateRow();
  void finishIntro();
  void reopenByState(int state);
  void closeSpriteButtonSelector(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void tNcAcceptCheckBoxPressed(bool selected);
  void termsAndConditionLabelPressed(engine::Ref* sender);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void onFieldChanged(const std::string& text);
  void prefillContinueState(const std::string& text);
  static std::size_t maxNumberLength(const std::string& text);
  bool checkFieldForSubmission(engine::Node* bg);
  void addDevServerSwitch();
  // Being shown: the install event and the location warm-up first; the
  // option questions (at once once the intro has played, else 2 s later);
  // last the application's part (LoginScene_Checks.cpp).
  void beforeBuilding();
  void askOptionsWhenDue(int state);
  void afterBuilding();
  bool isProductionServer() const;
  loginweb::OptionQuestion optionQuestion(int option) const;
  void addPageButtons();
  // The help button (132) shown while the help check said so.
  void showHelpButtonByServer();

  std::string loginDomain_;
  std::string submissionName_;
  std::string linkMessage_;
  std::string facebookEmailKey_;
  std::string pageTitle_;
  std::string pendingWebAddress_;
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
