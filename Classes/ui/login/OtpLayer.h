#pragma once
// OtpLayer: the one-time-password panel of the login screen (its child
// tagged 5000): the heading and notice, the "Change" link, the code box with
// its clear button and error strip, the resend link, the resend countdown
// and SUBMIT. Built when it enters the stage, so a panel made before a
// screen-size change is discarded and a new one made from its getters.
//
// Main thread. The countdown ticks once a second on the scheduler while the
// panel is on a login screen and is stored under "Timer" after each tick, so
// a rebuilt panel starts from it. The typed code is kept in the protected
// store (engine::SecureStore, key "OTP"), never in the plain settings, and
// never logged. SUBMIT and the resend link hand the identifier (and the
// code) to LoginScreenHooks.

#include <string>

#include "Classes/app/AppLoginScreen.h"
#include "LoginAccountList.h"
#include "OtpCountdown.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
}  // namespace engine

class OtpLayer : public engine::Layer,
                 public engine::ui::EditBoxDelegate,
                 public OtpCountdown,
                 public AppOtpPanel {
 public:
  static constexpr int kHeadingTag = 62;
  static constexpr int kNoticeTag = 68;
  static constexpr int kChangeTag = 89;
  static constexpr int kCodeBoxTag = 86;
  static constexpr int kClearTag = 91;
  static constexpr int kErrorStripTag = 92;
  static constexpr int kResendMenuTag = 65;
  static constexpr int kResendItemTag = 64;
  static constexpr int kResendUnderlineTag = 90;
  static constexpr int kCaptionTag = 67;
  static constexpr int kCountdownTag = 66;
  static constexpr int kSubmitTag = 63;
  static constexpr int kSubmitLabelTag = 93;
  static constexpr const char* kTimerKey = "Timer";
  static constexpr const char* kOtpKey = "OTP";

  // The panel for the identifier the code went to; remainingTime is the
  // resend countdown in seconds as decimal text. Autoreleased.
  static OtpLayer* createOtpLayer(const std::string& phoneNo, const std::string& msg, const std::string& referral,
                                  const std::string& remainingTime, const std::string& name,
                                  const std::string& emailId, bool numberLogin);
  // A new panel from this one's values and the stored countdown (a rebuild).
  OtpLayer* createCopy() const;

  void onEnter() override;
  void onExit() override;

  const std::string& getPhoneNo() const { return phoneNo_; }
  const std::string& getMsg() const { return msg_; }
  const std::string& getReferral() const { return referral_; }
  const std::string& getName() const { return name_; }
  const std::string& getEmailId() const { return emailId_; }
  bool getNumberLogin() const { return numberLogin_; }
  // The stored "Timer" (empty once the countdown ended).
  static std::string getTime();

  // ---- Countdown (OtpCountdown, AppOtpPanel) ----
  // The value label's text ("27 Sec"), "" off a login screen or without one.
  std::string getTimer() const override;
  // Restarts the countdown from the seconds; a negative value ends it.
  void setTimer(const std::string& seconds) override;
  bool isCounting() const { return counting_; }

  // A code read from an SMS: written into the box and submitted (in the
  // background only kept).
  void setOtp(const std::string& code);
  void updateOtpErrorStrip(const std::string& message);
  std::string getOTPEditBoxTxt() const;
  void removeLayer();
  // The accounts the server found for the identifier, shown as the
  // account-choice popup (LoginInfoPopup) over the panel.
  void createInfoPopup(const LoginAccountList& accounts);

  // The sign-up form (SignUpPopup, tag 74) over the panel; the store build's
  // asks for the date of birth too. Continue checks it (submitOtpBtnPressed).
  void createNewAccountWithDisplayName();
  // "Link my account" of the account list with the chosen row.
  void linkAccountBtnPressed(const std::string& identifier, const Zuver_Ediriz::EmailIDStruct& chosen);
  void submitOtpBtnPressed();
  // The row chosen in the account list when its confirm was last pressed
  // (four empty texts before); a resumed link uses it again, and without
  // a chosen row there is nothing to resume.
  const Zuver_Ediriz::EmailIDStruct& selectedAccount() const { return selectedAccount_; }
  void resumeLinkAccount() {
    if (!selectedAccount_.text.empty()) linkAccountBtnPressed(phoneNo_, selectedAccount_);
  }
  // After the Facebook sign-in of a chosen Facebook row: links that account
  // to the identifier with the typed code (LoginScreenHooks::linkFacebook).
  void loginViaFb();
  // A Facebook login held back until the number was confirmed: on a running
  // login screen, sends it with the typed code (LoginScene::sendLoginDetailsWithOtp).
  void loginViaFbWithOtp();
  // The server's answer on the form's referral code.
  void showReferralResult(bool accepted);

  void loginBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void resendOtpPressed();
  void changeLoginBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void closeSpriteButtonSelector(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

  void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox*) override {}

  std::string getDescription() const override { return "OtpLayer"; }

 protected:
  OtpLayer() = default;

 private:
  bool onLoginScreen() const;
  void addHeadingAndNotice();
  void addCodeBox();
  void addSubmit();
  void addCountdown();
  void updateTimer(float dt);
  void endCountdown();
  void showResend(bool show);
  void changeSubmitBtnStatus(bool enabled);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  std::string phoneNo_;
  std::string msg_;
  std::string referral_;
  std::string remainingTime_ = "0";
  std::string emailId_;
  std::string name_;
  bool portrait_ = false;
  bool numberLogin_ = false;
  bool counting_ = false;
  engine::Size visibleSize_;
  float fontSize_ = 0;
  float columnX_ = 0;
  engine::Size boxSize_;
  engine::Node* underline_ = nullptr;  // borrowed: a child of the panel
  std::string otpErrorText_;
  Zuver_Ediriz::EmailIDStruct selectedAccount_;
};
