#pragma once
// LoadingDialog: the modal waiting box shown while a request is under way: a
// dimmed full-screen backdrop, a square box with a spinning activity
// indicator and one line of text, and, while the XMPP session is not logged
// in, a "Cancel" button that logs out.
//
// Main thread. Constructing one attaches it to the running scene's own layer
// (its second child) at z-order 5000 and tags it 3210; without such a layer
// it stays unattached. On the table scene, while the table screen's
// report-a-problem page is open, it stands just below that page instead. The application object makes, finds (re-tagged 3001),
// changes and removes it (RummyApplication_Dialogs.cpp); the dialog never
// decides by itself when to appear. While shown it swallows every touch and
// stops every key release; the back key never closes it.
//
// Node tags: backdrop 3001, box 3002 (child of the backdrop), spinner 100 and
// Cancel menu 1000 (children of the box).

#include <functional>
#include <string>

#include "Classes/app/AppScreens.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"

namespace engine {
class EventListener;
class Label;
class Ref;
}  // namespace engine

class LoadingDialog : public engine::Layer, public AppLoadingDialog {
 public:
  static constexpr int kDialogZOrder = 5000;
  static constexpr int kBuildingTag = 3210;
  static constexpr int kBackdropTag = 3001;
  static constexpr int kBoxTag = 3002;
  static constexpr int kSpinnerTag = 100;
  static constexpr int kCancelMenuTag = 1000;

  // No text, no Cancel button.
  LoadingDialog();
  // The text; with showCancel the Cancel button (while not logged in).
  LoadingDialog(const std::string& text, bool showCancel);
  // The text and always the Cancel button (while not logged in); the flag
  // and the callback are not kept: Cancel logs out as on every loading box.
  LoadingDialog(const std::string& text, bool flag, const std::function<void()>& callback);

  // ---- AppLoadingDialog ----
  // Replaces the text; the Cancel button shows while the session is not
  // logged in and hides once it is.
  void setMessage(const std::string& text) override;
  // Replaces the text; the Cancel button stays as it is.
  void setMessageForOtp(const std::string& text) override;
  // After that many seconds, once, RummyApplication::removeMessageDialog.
  void dismissLoadingIn(int seconds) override;
  // Removes the dialog's listeners and the dialog from its parent with clean-up.
  void removeDialog() override;

  // Adds the Cancel menu unless the session is logged in.
  void showCancelButton();
  const std::string& getMessage() const { return message_; }

  // Entering the running scene installs the touch and key listeners.
  void onEnter() override;
  std::string getDescription() const override { return "LoadingDialog"; }

 private:
  void build();
  void attach();
  void setText(const std::string& text);
  void acceptTouchesOnPopUp();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  void cancelPressed(engine::Ref* sender);
  void schedulerCallBack(float elapsed);
  engine::Node* box() const;

  std::string message_;
  std::string fontName_ = "helvetica.ttf";
  float boxSide_ = 0;
  float fontSize_ = 0;
  engine::Size visibleSize_;
  engine::Label* messageLabel_ = nullptr;          // a child of the box
  engine::RefPtr<engine::EventListener> touchListener_;  // held while shown
};
