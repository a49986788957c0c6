#pragma once
// A sprite that hides itself a while after it is shown: toasts, hints and
// error strips.
//
// Showing it (setVisible(true)) starts, or restarts, the countdown; hiding it
// cancels the countdown; a sprite that enters the scene visible hides itself
// after the delay. The countdown is an engine action tagged kHideActionTag on
// the sprite, so it runs on the engine's clock and stops with the node.
// Main thread; owned by the scene graph (autoreleased by create).

#include <string>

#include "engine/gfx/Sprite.h"

class AutoHideSprite : public engine::Sprite {
 public:
  // From a picture file; nullptr when it cannot be loaded.
  static AutoHideSprite* create(const std::string& fileName);
  ~AutoHideSprite() override;

  // Seconds the sprite stays visible (5 by default). Changes only countdowns
  // started afterwards.
  void setDelayTime(float seconds) { delayTime_ = seconds; }
  float getDelayTime() const { return delayTime_; }
  // The strip's picture has an arrow head below its text box (the text sits higher).
  void setArrowHead(bool arrowHead) { arrowHead_ = arrowHead; }
  bool isArrowHeadPresent() const { return arrowHead_; }

  void setVisible(bool visible) override;
  void onEnter() override;

  static constexpr int kHideActionTag = 2000;
  static constexpr float kDefaultDelay = 5.0f;

 protected:
  AutoHideSprite() = default;

 private:
  // Replaces any running countdown by a fresh one of delayTime_.
  void startCountdown();

  float delayTime_ = kDefaultDelay;
  bool arrowHead_ = false;
};
