#pragma once
// ProminentDisclosureSafeAndSecureLayer: the panel "Safe and Secure" that the
// permission disclosure's link opens over it, explaining what the device
// identifiers are used for.
//
// Main thread. A child of the ProminentDisclosure; it swallows every touch
// and stops every key release, and closes by its button, a tap outside its
// panel or the back key, leaving the disclosure as it was.
//
// Tags: the panel 10, its header 101, its texts 11, its close button 12.

#include "engine/core/EventKeyboard.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class Ref;
class Touch;
}  // namespace engine

class ProminentDisclosureSafeAndSecureLayer : public engine::LayerColor {
 public:
  static constexpr int kPanelTag = 10;
  static constexpr int kTextTag = 11;
  static constexpr int kCloseButtonTag = 12;
  static constexpr int kHeaderTag = 101;

  static ProminentDisclosureSafeAndSecureLayer* create();

  void noButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

  void onEnter() override;
  std::string getDescription() const override { return "ProminentDisclosureSafeAndSecureLayer"; }

 protected:
  ProminentDisclosureSafeAndSecureLayer() = default;

 private:
  void createBackground();
  void createLabel();
  void createButtons();
  void onTouchEnded(engine::Touch* touch);

  engine::Size visibleSize_;
};
