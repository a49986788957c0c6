#pragma once
// The drawing interface nodes use inside draw(). A Renderer that can draw pictures derives
// from Canvas (the software renderer does); a node's draw() asks Canvas::of(renderer) and
// draws nothing when the answer is null.
//
// Coordinates: every shape is given in its node's space (points, y up) together with the
// node's world transform (node space to design space, y up, origin bottom-left). The canvas
// maps design space to its pixels. Colours are straight RGBA; a shape's alpha is its opacity.
// Main thread only, between Renderer::beginFrame and endFrame.

#include <cstddef>

#include "engine/core/Renderer.h"
#include "engine/core/Types.h"

namespace engine {

class Texture2D;

// One textured rectangle.
struct TextureQuad {
  const Texture2D* texture = nullptr;  // borrowed for the call
  // The texels to draw, in texture pixels from the top-left. When `rotated`, they are stored
  // turned 90 degrees clockwise, so this rectangle is the picture's height wide and width high.
  Rect texelRect;
  bool rotated = false;
  bool flipX = false;  // mirror the picture left-right inside `local`
  bool flipY = false;  // mirror the picture top-bottom inside `local`
  Rect local;          // where the picture lands, in node space
  // Multiplies the texels: r, g, b tint; a is the opacity.
  Color4B color = Color4B(255, 255, 255, 255);
};

class Canvas : public Renderer {
 public:
  ~Canvas() override = default;

  // The canvas of a renderer, or nullptr when it cannot draw (a renderer used for counting).
  static Canvas* of(Renderer* renderer) { return dynamic_cast<Canvas*>(renderer); }

  virtual void drawTexture(const TextureQuad& quad, const AffineTransform& world) = 0;
  virtual void drawSolidRect(const Rect& local, const AffineTransform& world,
                             const Color4B& color) = 0;
  // A filled convex polygon (triangles included), points in order either way round.
  virtual void drawSolidPolygon(const Vec2* points, size_t count, const AffineTransform& world,
                                const Color4B& color) = 0;
  // A straight line `width` points wide (at least one pixel), square ends.
  virtual void drawLine(const Vec2& from, const Vec2& to, float width,
                        const AffineTransform& world, const Color4B& color) = 0;

  // Clipping stack: from push to the matching pop only pixels inside the rectangle (the
  // design-space bounding box of `local` under `world`) and inside every outer clip change.
  virtual void pushClipRect(const Rect& local, const AffineTransform& world) = 0;
  virtual void popClipRect() = 0;
};

}  // namespace engine
