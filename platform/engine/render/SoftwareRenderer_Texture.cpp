// SoftwareRenderer: textured quads (sprites, nine-slice pieces, label pictures).
#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <cstring>

#include "engine/gfx/Texture2D.h"
#include "engine/render/Blend_internal.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {
namespace {

// Linear map from pixel centres to picture coordinates (u, v), both 0..1 over the quad,
// u from the picture's left, v from its top.
struct UvMap {
  float u0, du_dx, du_dy;
  float v0, dv_dx, dv_dy;
};

bool makeUvMap(const Rect& local, bool flipX, bool flipY, const AffineTransform& toPixels, UvMap& m) {
  const AffineTransform inv = toPixels.invert();
  const float det = toPixels.a * toPixels.d - toPixels.b * toPixels.c;
  if (std::fabs(det) < 1e-12f || local.size.width <= 0 || local.size.height <= 0) return false;
  // local x = inv.a*px + inv.c*py + inv.tx ; u = (x - x0) / w
  const float w = local.size.width;
  const float h = local.size.height;
  m.du_dx = inv.a / w;
  m.du_dy = inv.c / w;
  m.u0 = (inv.tx - local.origin.x) / w;
  // v = (y1 - y) / h, y up in node space
  m.dv_dx = -inv.b / h;
  m.dv_dy = -inv.d / h;
  m.v0 = (local.getMaxY() - inv.ty) / h;
  if (flipX) {
    m.du_dx = -m.du_dx;
    m.du_dy = -m.du_dy;
    m.u0 = 1.f - m.u0;
  }
  if (flipY) {
    m.dv_dx = -m.dv_dx;
    m.dv_dy = -m.dv_dy;
    m.v0 = 1.f - m.v0;
  }
  return true;
}

// Narrows [from, to) to the pixels whose centre c = px + 0.5 has 0 <= value0 + slope * c < 1.
// False when none is left.
bool clipSpan(float value0, float slope, int& from, int& to) {
  if (slope == 0.f) return value0 >= 0.f && value0 < 1.f && from < to;
  float lo = (0.f - value0) / slope;
  float hi = (1.f - value0) / slope;
  if (slope < 0.f) std::swap(lo, hi);
  // c >= lo and c < hi (the edge order flips with the slope; half a pixel of rounding is
  // absorbed by the texel clamp).
  const float first = std::ceil(lo - 0.5f);
  const float last = std::ceil(hi - 0.5f);
  if (first > static_cast<float>(from)) from = first >= static_cast<float>(to) ? to : static_cast<int>(first);
  if (last < static_cast<float>(to)) to = last <= static_cast<float>(from) ? from : static_cast<int>(last);
  return from < to;
}

// The texels a quad may read: its texel rectangle clamped into the texture, so a bad frame
// rectangle never reads outside. False when nothing is left.
struct TexelBlock {
  float x, y, w, h;
  int minX, maxX, minY, maxY;
};

bool clampTexelBlock(const Texture2D& tex, const Rect& r, TexelBlock& b) {
  const float texW = static_cast<float>(tex.getPixelsWide());
  const float texH = static_cast<float>(tex.getPixelsHigh());
  b.x = std::clamp(r.origin.x, 0.f, texW);
  b.y = std::clamp(r.origin.y, 0.f, texH);
  b.w = std::min(r.size.width, texW - b.x);
  b.h = std::min(r.size.height, texH - b.y);
  if (!(b.w > 0 && b.h > 0)) return false;
  b.minX = static_cast<int>(b.x);
  b.maxX = std::max(b.minX, static_cast<int>(std::ceil(b.x + b.w)) - 1);
  b.minY = static_cast<int>(b.y);
  b.maxY = std::max(b.minY, static_cast<int>(std::ceil(b.y + b.h)) - 1);
  return true;
}

// Writes one row span of a quad: texel coordinates are linear in the pixel position, stepped
// in 16.16 fixed point. Stored turned clockwise, the picture's (u, v) is the block's (1 - v, u).
class SpanWriter {
 public:
  // `mayCopy`: an untinted, fully visible quad whose texel block is wholly opaque may copy
  // texels instead of blending them; "source over" of an opaque texel is the texel itself,
  // so both give the same pixels.
  SpanWriter(const Texture2D& tex, const TexelBlock& block, const UvMap& uv, bool rotated,
             const Color4B& color, bool mayCopy)
      : texels_(tex.premultipliedData()), texW_(tex.getPixelsWide()), b_(block), rotated_(rotated),
        ca_(color.a), plain_(color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255),
        copy_(plain_ && mayCopy && tex.isOpaqueIn(block.minX, block.minY, block.maxX + 1, block.maxY + 1)),
        mr_(internal::div255(color.r * ca_)), mg_(internal::div255(color.g * ca_)),
        mb_(internal::div255(color.b * ca_)) {
    stepX_ = static_cast<int64_t>(texX(uv.du_dx, uv.dv_dx) - texX(0, 0));
    stepY_ = static_cast<int64_t>(texY(uv.du_dx, uv.dv_dx) - texY(0, 0));
  }

