#pragma once

// Shows part of a sprite by a percentage: a bar that grows from its midpoint
// along the change rate, or a radial sweep clockwise from twelve o'clock
// around the midpoint (counter-clockwise when reversed).
//
// Main thread only. The sprite is retained and drawn by the timer (it is not
// a child).

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/ProgressTo.h"  // the actions that run a timer

namespace engine {

class ProgressTimer : public Node {
 public:
  enum class Type { RADIAL, BAR };

  static ProgressTimer* create(Sprite* sprite);
  std::string getDescription() const override { return "ProgressTimer"; }

  Type getType() const { return type_; }
  void setType(Type type) { type_ = type; }
  // Clamped to [0, 100].
  float getPercentage() const { return percentage_; }
  void setPercentage(float percentage);
  Sprite* getSprite() const { return sprite_.get(); }
  // Takes the sprite's size as content size.
  void setSprite(Sprite* sprite);
  bool isReverseDirection() const { return reverse_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  void setReverseProgress(bool reverse) { reverse_ = reverse; }
  // Normalised point the bar grows from, or the centre of the sweep.
  Vec2 getMidpoint() const { return midpoint_; }
  void setMidpoint(const Vec2& midpoint);
  // Bar only: (1, 0) grows along x only, (0, 1) along y only.
  Vec2 getBarChangeRate() const { return barChangeRate_; }
  void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }

  // The part of the content shown by a bar at the current percentage.
  Rect barRect() const;

  void setColor(const Color3B& color) override;
  void setOpacity(std::uint8_t opacity) override;
  void draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) override;

 protected:
  ProgressTimer() = default;

 private:
  void drawRadial(Renderer* renderer, const AffineTransform& world);

  RefPtr<Sprite> sprite_;
  Type type_ = Type::RADIAL;
  float percentage_ = 0.0f;
  bool reverse_ = false;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1.0f, 1.0f};
};

}  // namespace engine
