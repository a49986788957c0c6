// Label: turning the laid-out text into a picture (glyph coverage, outline, colours).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/Font.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Texture2D.h"

namespace engine {
namespace {

// Coverage plane over the picture, rows top to bottom.
struct Plane {
  // Row y starts at index y * width, so value must hold width * height bytes. 0 means no coverage
  // and 255 full coverage.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> value;
};

// glyph.left shifts right from the pen and glyph.top rises from the baseline; rows run downwards
// here, so top is subtracted. With baselineY 20 and top 15 the first glyph row lands on plane row
// 5. Pixels outside the plane are skipped, which is how text gets cut at the picture's edges.
void stampGlyph(const GlyphBitmap& glyph, int penX, int baselineY, Plane& plane) {
  const int x0 = penX + glyph.left;
  const int y0 = baselineY - glyph.top;
  for (int gy = 0; gy < glyph.height; ++gy) {
    const int y = y0 + gy;
    if (y < 0 || y >= plane.height) continue;
    for (int gx = 0; gx < glyph.width; ++gx) {
      const int x = x0 + gx;
      if (x < 0 || x >= plane.width) continue;
      uint8_t& dst = plane.value[static_cast<size_t>(y) * plane.width + x];
      // Taking the maximum lets neighbouring glyph boxes overlap: empty pixels of a later glyph
      // don't erase an earlier one, and the byte can't overflow as a sum could.
      dst = std::max(dst, glyph.coverage[static_cast<size_t>(gy) * glyph.width + gx]);
    }
  }
}

// Max filter over a disc of `radius` pixels: the outline's coverage.
Plane dilate(const Plane& src, int radius) {
  // The copy supplies the size. Reads must keep coming from src, or pixels already grown would
  // grow again.
  Plane out = src;
  for (int y = 0; y < src.height; ++y) {
    for (int x = 0; x < src.width; ++x) {
      uint8_t best = 0;
      // 255 can't be beaten, so the search stops after the row that reaches it.
      for (int dy = -radius; dy <= radius && best < 255; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= src.height) continue;
        for (int dx = -radius; dx <= radius; ++dx) {
          const int xx = x + dx;
          // For radius 2 the offset (2, 0) gives 4 and counts, while (2, 1) gives 5 and falls
          // outside the disc.
          if (xx < 0 || xx >= src.width || dx * dx + dy * dy > radius * radius) continue;
          best = std::max(best, src.value[static_cast<size_t>(yy) * src.width + xx]);
        }
      }
      out.value[static_cast<size_t>(y) * src.width + x] = best;
    }
  }
  return out;
}

// Text colour over outline colour, straight alpha.
void compose(const Plane& text, const Plane* outline, const Color4B& textColor,
             const Color4B& outlineColor, std::vector<uint8_t>& rgba) {
  const size_t count = static_cast<size_t>(text.width) * text.height;
  // The zero fill is what leaves pixels skipped below fully transparent.
  rgba.assign(count * 4, 0);
  for (size_t i = 0; i < count; ++i) {
    const float ta = text.value[i] / 255.f * textColor.a / 255.f;
    const float oa = outline ? outline->value[i] / 255.f * outlineColor.a / 255.f : 0.f;
    // Text at half strength over a solid outline gives ta 0.5, oa 1 and a 1, so each colour weighs
    // 0.5.
    const float a = ta + oa * (1.f - ta);
    // Also keeps the divisions by a away from zero.
    if (a <= 0.f) continue;
    const float wo = oa * (1.f - ta) / a;
    const float wt = ta / a;
    uint8_t* px = &rgba[i * 4];
    px[0] = static_cast<uint8_t>(std::lround(textColor.r * wt + outlineColor.r * wo));
    px[1] = static_cast<uint8_t>(std::lround(textColor.g * wt + outlineColor.g * wo));
    px[2] = static_cast<uint8_t>(std::lround(textColor.b * wt + outlineColor.b * wo));
    px[3] = static_cast<uint8_t>(std::lround(a * 255.f));
  }
}

}  // namespace

void Label::renderPicture() {
  // The flag is cleared and the old picture dropped before the size check can return, so an empty
  // or oversized result leaves picture_ null.
  pictureDirty_ = false;
  ++pictureBuilds_;
  picture_.reset();
  const float size = layout_.fontSize;
  // The picture covers the box and the text block, plus room for overhangs and the outline;
  // CLAMP cuts it to the box. Layout space: y down from the box top.
  const float margin = std::ceil(size * 0.25f) + outlineSize_;
  // Starting from the box means the lines can only enlarge the area.
  float left = 0.f, right = layout_.boxWidth, top = 0.f, bottom = layout_.boxHeight;
  for (const LaidLine& line : layout_.lines) {
    left = std::min(left, line.x - margin);
    right = std::max(right, line.x + line.width + margin);
    top = std::min(top, line.baseline - font_->ascender(size) - margin);
    bottom = std::max(bottom, line.baseline - font_->descender(size) + margin);
  }
  if (overflow_ == Overflow::CLAMP && layout_.boxWidth > 0 && layout_.boxHeight > 0) {
    left = 0.f;
    top = 0.f;
    right = layout_.boxWidth;
    bottom = layout_.boxHeight;
  }
  // Whole-number origins keep the pixel grid aligned with layout units: a left of -3.4 becomes -4.
  left = std::floor(left);
  top = std::floor(top);
  Plane text;
  text.width = static_cast<int>(std::ceil(right - left));
  text.height = static_cast<int>(std::ceil(bottom - top));
  // At the 8192 limit the coverage plane alone takes 64 MiB, and the RGBA copy four times that.
  if (text.width <= 0 || text.height <= 0 || text.width > 8192 || text.height > 8192) return;
  text.value.assign(static_cast<size_t>(text.width) * text.height, 0);

  GlyphBitmap glyph;
  for (const LaidLine& line : layout_.lines) {
    // Rounded once per line, so the line's glyphs share one pixel baseline.
    const int baseline = static_cast<int>(std::lround(line.baseline - top));
    for (const LaidGlyph& g : line.glyphs) {
      if (g.codePoint == U' ' || !font_->renderGlyph(g.codePoint, size, glyph)) continue;
      stampGlyph(glyph, static_cast<int>(std::lround(line.x + g.x - left)), baseline, text);
    }
  }
  std::vector<uint8_t> rgba;
  if (outlineSize_ > 0) {
    const Plane outline = dilate(text, outlineSize_);
    compose(text, &outline, textColor_, outlineColor_, rgba);
  } else {
    compose(text, nullptr, textColor_, outlineColor_, rgba);
  }
  picture_ = Texture2D::createWithRgba(rgba.data(), text.width, text.height);
  // Converts the bottom edge to y-up, measured from the box bottom. With box height 40, top -5 and
  // picture height 50 the result is -5: the picture starts 5 below the box.
  pictureOrigin_ = Vec2(left, layout_.boxHeight - (top + text.height));
}

}  // namespace engine
