/*
 * Paints a layer's content rectangle in one colour. Init splits the given colour, red, green and
 * blue going to the node's colour and alpha to its opacity; draw() joins the displayed values of
 * both, so no colour is stored here.
 */
#include "engine/ui/LayerColor.h"

#include "engine/gfx/Canvas.h"

namespace engine {
LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
  auto* layer = new LayerColor();
  // autorelease() comes only after a successful init, so a failed layer is deleted here directly.
  if (!layer->initWithColor(color)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  if (!layer->initWithColor(color, width, height)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool LayerColor::initWithColor(const Color4B& color) {
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  return true;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  if (!initWithColor(color)) return false;
  // Set after the base init, so the given size is the one that stays.
  setContentSize(Size(width, height));
  return true;
}

void LayerColor::changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
void LayerColor::changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }

void LayerColor::draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) {
  Canvas* canvas = Canvas::of(renderer);
  if (!canvas || displayedOpacity == 0) return;
  const Color3B& c = getDisplayedColor();
  canvas->drawSolidRect(Rect(Vec2(), getContentSize()), world, Color4B(c, displayedOpacity));
}

}  // namespace engine
