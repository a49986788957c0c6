/*
 * Records shapes as a list of filled polygons and lines, then replays that list on the canvas each
 * time the node is drawn. The public draw calls reduce their shape to addPolygon or addLine, with
 * circles first turned into corner points. Colour and line width are stored with each shape, while
 * opacity and the world transform are applied at replay.
 */
#include "engine/ui/DrawNode.h"

#include <cmath>

#include "engine/gfx/Canvas.h"

namespace engine {
namespace {

Color4B toBytes(const Color4F& c, std::uint8_t opacity) {
  auto byte = [](float v) {
    // Clamping first keeps the byte cast in range for components outside 0 to 1.
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
  };
  Color4B out(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  // Alpha is scaled by the node's opacity in integers, rounding down. An alpha of 0.5 becomes 128,
  // and with opacity 128 that gives 128 * 128 / 255 = 64.
  out.a = static_cast<std::uint8_t>(out.a * opacity / 255);
  return out;
}

}  // namespace

DrawNode* DrawNode::create() {
  auto* node = new DrawNode();
  node->autorelease();
  return node;
}

void DrawNode::addPolygon(std::vector<Vec2> points, const Color4F& color) {
  // Fewer than three corners enclose no area, so the shape is silently dropped. Callers such as
  // drawSolidPoly rely on this check.
  if (points.size() < 3) return;
  Primitive p;
  p.kind = Primitive::Kind::Polygon;
  p.points = std::move(points);
  p.color = color;
  primitives_.push_back(std::move(p));
}

void DrawNode::addLine(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
  Primitive p;
  p.kind = Primitive::Kind::Line;
  p.points = {from, to};
  p.width = width;
  p.color = color;
  primitives_.push_back(std::move(p));
}

std::vector<Vec2> DrawNode::circlePoints(const Vec2& center, float radius, float angle,
                                         unsigned int segments) {
  // At least three points are always returned, so callers may use front() without a check.
  if (segments < 3) segments = 3;
  std::vector<Vec2> points;
  points.reserve(segments);
  // The points go once round without repeating the first. With 4 segments, radius 10 and angle 0
  // around the origin they are about (10,0), (0,10), (-10,0) and (0,-10).
  const float step = 2.0f * static_cast<float>(M_PI) / static_cast<float>(segments);
  for (unsigned int i = 0; i < segments; ++i) {
    float a = angle + step * static_cast<float>(i);
    points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
  }
  return points;
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  addPolygon(circlePoints(position, radius, 0.0f, 24), color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  // The current line width is copied into the shape, so a later setLineWidth affects only shapes
  // added after it.
  addLine(origin, destination, lineWidth_, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  // The radius is the distance from the centre line to the edge, hence half the width.
  addLine(from, to, radius * 2.0f, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
  drawPoly(corners, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  addPolygon({origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)}, color);
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
  if (!vertices || count < 3) return;
  // The fill is recorded before the border so that the border is drawn on top of it.
  if (fillColor.a > 0.0f) addPolygon(std::vector<Vec2>(vertices, vertices + count), fillColor);
  if (borderWidth > 0.0f) {
    // The modulo closes the outline: with 4 corners, the last line runs from corner 3 to corner 0.
    for (int i = 0; i < count; ++i) addLine(vertices[i], vertices[(i + 1) % count], borderWidth, borderColor);
  }
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color) {
  if (!vertices) return;
  addPolygon(std::vector<Vec2>(vertices, vertices + count), color);
}

void DrawNode::drawPoly(const Vec2* vertices, unsigned int count, bool closePolygon, const Color4F& color) {
  if (!vertices || count < 2) return;
  // Writing i + 1 < count avoids subtracting from an unsigned count.
  for (unsigned int i = 0; i + 1 < count; ++i) addLine(vertices[i], vertices[i + 1], lineWidth_, color);
  // With two points the closing line would only cover the first one again, which would show twice
  // as dense in a translucent colour.
  if (closePolygon && count > 2) addLine(vertices[count - 1], vertices[0], lineWidth_, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
  auto points = circlePoints(center, radius, angle, segments);
  drawPoly(points.data(), static_cast<unsigned int>(points.size()), true, color);
  // The first point lies at the given angle, so the radius line shows how far the circle is
  // turned.
  if (drawLineToCenter) addLine(points.front(), center, lineWidth_, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
  addPolygon(circlePoints(center, radius, angle, segments), color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
  addPolygon({p1, p2, p3}, color);
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) {
  Canvas* canvas = Canvas::of(renderer);
  if (!canvas) return;
  for (const auto& p : primitives_) {
    Color4B color = toBytes(p.color, displayedOpacity);
    // Shapes that are fully transparent after opacity is applied never reach the canvas.
    if (color.a == 0) continue;
    if (p.kind == Primitive::Kind::Line) {
      canvas->drawLine(p.points[0], p.points[1], p.width, world, color);
    } else {
      canvas->drawSolidPolygon(p.points.data(), p.points.size(), world, color);
    }
  }
}

}  // namespace engine
