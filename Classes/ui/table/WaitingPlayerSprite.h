#pragma once
// An empty seat waiting for a player: "Waiting for player" with a spinning
// wheel on the empty-seat picture. It only draws; the seat ring shows or
// hides it by the table's state. Main thread.

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"

class WaitingPlayerSprite : public engine::Sprite {
 public:
  static constexpr int kSpinnerTag = 2;

  // On "sit_here.png"; null when the picture is missing.
  static WaitingPlayerSprite* waitingPlayerSpriteCreate();
  void initSprite();
  void startAnimation();

 private:
  WaitingPlayerSprite() = default;
};
