#pragma once
// VipLayer: the lobby's "CALL SUPPORT" popup for VIP players (tag 12 on the
// lobby). It shows the application's call-back text; "Request Callback" has
// the application send the VIP call request, and the server's answer
// (updateMessage) replaces the text and the buttons give way to "Close".
//
// Main thread. Built when it enters the scene. It swallows every touch; one
// that ends outside its background (10) closes it, and so does the back key.

#include <string>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"

class VipLayer : public engine::Layer {
 public:
  static constexpr int kBackgroundTag = 10;
  static constexpr int kMessageTag = 11;
  static constexpr int kNoTag = 12;
  static constexpr int kYesTag = 13;
  static constexpr int kCloseTag = 14;

  static VipLayer* createVipLayer();

  void onEnter() override;
  void onExit() override;
  void yesButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void noButtonPressed(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // The reply ("" reads "Your request has been processed."), then "Close" only.
  void updateMessage(const std::string& text);

 protected:
  VipLayer() = default;

 private:
  void createBackground();
  void createLabel();
  void createButtons();
  void hideButtons();

  engine::Size visibleSize_;
};
