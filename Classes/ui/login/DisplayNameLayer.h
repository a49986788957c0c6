#pragma once
// DisplayNameLayer: the last step of a new account (tag 6000, login panel
// state 7): the display name 112 with its error strip 109 and info prompt
// 106, the optional referral code 111 with its strip 113, clear button 116
// and "(Optional)" 103, "Change Login" 115 and CONTINUE 105 (label 104).
//
// Main thread. CONTINUE is enabled only while the name is valid and hands
// the name, the referral code and the panel's own identifier, code, e-mail
// address and sign-up flag to LoginScreenHooks::submitDisplayName.
// The verified identifier, e-mail address and one-time code are the
// factory's copies, kept in memory only and never logged.

#include <string>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
}  // namespace engine

class DisplayNameLayer : public engine::Layer, public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kPanelTag = 6000;
  static constexpr int kOptionalTag = 103;
  static constexpr int kContinueLabelTag = 104;
  static constexpr int kContinueTag = 105;
  static constexpr int kInfoPromptTag = 106;
  static constexpr int kInfoTextTag = 1;  // the explanatory text inside the info prompt
  static constexpr int kReferralUnderlineTag = 107;
  static constexpr int kNameStripTag = 109;
  static constexpr int kReferralTag = 111;
  static constexpr int kNameTag = 112;
  static constexpr int kReferralStripTag = 113;
  static constexpr int kChangeLoginTag = 115;
  static constexpr int kReferralClearTag = 116;

  static DisplayNameLayer* createDisplayNameLayer(const std::string& mobileNumber, const std::string& otp,
                                                  const std::string& email, bool signUp);
  ~DisplayNameLayer() override;

  void onEnter() override;

  // Words of ASCII letters and digits separated by single spaces, with no
  // leading, trailing or doubled space; not empty.
  static bool isValidDisplayName(const std::string& text);

  std::string getTxtFromEditBox() const;
  const std::string& mobileNumber() const { return mobileNumber_; }
  // A referral-code error from the server (without its "Error: ").
  void updateAndShowErrorStrip(const std::string& message);
  void changeContinueBtnStatus(bool enabled);
  void hideInfoMsgBox();

  void submitDisplayNameLayerBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void infoBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void closeSpriteButtonSelector(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void changeLoginBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

  void editBoxEditingDidBegin(engine::ui::EditBox*) override { hideInfoMsgBox(); }
  void editBoxEditingDidEnd(engine::ui::EditBox*) override {}
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox*) override {}

  std::string getDescription() const override { return "DisplayNameLayer"; }

 protected:
  DisplayNameLayer() = default;

 private:
  void createEditBoxes();
  void createReferral();
  void createContinueButton();
  engine::ui::EditBox* makeField(const char* placeholder);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  engine::Size visibleSize_;
  float fontSize_ = 0;
  std::string referralErrorText_;
  std::string mobileNumber_;
  std::string otp_;
  std::string email_;
  bool signUp_ = false;
  bool portrait_ = false;
  float columnX_ = 0;
  engine::Size fieldSize_;
  int deviceClass_ = 0;
};
