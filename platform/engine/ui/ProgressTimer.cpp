/*
 * Shows part of a sprite by drawing it through clip rectangles. The setters store state or forward
 * it to the sprite, and draw chooses the path: one rectangle from barRect for a bar, or the grid
 * runs of drawRadial for a sweep. Clip rectangles are in the node's content space and take the
 * same world transform as the sprite, so both line up.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Canvas.h"

namespace engine {
namespace {

constexpr int kRadialGrid = 48;  // rows and columns sampled for the sweep

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new ProgressTimer();
  timer->setAnchorPoint(Vec2(0.5f, 0.5f));
  timer->setSprite(sprite);
  timer->autorelease();
  return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  sprite_ = sprite;
  setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
  midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

// The sprite is not a child, so its colour has to be handed on here, as setOpacity does for
// opacity.
void ProgressTimer::setColor(const Color3B& color) {
  Node::setColor(color);
  if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(std::uint8_t opacity) {
  Node::setOpacity(opacity);
  if (sprite_) sprite_->setOpacity(opacity);
}

// offset is the shown share of each axis; an axis with change rate 0 stays full. With rate (1, 0),
// 25 percent and the midpoint in the middle, offset is (0.25, 1) and x runs from 0.375 to 0.625,
// so content of 200 by 40 gives the rectangle (75, 0, 50, 40).
Rect ProgressTimer::barRect() const {
  const float alpha = percentage_ / 100.0f;
  const Vec2 offset(1.0f - barChangeRate_.x + alpha * barChangeRate_.x,
                    1.0f - barChangeRate_.y + alpha * barChangeRate_.y);
  const float minX = clamp01(midpoint_.x - offset.x * midpoint_.x);
  const float minY = clamp01(midpoint_.y - offset.y * midpoint_.y);
  const float maxX = clamp01(midpoint_.x + offset.x * (1.0f - midpoint_.x));
  const float maxY = clamp01(midpoint_.y + offset.y * (1.0f - midpoint_.y));
  const Size& size = getContentSize();
  return Rect(minX * size.width, minY * size.height, (maxX - minX) * size.width,
              (maxY - minY) * size.height);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) {
  Canvas* canvas = Canvas::of(renderer);
  // drawRadial relies on this canvas and sprite check, as it makes none itself.
  if (!canvas || !sprite_ || percentage_ <= 0.0f) return;
  if (type_ == Type::BAR) {
    Rect shown = barRect();
    if (shown.size.width <= 0.0f || shown.size.height <= 0.0f) return;
    canvas->pushClipRect(shown, world);
    sprite_->draw(renderer, world, displayedOpacity);
    canvas->popClipRect();
    return;
  }
  // A full sweep needs no clipping, so one draw replaces the grid runs.
  if (percentage_ >= 100.0f) {
    sprite_->draw(renderer, world, displayedOpacity);
    return;
  }
  drawRadial(renderer, world);
}

// The sweep is drawn as runs of grid cells whose centres lie inside it, each
// run a clip rectangle through which the sprite is drawn.
void ProgressTimer::drawRadial(Renderer* renderer, const AffineTransform& world) {
  Canvas* canvas = Canvas::of(renderer);
  const Size& size = getContentSize();
  const float cellW = size.width / kRadialGrid, cellH = size.height / kRadialGrid;
  const Vec2 centre(midpoint_.x * size.width, midpoint_.y * size.height);
  const float sweep = percentage_ / 100.0f * 2.0f * static_cast<float>(M_PI);
  auto inside = [&](float x, float y) {
    // With x as the first argument the angle is 0 along +y and grows towards +x; the next line
    // lifts the negative angles of the left half by a full turn.
    float theta = std::atan2(x - centre.x, y - centre.y);  // clockwise from 12 o'clock
    if (theta < 0.0f) theta += 2.0f * static_cast<float>(M_PI);
    return reverse_ ? theta >= 2.0f * static_cast<float>(M_PI) - sweep : theta <= sweep;
  };
  for (int row = 0; row < kRadialGrid; ++row) {
    const float y = (row + 0.5f) * cellH;
    int start = -1;
    for (int col = 0; col <= kRadialGrid; ++col) {
      // The extra column past the last counts as outside, which closes a run that reaches the
      // right edge. At 25 percent around the middle, unreversed, a row in the upper half starts at
      // column 24 and closes at 48.
      bool in = col < kRadialGrid && inside((col + 0.5f) * cellW, y);
      if (in && start < 0) start = col;
      if (!in && start >= 0) {
        canvas->pushClipRect(Rect(start * cellW, row * cellH, (col - start) * cellW, cellH), world);
        sprite_->draw(renderer, world, getDisplayedOpacity());
        canvas->popClipRect();
        start = -1;
      }
    }
  }
}

}  // namespace engine
