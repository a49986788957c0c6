#pragma once

// A layer filled with a linear gradient from a start to an end colour, each
// with its own opacity. Main thread only.

#include <cstdint>

#include "engine/ui/LayerColor.h"

namespace engine {

class LayerGradient : public LayerColor {
 public:
  static LayerGradient* create();
  // `vector` points from the start colour to the end colour; (0, -1) by
  // default (start at the top).
  static LayerGradient* create(const Color4B& start, const Color4B& end);
  static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& vector);
  std::string getDescription() const override { return "LayerGradient"; }

  void setStartColor(const Color3B& color) { start_ = Color4B(color, start_.a); }
  Color3B getStartColor() const { return Color3B(start_.r, start_.g, start_.b); }
  void setEndColor(const Color3B& color) { end_ = Color4B(color, end_.a); }
  Color3B getEndColor() const { return Color3B(end_.r, end_.g, end_.b); }
  void setStartOpacity(std::uint8_t opacity) { start_.a = opacity; }
  std::uint8_t getStartOpacity() const { return start_.a; }
  void setEndOpacity(std::uint8_t opacity) { end_.a = opacity; }
  std::uint8_t getEndOpacity() const { return end_.a; }
  void setVector(const Vec2& vector) { vector_ = vector; }
  const Vec2& getVector() const { return vector_; }

  void draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) override;

 protected:
  LayerGradient() = default;

 private:
  Color4B start_{0, 0, 0, 255};
  Color4B end_{0, 0, 0, 255};
  Vec2 vector_{0.0f, -1.0f};
};

}  // namespace engine