  bool copies() const { return copy_; }

  // `count` pixels of a row from `skip` pixels after `from`; (u, v) is the picture position
  // at the centre of `from`. The texel position steps from `from` whatever is skipped, so
  // a pixel reads the same texel however much of its row is drawn.
  void write(uint8_t* dst, int count, double u, double v, int skip) const {
    int64_t tx = static_cast<int64_t>(texX(u, v)) + skip * stepX_;
    int64_t ty = static_cast<int64_t>(texY(u, v)) + skip * stepY_;
    if (stepY_ == 0 && copy_) {
      // Upright and opaque: one texel row, copied (the common case of untinted sprites). When
      // the span reads consecutive texels inside the block (one texel per pixel), in one piece:
      // the texel index floor((tx + i * step) / 2^16) - i is monotonic in i, so first and last
      // in step mean every pixel in between is too.
      const uint8_t* row = &texels_[static_cast<size_t>(std::clamp(static_cast<int>(ty >> 16), b_.minY, b_.maxY)) * texW_ * 4];
      const int64_t first = tx >> 16;
      const int64_t last = (tx + (count - 1) * stepX_) >> 16;
      if (last - first == count - 1 && first >= b_.minX && last <= b_.maxX) {
        std::memcpy(dst, &row[first * 4], static_cast<size_t>(count) * 4);
        return;
      }
      for (int i = 0; i < count; ++i, tx += stepX_, dst += 4) {
        std::memcpy(dst, &row[std::clamp(static_cast<int>(tx >> 16), b_.minX, b_.maxX) * 4], 4);
      }
      return;
    }
    if (stepY_ == 0 && plain_) {
      // Upright and untinted: one texel row; a span reading consecutive texels inside the
      // block is blended four pixels at a time.
      const uint8_t* row = &texels_[static_cast<size_t>(std::clamp(static_cast<int>(ty >> 16), b_.minY, b_.maxY)) * texW_ * 4];
      const int64_t first = tx >> 16;
      const int64_t last = (tx + (count - 1) * stepX_) >> 16;
      if (last - first == count - 1 && first >= b_.minX && last <= b_.maxX) {
        internal::blendRowTexels(dst, &row[first * 4], count);
        return;
      }
    }
    if (copy_) {
      writeEach<Mode::kCopy>(dst, count, tx, ty);
    } else if (plain_) {
      writeEach<Mode::kBlend>(dst, count, tx, ty);
    } else {
      writeEach<Mode::kTintAndBlend>(dst, count, tx, ty);
    }
  }

 private:
  enum class Mode { kCopy, kBlend, kTintAndBlend };

  // Any direction: each pixel reads its own texel (a loop per mode, so none tests the mode
  // per pixel).
  template <Mode mode>
  void writeEach(uint8_t* dst, int count, int64_t tx, int64_t ty) const {
    for (int i = 0; i < count; ++i, tx += stepX_, ty += stepY_, dst += 4) {
      const int ix = std::clamp(static_cast<int>(tx >> 16), b_.minX, b_.maxX);
      const int iy = std::clamp(static_cast<int>(ty >> 16), b_.minY, b_.maxY);
      const uint8_t* src = &texels_[(static_cast<size_t>(iy) * texW_ + ix) * 4];
      if constexpr (mode == Mode::kCopy) {
        std::memcpy(dst, src, 4);
      } else if constexpr (mode == Mode::kBlend) {
        internal::blendPremultiplied(dst, src[0], src[1], src[2], src[3]);
      } else {
        internal::blendPremultiplied(dst, internal::div255(src[0] * mr_), internal::div255(src[1] * mg_),
                                     internal::div255(src[2] * mb_), internal::div255(src[3] * ca_));
      }
    }
  }

  static constexpr double kOne = 65536.0;
  double texX(double u, double v) const { return (b_.x + (rotated_ ? 1.0 - v : u) * b_.w) * kOne; }
  double texY(double u, double v) const { return (b_.y + (rotated_ ? u : v) * b_.h) * kOne; }

  const uint8_t* texels_;
  int texW_;
  TexelBlock b_;
  bool rotated_;
  uint32_t ca_;
  bool plain_;
  bool copy_;
  uint32_t mr_, mg_, mb_;
  int64_t stepX_ = 0;
  int64_t stepY_ = 0;
};

}  // namespace

