#pragma once

// Drawing helper shared by LayerGradient and ui::Layout: a rectangle filled
// with a linear gradient, as bands of solid colour along the vector's main
// axis.

#include "engine/core/Types.h"

namespace engine {

class Canvas;

namespace internal {

// `vector` points from the start colour to the end colour (e.g. (0, -1): start
// at the top). Colours' alpha is already the opacity.
void drawGradientRect(Canvas* canvas, const Rect& local, const AffineTransform& world,
                      const Color4B& start, const Color4B& end, const Vec2& vector);

// The colour `t` (0..1) of the way from `a` to `b`.
Color4B lerpColor(const Color4B& a, const Color4B& b, float t);

}  // namespace internal
}  // namespace engine
