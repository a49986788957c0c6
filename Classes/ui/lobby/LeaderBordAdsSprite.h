#pragma once
// LeaderBordAdsSprite: a tappable sprite of a given size for an
// advertisement picture among the leaderboard panels. It tells a tap from a
// drag and reports a tap to its callback with (itself, 2 = touch ended,
// whether the tap fell on its child tagged 10, such as a close mark). It
// draws nothing of its own: the owner adds the picture and the child, and
// decides what a tap opens (a page opened from it goes through the lobby's
// seams, which sign it with the player's identity only on the game's own hosts).
//
// Main thread. Made autoreleased by createAdSprite; touches that begin
// outside it are not claimed and never reported; it does not swallow.

#include <functional>

#include "engine/gfx/Sprite.h"
#include "engine/ui/Widget.h"

class LeaderBordAdsSprite : public engine::Sprite {
 public:
  static constexpr int kMarkTag = 10;
  using AdCallback = std::function<void(engine::Ref* sender, engine::ui::Widget::TouchEventType type, bool onMark)>;

  static LeaderBordAdsSprite* createAdSprite(const engine::Size& size);
  // Replaces any earlier callback.
  void adcallback(AdCallback callback) { callback_ = std::move(callback); }
  void addEvents();

  // A touch is a tap when it never moved, or when its last step was below
  // 5 across or below 5 down (so a pure vertical swipe is still a tap).
  static bool isTap(bool moved, const engine::Vec2& lastStep);

 protected:
  LeaderBordAdsSprite() = default;

 private:
  bool moved_ = false;
  engine::Vec2 lastPoint_;
  engine::Vec2 lastStep_;
  AdCallback callback_;
};
