#pragma once
// ForgotPasswordLayer: the password step of an e-mail login, over the login
// screen's artwork (no background of its own): the masked password field
// with its eye, "Remember me", "Forgot Password?", SUBMIT and "Change Login",
// and the message box of the forgot-password reply.
//
// Main thread. The password as typed is kept apart from what the field
// shows ('*' characters while masked). It is kept in memory while the panel
// lives and, while "Remember me" is selected, in the protected store
// (engine::SecureStore, entry "password") only; a remembered password found
// in the plain settings is moved into the protected store. The address it
// was typed for is kept beside it (entry "password_owner"), and the panel
// offers it again only for that address: another player's address on the
// same phone never gets it. It never reaches a log line. SUBMIT and "Forgot Password?" hand it to LoginScreenHooks.

#include <string>

#include "engine/core/Layer.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

namespace engine {
class Ref;
}  // namespace engine

class ForgotPasswordLayer : public engine::Layer, public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kPanelTag = 3000;
  static constexpr int kPasswordTag = 107;
  static constexpr int kEyeTag = 108;
  static constexpr int kSubmitTag = 109;
  static constexpr int kSubmitLabelTag = 110;
  static constexpr int kEmailBoxTag = 111;
  static constexpr int kRememberTag = 115;
  static constexpr int kEmailBoxLabelTag = 440;
  static constexpr const char* kPasswordKey = "password";
  static constexpr const char* kPasswordOwnerKey = "password_owner";

  static ForgotPasswordLayer* createForgotPasswordLayer();
  ~ForgotPasswordLayer() override;

  void onEnter() override;

  // The forgot-password reply in a box that hides itself after 10 s.
  void updateAndShowInfoMsgBox(const std::string& message);
  void removeLayer();
  // The password as typed (not the field's '*' characters).
  const std::string& password() const { return password_; }
  bool isPasswordShown() const { return passwordShown_; }
  const std::string& email() const { return email_; }

  void passwordEyeBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void remCheckBoxPressed(engine::Ref* sender, engine::ui::CheckBox::EventType type);
  void forgotPasswordPressed();
  void removeForgetPassPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void submitForgotPasswordLayerBtnPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void changeForgetPassBtnStatus(bool enabled);

  void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
  // Clears the application's login-box editing flag.
  void editBoxEditingDidEnd(engine::ui::EditBox*) override;
  void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox*) override {}

  std::string getDescription() const override { return "ForgotPasswordLayer"; }

 protected:
  ForgotPasswordLayer() = default;

 private:
  void createBackground();
  void addField(float fieldY);
  void addRememberAndForgot();
  void addSubmitAndChange();
  void addEmailBox();
  void restoreRemembered();
  void remember();
  bool rememberSelected() const;
  engine::ui::EditBox* field() const;

  std::string email_;
  bool passwordShown_ = false;
  std::string password_;
  bool portrait_ = false;
  float columnX_ = 0;
  engine::Size fieldSize_;
  engine::Size visibleSize_;
  float fontSize_ = 0;
  int deviceClass_ = 0;
  std::string errorText_ = "Please enter a valid number";
};
