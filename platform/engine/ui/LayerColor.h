#pragma once

// A layer filled with a colour; the colour's alpha is its opacity. Its
// content size is the visible size unless given. Main thread only.

#include <cstdint>

#include "engine/core/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  std::string getDescription() const override { return "LayerColor"; }

  void changeWidth(float width);
  void changeHeight(float height);
  void changeWidthAndHeight(float width, float height);

  void draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) override;

 protected:
  LayerColor() = default;
  bool initWithColor(const Color4B& color, float width, float height);
  bool initWithColor(const Color4B& color);
};

}  // namespace engine
