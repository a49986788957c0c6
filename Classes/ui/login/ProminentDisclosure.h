#pragma once
// ProminentDisclosure: the store build's notice that the app needs access to
// device information, shown over the login screen until the player accepts:
// a panel "Permissions Required" with an explanation, the link "Why do we
// need these permissions?" and the buttons "Allow" and "Deny".
// The link opens ProminentDisclosureSafeAndSecureLayer over it.
//
// Main thread. The application adds the disclosure to the login screen at
// z-order 50 while the stored "ProminentDisclouserAccepted" is not true.
// "Allow" stores it true (flushed) and removes the disclosure; "Deny" asks
// "Do you still wish to Deny?" (tag 3211): "No" accepts as "Allow" does,
// "Yes" ends the app, closing the question leaves the disclosure waiting. The
// back key acts as "Deny". It swallows every touch and stops every key
// release.
//
// Tags: the panel 10 with its header, the explanation 11, "Deny" 12, "Allow"
// 13; the second panel 20.

#include "engine/core/EventKeyboard.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
class Touch;
}  // namespace engine

class ProminentDisclosure : public engine::LayerColor {
 public:
  static constexpr int kPanelTag = 10;
  static constexpr int kExplanationTag = 11;
  static constexpr int kDenyButtonTag = 12;
  static constexpr int kAllowButtonTag = 13;
  static constexpr int kSafeAndSecureTag = 20;
  static constexpr int kConfirmationTag = 3211;
  static constexpr const char* kAcceptedKey = "ProminentDisclouserAccepted";

  static ProminentDisclosure* create();

  void yesButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void noButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void whyDoWeNeedPermissionCallback();

  void onEnter() override;
  std::string getDescription() const override { return "ProminentDisclosure"; }

  // The blue panel of both disclosure panels, centred on the screen, with
  // its header and title along its top edge; null without the picture.
  static engine::Node* addPanel(engine::Node* parent, const engine::Size& size, const std::string& title,
                                int headerTag);

 protected:
  ProminentDisclosure() = default;

 private:
  void createBackground();
  void createLabel();
  void createButtons();
  void accept();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  engine::Size visibleSize_;
};
