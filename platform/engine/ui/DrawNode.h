#pragma once

// A node that draws shapes: dots, lines, segments, rectangles, polygons,
// circles and triangles, filled or outlined. Shapes accumulate until clear();
// they are drawn in the order given, in the node's own space. Filled
// polygons must be convex (the canvas fills convex shapes); outlines may be
// any shape.
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  // One recorded shape: a filled convex polygon or a line, in node space.
  struct Primitive {
    enum class Kind { Polygon, Line };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon corners, or the two ends of a line
    float width = 1.0f;        // line width
    Color4F color;
  };

  static DrawNode* create();
  std::string getDescription() const override { return "DrawNode"; }

  void drawDot(const Vec2& position, float radius, const Color4F& color);
  void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  // Outline of the axis-aligned rectangle between two corners.
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  // A polygon filled with `fillColor` (skipped when fully transparent) and an
  // outline `borderWidth` wide (none when 0).
  void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                   const Color4F& borderColor);
  void drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color);
  void drawPoly(const Vec2* vertices, unsigned int count, bool closePolygon, const Color4F& color);
  // `angle` in radians turns the first segment; drawLineToCenter adds a radius line.
  void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                  bool drawLineToCenter, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                       const Color4F& color);
  void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
  void setLineWidth(float width) { lineWidth_ = width; }
  float getLineWidth() const { return lineWidth_; }
  void clear() { primitives_.clear(); }

  const std::vector<Primitive>& getPrimitives() const { return primitives_; }

  void draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) override;

 protected:
  DrawNode() = default;

 private:
  void addPolygon(std::vector<Vec2> points, const Color4F& color);
  void addLine(const Vec2& from, const Vec2& to, float width, const Color4F& color);
  static std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle,
                                        unsigned int segments);

  std::vector<Primitive> primitives_;
  float lineWidth_ = 1.0f;
};

}  // namespace engine
