// SoftwareRenderer: solid shapes (colour layers, draw nodes, lines).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Blend_internal.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

void SoftwareRenderer::drawSolidRect(const Rect& local, const AffineTransform& world,
                                     const Color4B& color) {
  const Vec2 corners[4] = {Vec2(local.getMinX(), local.getMinY()), Vec2(local.getMaxX(), local.getMinY()),
                           Vec2(local.getMaxX(), local.getMaxY()), Vec2(local.getMinX(), local.getMaxY())};
  drawSolidPolygon(corners, 4, world, color);
}

namespace {

struct FloatBox {
  float x0, y0, x1, y1;
};

// The whole pixels around a polygon given in pixels.
FloatBox boxOf(const Vec2* p, size_t count) {
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (size_t i = 1; i < count; ++i) {
    minX = std::min(minX, p[i].x);
    maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y);
    maxY = std::max(maxY, p[i].y);
  }
  return {std::floor(minX), std::floor(minY), std::ceil(maxX), std::ceil(maxY)};
}

}  // namespace

void SoftwareRenderer::drawSolidPolygon(const Vec2* points, size_t count,
                                        const AffineTransform& world, const Color4B& color) {
  ++drawCalls_;
  if (points == nullptr || count < 3 || color.a == 0) return;
  const AffineTransform m = world.concat(view_);
  std::vector<Vec2> pixel(count);
  for (size_t i = 0; i < count; ++i) pixel[i] = m.apply(points[i]);
  addPolygon(pixel.data(), count, color);
}

void SoftwareRenderer::drawLine(const Vec2& from, const Vec2& to, float width,
                                const AffineTransform& world, const Color4B& color) {
  ++drawCalls_;
  if (color.a == 0) return;
  const AffineTransform m = world.concat(view_);
  const Vec2 a = m.apply(from);
  const Vec2 b = m.apply(to);
  const float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  const float half = std::max(0.5f, width * scale / 2.f);
  Vec2 dir = b - a;
  const float len = dir.length();
  dir = len > 0.f ? dir / len : Vec2(1.f, 0.f);
  const Vec2 n(-dir.y * half, dir.x * half);
  const Vec2 e = dir * half;  // square ends
  const Vec2 quad[4] = {a - e + n, b + e + n, b + e - n, a - e - n};
  addPolygon(quad, 4, color);
}

// Records a convex polygon in pixels (nothing when it has no area).
void SoftwareRenderer::addPolygon(const Vec2* p, size_t count, const Color4B& color) {
  double area = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const Vec2& q = p[i];
    const Vec2& r = p[(i + 1) % count];
    area += static_cast<double>(q.x) * r.y - static_cast<double>(r.x) * q.y;
  }
  if (area == 0.0) return;
  const FloatBox bounds = boxOf(p, count);
  Command command;
  command.kind = Command::Kind::kPolygon;
  command.clip = currentClip();
  const PixelRect& c = command.clip;
  // Clamped as floats first, so a shape far off the picture converts safely.
  auto within = [](float v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
  };
  command.box = PixelRect{within(bounds.x0, c.x0, c.x1), within(bounds.y0, c.y0, c.y1),
                          within(bounds.x1, c.x0, c.x1), within(bounds.y1, c.y0, c.y1)};
  command.color = color;
  command.pointCount = static_cast<uint32_t>(count);
  record(std::move(command), p);
}

// Covers the pixels whose centres lie inside a convex polygon given in pixel coordinates,
// inside `clip`, drawing those inside `limit` too. Each row's span is found within `clip`
// alone, so a limit changes which pixels are written, never their values.
void SoftwareRenderer::fillConvex(const Vec2* p, size_t count, const Color4B& color, const PixelRect& clip,
                                  const PixelRect& limit) {
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  double area = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const Vec2& q = p[i];
    const Vec2& r = p[(i + 1) % count];
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
    area += static_cast<double>(q.x) * r.y - static_cast<double>(r.x) * q.y;
  }
  if (area == 0.0) return;
  const float sign = area > 0 ? 1.f : -1.f;
  const int x0 = std::max(clip.x0, static_cast<int>(std::floor(minX)));
  const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(maxX)));
  const int y0 = std::max(clip.y0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(maxY)));
  const uint32_t ca = color.a;
  const uint32_t r = internal::div255(color.r * ca);
  const uint32_t g = internal::div255(color.g * ca);
  const uint32_t b = internal::div255(color.b * ca);
  for (int py = std::max(y0, limit.y0); py < std::min(y1, limit.y1); ++py) {
    const float cy = py + 0.5f;
    // The span of this row inside every edge (convex: one interval).
    float left = static_cast<float>(x0), right = static_cast<float>(x1);
    for (size_t i = 0; i < count && left < right; ++i) {
      const Vec2& q = p[i];
      const Vec2& s = p[(i + 1) % count];
      // inside when sign * cross(s - q, c - q) >= 0, linear in cx: A * cx + B >= 0
      const float A = -sign * (s.y - q.y);
      const float B = sign * ((s.x - q.x) * (cy - q.y) + (s.y - q.y) * q.x);
      if (A == 0.f) {
        if (B < 0.f) right = left;
      } else if (A > 0.f) {
        left = std::max(left, -B / A);
      } else {
        right = std::min(right, -B / A);
      }
    }
    // Centres cx = px + 0.5 in [left, right].
    const int from = std::max({x0, static_cast<int>(std::ceil(left - 0.5f)), limit.x0});
    const int to = std::min({x1 - 1, static_cast<int>(std::floor(right - 0.5f)), limit.x1 - 1});
    if (from > to) continue;
    internal::blendRowPremultiplied(&pixels_[(static_cast<size_t>(py) * width_ + from) * 4], to - from + 1, r, g,
                                    b, ca);
  }
}

}  // namespace engine
