/*
 * Paints a layer with a two-colour gradient in place of its base class's single colour. The
 * colours and the vector are read afresh at each draw, so a setter takes effect at the next one.
 */
#include "engine/ui/LayerGradient.h"

#include "engine/gfx/Canvas.h"
#include "engine/ui/Gradient_internal.h"

namespace engine {
namespace {

// Works in int, so the product does not wrap; the quotient rounds down: 128 and 128 give 64.
std::uint8_t scaled(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

}  // namespace

LayerGradient* LayerGradient::create() {
  return create(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
  return create(start, end, Vec2(0.0f, -1.0f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
  auto* layer = new LayerGradient();
  // Alpha 255 leaves the node's opacity full; start.a is applied in draw() only, not twice.
  if (!layer->initWithColor(Color4B(start.r, start.g, start.b, 255))) {
    delete layer;
    return nullptr;
  }
  layer->start_ = start;
  layer->end_ = end;
  layer->vector_ = vector;
  layer->autorelease();
  return layer;
}

void LayerGradient::draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) {
  Canvas* canvas = Canvas::of(renderer);
  if (!canvas || displayedOpacity == 0) return;
  Color4B start(start_.r, start_.g, start_.b, scaled(start_.a, displayedOpacity));
  Color4B end(end_.r, end_.g, end_.b, scaled(end_.a, displayedOpacity));
  internal::drawGradientRect(canvas, Rect(Vec2(), getContentSize()), world, start, end, vector_);
}

}  // namespace engine
