/*
 * Fills a rectangle with solid bands whose colours run from start to end along the axis on which
 * the vector is longer.
 */
#include <cmath>

#include "engine/gfx/Canvas.h"
#include "engine/ui/Gradient_internal.h"

namespace engine {
namespace internal {
namespace {

constexpr int kBands = 32;

}  // namespace

Color4B lerpColor(const Color4B& a, const Color4B& b, float t) {
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    // With t in 0..1 the result lies between x and y, so the cast cannot wrap.
    return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return Color4B(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
}

void drawGradientRect(Canvas* canvas, const Rect& local, const AffineTransform& world,
                      const Color4B& start, const Color4B& end, const Vec2& vector) {
  if (!canvas || local.size.width <= 0 || local.size.height <= 0) return;
  // Equal lengths count as vertical, and a zero vector then puts the start colour at the low y
  // edge.
  const bool horizontal = std::fabs(vector.x) > std::fabs(vector.y);
  // Direction along the chosen axis: +1 when the end colour lies at larger x or y.
  const float sign = horizontal ? (vector.x >= 0 ? 1.0f : -1.0f) : (vector.y >= 0 ? 1.0f : -1.0f);
  for (int i = 0; i < kBands; ++i) {
    float t = (i + 0.5f) / kBands;
    float along = sign > 0 ? t : 1.0f - t;  // position of the band from the low edge
    Color4B color = lerpColor(start, end, t);
    Rect band = local;
    if (horizontal) {
      band.size.width = local.size.width / kBands;
      // Turns the band's middle back into a band index; with sign -1, i = 0 gives 63/64 * 32 - 0.5
      // = 31, the last band.
      band.origin.x = local.origin.x + (along * kBands - 0.5f) * band.size.width;
    } else {
      band.size.height = local.size.height / kBands;
      band.origin.y = local.origin.y + (along * kBands - 0.5f) * band.size.height;
    }
    canvas->drawSolidRect(band, world, color);
  }
}

}  // namespace internal
}  // namespace engine