void SoftwareRenderer::drawTexture(const TextureQuad& quad, const AffineTransform& world) {
  ++drawCalls_;
  const Texture2D* tex = quad.texture;
  if (tex == nullptr || quad.color.a == 0) return;
  const AffineTransform m = world.concat(view_);
  UvMap uv;
  TexelBlock block;
  if (!makeUvMap(quad.local, quad.flipX, quad.flipY, m, uv) ||
      !clampTexelBlock(*tex, quad.texelRect, block)) {
    return;
  }
  const Rect box = m.apply(quad.local);
  Command command;
  command.kind = Command::Kind::kTexture;
  command.clip = currentClip();
  const PixelRect& c = command.clip;
  // Clamped as floats first, so a quad far off the picture converts safely.
  auto within = [](float v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
  };
  command.box = PixelRect{within(std::floor(box.getMinX()), c.x0, c.x1), within(std::floor(box.getMinY()), c.y0, c.y1),
                          within(std::ceil(box.getMaxX()), c.x0, c.x1), within(std::ceil(box.getMaxY()), c.y0, c.y1)};
  command.color = quad.color;
  command.texture = tex->shared_from_this();
  command.textureSerial = tex->getSerial();
  command.texelRect = quad.texelRect;
  command.local = quad.local;
  command.rotated = quad.rotated;
  command.flipX = quad.flipX;
  command.flipY = quad.flipY;
  command.toPixels = m;
  record(std::move(command), nullptr);
}

void SoftwareRenderer::tightenTextureBox(Command& command) {
  const Texture2D& tex = *command.texture;
  TexelBlock b;
  if (!clampTexelBlock(tex, command.texelRect, b)) return;
  const std::array<int, 4> v = tex.visibleBoundsIn(b.minX, b.minY, b.maxX + 1, b.maxY + 1);
  if (v[0] >= v[2] || v[1] >= v[3]) {
    command.reach = PixelRect{0, 0, 0, 0};  // wholly transparent: no pixel changes
    return;
  }
  if (v[0] <= b.minX && v[1] <= b.minY && v[2] >= b.maxX + 1 && v[3] >= b.maxY + 1) return;
  // The visible texels as a part of the picture's (u, v), u from its left and v from its top
  // (stored turned clockwise, the block's x runs along 1 - v and its y along u).
  auto part = [](float lo, float hi, float from, float size) {
    return std::pair<float, float>(std::clamp((lo - from) / size, 0.f, 1.f), std::clamp((hi - from) / size, 0.f, 1.f));
  };
  const auto alongX = part(static_cast<float>(v[0]), static_cast<float>(v[2]), b.x, b.w);
  const auto alongY = part(static_cast<float>(v[1]), static_cast<float>(v[3]), b.y, b.h);
  std::pair<float, float> u = command.rotated ? alongY : alongX;
  std::pair<float, float> t = command.rotated ? std::pair<float, float>(1.f - alongX.second, 1.f - alongX.first) : alongY;
  if (command.flipX) u = {1.f - u.second, 1.f - u.first};
  if (command.flipY) t = {1.f - t.second, 1.f - t.first};
  // Back to the quad's own space (x = left + u * w, y = top - v * h), then to pixels.
  const Rect& l = command.local;
  const float left = l.origin.x + u.first * l.size.width, right = l.origin.x + u.second * l.size.width;
  const float top = l.getMaxY() - t.first * l.size.height, bottom = l.getMaxY() - t.second * l.size.height;
  const Rect visible = command.toPixels.apply(Rect(left, bottom, right - left, top - bottom));
  // A pixel of margin for the texel stepping's rounding.
  auto within = [](float f, int lo, int hi) {
    return static_cast<int>(std::clamp(f, static_cast<float>(lo), static_cast<float>(hi)));
  };
  const PixelRect& o = command.box;
  command.reach = PixelRect{within(std::floor(visible.getMinX()) - 1, o.x0, o.x1), within(std::floor(visible.getMinY()) - 1, o.y0, o.y1),
                          within(std::ceil(visible.getMaxX()) + 1, o.x0, o.x1), within(std::ceil(visible.getMaxY()) + 1, o.y0, o.y1)};
}

// Draws a recorded quad: its spans are found within its own clip, then cut to `limit`.
void SoftwareRenderer::drawTextureCommand(const Command& command, const PixelRect& limit) {
  const Texture2D& tex = *command.texture;
  UvMap uv;
  TexelBlock block;
  if (!makeUvMap(command.local, command.flipX, command.flipY, command.toPixels, uv) ||
      !clampTexelBlock(tex, command.texelRect, block)) {
    return;
  }
  const PixelRect& b = command.box;
  const SpanWriter writer(tex, block, uv, command.rotated, command.color, opaqueCopy_);
  if (writer.copies()) ++copiedQuads_;
  for (int py = std::max(b.y0, limit.y0); py < std::min(b.y1, limit.y1); ++py) {
    const float cy = py + 0.5f;
    const float uRow = uv.u0 + uv.du_dy * cy;  // u at pixel centre x = 0
    const float vRow = uv.v0 + uv.dv_dy * cy;
    int from = b.x0, to = b.x1;
    if (!clipSpan(uRow, uv.du_dx, from, to) || !clipSpan(vRow, uv.dv_dx, from, to)) continue;
    const int first = std::max(from, limit.x0);
    const int last = std::min(to, limit.x1);
    if (first >= last) continue;
    const double cx = from + 0.5;
    writer.write(&pixels_[(static_cast<size_t>(py) * width_ + first) * 4], last - first, uRow + uv.du_dx * cx,
                 vRow + uv.dv_dx * cx, first - from);
  }
}

}  // namespace engine
