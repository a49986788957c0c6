#pragma once
// An empty seat that invites me to sit: "Sit Here" with a bouncing arrow on
// the empty-seat picture. It only draws; the seat ring turns a tap on it
// into the seat request. Main thread.

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"

class SitSprite : public engine::Sprite {
 public:
  static constexpr int kArrowTag = 1;
  // The arrow bounces this far above and below its resting place.
  static constexpr float kBounce = 14.0f;

  // On "sit_here.png"; null when the picture is missing.
  static SitSprite* create();
  void initSprite();
  void startAnimation();
  void stopAnimation();
  void loadTheme() { setThemeImages(); }
  // Takes the current seat picture again and restarts the arrow.
  void setThemeImages();

 private:
  SitSprite() = default;
};
