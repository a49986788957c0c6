#pragma once
// NumberLoginLayer: the panel (tag 4000) that asks for a mobile number when
// the typed number or address has no account yet, and after a Facebook
// sign-in that still needs one: the number field 128 with its underline 126,
// clear button 129 and error strip 130, "Change Login" 127 and SUBMIT 25
// (label 131); after a Facebook sign-in the greeting lines 134 and 135.
//
// Main thread. The field's text is stored under
// "VELMO_USER_CURRENT_BGFG_NUMBER", so a rebuilt panel shows it again.
// SUBMIT hands the number to LoginScreenHooks (submitNumber, or
// submitFacebookNumber while the sub-layer code is 15).

#include <string>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
}  // namespace engine

class NumberLoginLayer : public engine::Layer, public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kPanelTag = 4000;
  static constexpr int kFieldTag = 128;
  static constexpr int kUnderlineTag = 126;
  static constexpr int kClearTag = 129;
  static constexpr int kErrorStripTag = 130;
  static constexpr int kChangeLoginTag = 127;
  static constexpr int kSubmitTag = 25;
  static constexpr int kSubmitLabelTag = 131;
  static constexpr int kGreetingTag = 134;
  static constexpr int kGreetingSecondTag = 135;
  static constexpr int kFacebookSubLayer = 15;

  static NumberLoginLayer* createNumberLoginLayer();

  void onEnter() override;

  std::string getNumberLayerEditBoxTxt() const;
  void changeAddMobNoSubmitBtnStatus(bool enabled);
  // The Facebook greeting ("Hi, <name>," over the welcome line); state 5.
  void addTextOnFacebookLogin(const std::string& facebookName, const std::string& welcome);
  void removeLayer();

  void closeBtnPressedForNewUserEditBox(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void changeLoginBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void submitNumberLoginBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type,
                                   const std::string& loginType);

  void editBoxEditingDidBegin(engine::ui::EditBox*) override {}
  // Clears the application's login-box editing flag.
  void editBoxEditingDidEnd(engine::ui::EditBox*) override;
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox*) override {}

  std::string getDescription() const override { return "NumberLoginLayer"; }

 protected:
  NumberLoginLayer() = default;

 private:
  void createBackground();
  void addChangeAndSubmit(engine::Node* underline, engine::Node* field);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  bool portrait_ = false;
  float columnX_ = 0;
  engine::Size elementSize_;
  engine::Size visibleSize_;
  float fontSize_ = 0;
  int deviceClass_ = 0;
};
