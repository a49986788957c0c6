#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"
#include "engine/render/Blend_internal.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int pixelsWide, int pixelsHigh)
    : width_(std::max(1, pixelsWide)), height_(std::max(1, pixelsHigh)) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  view_ = viewTransformFor(Vec2::ZERO, 1.f, 1.f, height_);
  clear();
  atOnce_ = true;  // calls made before the first frame draw at once
}

AffineTransform SoftwareRenderer::viewTransformFor(const Vec2& visibleOrigin, float scaleX,
                                                   float scaleY, int pixelsHigh) {
  return AffineTransform(scaleX, 0, 0, -scaleY, -visibleOrigin.x * scaleX,
                         static_cast<float>(pixelsHigh) + visibleOrigin.y * scaleY);
}

void SoftwareRenderer::beginFrame(const Size& frameSize) {
  settle();  // a frame nobody ended still leaves its picture
  const int w = static_cast<int>(std::lround(frameSize.width));
  const int h = static_cast<int>(std::lround(frameSize.height));
  if (w > 0 && h > 0 && (w != width_ || h != height_)) {
    if (!followDirector_) view_.ty += static_cast<float>(h - height_);  // keep the bottom edge
    width_ = w;
    height_ = h;
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    valid_ = false;
  }
  if (!clips_.empty()) {
    ENGINE_LOG_ERROR("SoftwareRenderer: %zu clip rectangles were never popped", clips_.size());
    clips_.clear();
  }
  if (followDirector_) view_ = Director::getInstance()->getWorldToFrameTransform();
  drawCalls_ = 0;
  copiedQuads_ = 0;
  redrawnPixels_ = 0;
  ++frames_;
  commands_.clear();
  points_.clear();
  atOnce_ = false;
  pending_ = true;
}

void SoftwareRenderer::endFrame() {
  if (!clips_.empty()) {
    ENGINE_LOG_ERROR("SoftwareRenderer: frame ended with %zu clip rectangles pushed", clips_.size());
    clips_.clear();
  }
  settle();
}

void SoftwareRenderer::clear() {
  settle();
  fillArea(PixelRect{0, 0, width_, height_});
  changed_.assign(1, PixelRect{0, 0, width_, height_});
  valid_ = false;
}

void SoftwareRenderer::fillArea(const PixelRect& area) {
  const uint32_t a = clearColor_.a;
  const uint8_t px[4] = {static_cast<uint8_t>(internal::div255(clearColor_.r * a)),
                         static_cast<uint8_t>(internal::div255(clearColor_.g * a)),
                         static_cast<uint8_t>(internal::div255(clearColor_.b * a)),
                         static_cast<uint8_t>(a)};
  uint32_t packed;
  std::memcpy(&packed, px, 4);
  for (int y = area.y0; y < area.y1; ++y) {
    uint8_t* row = &pixels_[(static_cast<size_t>(y) * width_ + area.x0) * 4];
    for (int x = area.x0; x < area.x1; ++x, row += 4) std::memcpy(row, &packed, 4);
  }
}

// ---- retained frames ----------------------------------------------------------

void SoftwareRenderer::record(Command&& command, const Vec2* pixelPoints) {
  if (command.box.x0 >= command.box.x1 || command.box.y0 >= command.box.y1) return;  // touches nothing
  std::vector<Command>& list = atOnce_ ? drawn_ : commands_;
  std::vector<Vec2>& points = atOnce_ ? drawnPoints_ : points_;
  command.hash = hashOf(command, pixelPoints);
  command.reach = command.box;
  if (command.kind == Command::Kind::kPolygon) {
    command.firstPoint = static_cast<uint32_t>(points.size());
    points.insert(points.end(), pixelPoints, pixelPoints + command.pointCount);
  }
  list.push_back(std::move(command));
  if (atOnce_) {
    drawCommand(list.back(), points, PixelRect{0, 0, width_, height_});
    list.back().texture.reset();
    addChangedArea(list.back().reach);
  }
}

namespace {

// A multiply-and-fold hash over 64-bit words; floats by their bits, both zeros alike (they
// compare equal).
struct Hasher {
  uint64_t h = 0x243F6A8885A308D3ull;
  void word(uint64_t v) {
    h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  void number(float f) {
    uint32_t bits = 0;
    if (f != 0.f) std::memcpy(&bits, &f, 4);
    word(bits);
  }
};

}  // namespace

uint64_t SoftwareRenderer::hashOf(const Command& c, const Vec2* pixelPoints) {
  Hasher h;
  h.word(static_cast<uint64_t>(c.kind) | static_cast<uint64_t>(c.color.r) << 8 |
         static_cast<uint64_t>(c.color.g) << 16 | static_cast<uint64_t>(c.color.b) << 24 |
         static_cast<uint64_t>(c.color.a) << 32);
  for (const PixelRect& r : {c.clip, c.box}) {
    h.word(static_cast<uint32_t>(r.x0) | static_cast<uint64_t>(static_cast<uint32_t>(r.y0)) << 32);
    h.word(static_cast<uint32_t>(r.x1) | static_cast<uint64_t>(static_cast<uint32_t>(r.y1)) << 32);
  }
  if (c.kind == Command::Kind::kTexture) {
    h.word(c.textureSerial);
    for (float f : {c.texelRect.origin.x, c.texelRect.origin.y, c.texelRect.size.width, c.texelRect.size.height,
                    c.local.origin.x, c.local.origin.y, c.local.size.width, c.local.size.height, c.toPixels.a,
                    c.toPixels.b, c.toPixels.c, c.toPixels.d, c.toPixels.tx, c.toPixels.ty}) {
      h.number(f);
    }
    h.word(static_cast<uint64_t>(c.rotated) | static_cast<uint64_t>(c.flipX) << 1 |
           static_cast<uint64_t>(c.flipY) << 2);
  } else {
    h.word(c.pointCount);
    for (uint32_t i = 0; i < c.pointCount; ++i) {
      h.number(pixelPoints[i].x);
      h.number(pixelPoints[i].y);
    }
  }
  return h.h;
}

bool SoftwareRenderer::sameCommand(const Command& a, const std::vector<Vec2>& aPoints, const Command& b,
                                   const std::vector<Vec2>& bPoints) const {
  auto sameRect = [](const PixelRect& p, const PixelRect& q) {
    return p.x0 == q.x0 && p.y0 == q.y0 && p.x1 == q.x1 && p.y1 == q.y1;
  };
  if (a.hash != b.hash || a.kind != b.kind || !(a.color == b.color) || !sameRect(a.clip, b.clip) ||
      !sameRect(a.box, b.box)) {
    return false;
  }
  if (a.kind == Command::Kind::kTexture) {
    return a.textureSerial == b.textureSerial && a.texelRect.equals(b.texelRect) && a.local.equals(b.local) &&
           a.rotated == b.rotated && a.flipX == b.flipX && a.flipY == b.flipY && a.toPixels == b.toPixels;
  }
  if (a.pointCount != b.pointCount) return false;
  for (uint32_t i = 0; i < a.pointCount; ++i) {
    if (!(aPoints[a.firstPoint + i] == bPoints[b.firstPoint + i])) return false;
  }
  return true;
}

bool SoftwareRenderer::sameCall(size_t drawnIndex, size_t newIndex) const {
  return sameCommand(drawn_[drawnIndex], drawnPoints_, commands_[newIndex], points_);
}

void SoftwareRenderer::settle() const {
  // Drawing what was recorded changes no observable state but the pixels the reader asks
  // for, so a const reader may start it.
  if (pending_) const_cast<SoftwareRenderer*>(this)->drawChanges();
}

// Adds `area` to the changed areas, which stay apart (no pixel is drawn twice): an area
// that overlaps or touches another is merged with it when their bounding box wastes little,
// else cut around it. Past a few dozen areas, areas that meet merge and a new one joins the
// one it grows least.
void SoftwareRenderer::addChangedArea(PixelRect r, int depth) {
  r = PixelRect{std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width_), std::min(r.y1, height_)};
  if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
  constexpr size_t kMaxAreas = 48;
  auto unite = [](const PixelRect& p, const PixelRect& q) {
    return PixelRect{std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
  };
  auto size = [](const PixelRect& p) {
    return p.x0 < p.x1 && p.y0 < p.y1 ? static_cast<long long>(p.x1 - p.x0) * (p.y1 - p.y0) : 0LL;
  };
  for (;;) {
    bool merged = false;
    for (size_t i = 0; i < changed_.size(); ++i) {
      const PixelRect o = changed_[i];
      if (!(r.x0 <= o.x1 && o.x0 <= r.x1 && r.y0 <= o.y1 && o.y0 <= r.y1)) continue;  // apart
      const PixelRect both = unite(r, o);
      const PixelRect common{std::max(r.x0, o.x0), std::max(r.y0, o.y0), std::min(r.x1, o.x1), std::min(r.y1, o.y1)};
      const long long covered = size(r) + size(o) - size(common);
      // Among many areas (or cut deep), any two that meet merge, so their number only falls
      // and the adding ends.
      if (changed_.size() >= kMaxAreas || depth >= 6) crowded_ = true;
      if (crowded_ || (size(both) - covered) * 8 <= size(both)) {
        r = both;  // the box around both adds at most an eighth
        changed_[i] = changed_.back();
        changed_.pop_back();
        merged = true;
        break;
      }
      if (size(common) == 0) continue;  // touching only: both stay
      // Overlapping: what of `r` lies outside `o`, in up to four pieces.
      const PixelRect pieces[4] = {{r.x0, r.y0, r.x1, o.y0},
                                   {r.x0, o.y1, r.x1, r.y1},
                                   {r.x0, common.y0, o.x0, common.y1},
                                   {o.x1, common.y0, r.x1, common.y1}};
      for (const PixelRect& piece : pieces) {
        if (size(piece) > 0) addChangedArea(piece, depth + 1);
      }
      return;
    }
    if (merged) continue;
    if (changed_.size() < kMaxAreas) break;
    crowded_ = true;
    size_t best = 0;
    long long bestGrowth = -1;
    for (size_t i = 0; i < changed_.size(); ++i) {
      const long long growth = size(unite(r, changed_[i])) - size(changed_[i]) - size(r);
      if (bestGrowth < 0 || growth < bestGrowth) {
        bestGrowth = growth;
        best = i;
      }
    }
    r = unite(r, changed_[best]);
    changed_[best] = changed_.back();
    changed_.pop_back();
  }
  changed_.push_back(r);
}

// Aligns the calls [head, drawnEnd) of the last frame with [head, newEnd) of this one by
// the fewest calls left without a partner (Myers' difference), and adds the boxes of those
// calls: a call the frames share in order leaves its pixels as they were, unless an unshared
// call reaches them, and those are drawn again. False when the frames differ in more calls
// than an alignment is worth (the caller then takes every call between as changed).
bool SoftwareRenderer::alignCalls(size_t head, size_t drawnEnd, size_t newEnd) {
  const int n = static_cast<int>(drawnEnd - head);
  const int m = static_cast<int>(newEnd - head);
  const int maxEdits = std::min(n + m, 128);
  // trace holds, for each number of edits d, the furthest old index reached on each
  // diagonal k = x - y, k in [-d, d].
  alignTrace_.clear();
  std::vector<int> v(2 * static_cast<size_t>(maxEdits) + 3, 0);
  const int offset = maxEdits + 1;
  int found = -1;
  for (int d = 0; d <= maxEdits && found < 0; ++d) {
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                              : v[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && sameCall(head + x, head + y)) {
        ++x;
        ++y;
      }
      v[offset + k] = x;
      if (x >= n && y >= m) found = d;
    }
    alignTrace_.insert(alignTrace_.end(), v.begin() + (offset - d), v.begin() + (offset + d + 1));
  }
  if (found < 0) return false;
  // Back from the end: each step of d came from diagonal k + 1 (a call only this frame has)
  // or k - 1 (a call only the last frame had).
  auto at = [this](int d, int k) { return alignTrace_[static_cast<size_t>(d) * d + (k + d)]; };
  int x = n, y = m;
  for (int d = found; d > 0; --d) {
    const int k = x - y;
    const bool fromAbove = k == -d || (k != d && at(d - 1, k - 1) < at(d - 1, k + 1));
    const int prevK = fromAbove ? k + 1 : k - 1;
    const int prevX = at(d - 1, prevK);
    const int prevY = prevX - prevK;
    if (fromAbove) {
      newUnmatched_[head + static_cast<size_t>(prevY)] = 1;
    } else {
      drawnUnmatched_[head + static_cast<size_t>(prevX)] = 1;
    }
    x = prevX;
    y = prevY;
  }
  return true;
}

void SoftwareRenderer::findChanges() {
  // The common head and tail first (most frames change a few calls in place).
  const size_t common = std::min(drawn_.size(), commands_.size());
  size_t head = 0;
  while (head < common && sameCall(head, head)) ++head;
  size_t tail = 0;
  while (tail < common - head && sameCall(drawn_.size() - 1 - tail, commands_.size() - 1 - tail)) ++tail;
  const size_t drawnEnd = drawn_.size() - tail;
  const size_t newEnd = commands_.size() - tail;
  drawnUnmatched_.assign(drawn_.size(), 0);
  newUnmatched_.assign(commands_.size(), 0);
  if (!alignCalls(head, drawnEnd, newEnd)) {
    std::fill(drawnUnmatched_.begin() + static_cast<std::ptrdiff_t>(head),
              drawnUnmatched_.begin() + static_cast<std::ptrdiff_t>(drawnEnd), 1);
    std::fill(newUnmatched_.begin() + static_cast<std::ptrdiff_t>(head),
              newUnmatched_.begin() + static_cast<std::ptrdiff_t>(newEnd), 1);
  }
  // A call shared with the last frame reaches what its partner reached; the others are
  // narrowed now, and their reach, old and new, is what changed.
  for (size_t i = 0, j = 0; i < drawn_.size() || j < commands_.size();) {
    if (i < drawn_.size() && drawnUnmatched_[i]) {
      addChangedArea(drawn_[i++].reach);
    } else if (j < commands_.size() && newUnmatched_[j]) {
      if (commands_[j].kind == Command::Kind::kTexture) tightenTextureBox(commands_[j]);
      addChangedArea(commands_[j++].reach);
    } else {
      if (i < drawn_.size() && j < commands_.size()) commands_[j].reach = drawn_[i].reach;
      ++i;
      ++j;
    }
  }
}

void SoftwareRenderer::drawChanges() {
  pending_ = false;
  atOnce_ = true;
  decodeNewTextures();
  changed_.clear();
  crowded_ = false;
  if (!valid_) {
    for (Command& command : commands_) {
      if (command.kind == Command::Kind::kTexture) tightenTextureBox(command);
    }
    changed_.push_back(PixelRect{0, 0, width_, height_});
  } else {
    findChanges();
  }
  for (const PixelRect& area : changed_) redraw(area);
  for (Command& command : commands_) command.texture.reset();
  drawn_.swap(commands_);
  drawnPoints_.swap(points_);
  commands_.clear();
  points_.clear();
  valid_ = true;
}

// The frame's pictures still waiting for their first use (a screen's sheets, the first
// time it shows) are decoded side by side before any is drawn, so the frame waits for the
// longest of them rather than for each in turn.
void SoftwareRenderer::decodeNewTextures() {
  std::vector<const Texture2D*> waiting;
  for (const Command& command : commands_) {
    if (command.texture && !command.texture->isDecoded()) waiting.push_back(command.texture.get());
  }
  if (!waiting.empty()) Texture2D::decodeTogether(waiting);
}

// Clears `area` and draws every call of the frame that reaches it, limited to it.
void SoftwareRenderer::redraw(const PixelRect& area) {
  const PixelRect a{std::max(area.x0, 0), std::max(area.y0, 0), std::min(area.x1, width_), std::min(area.y1, height_)};
  if (a.x0 >= a.x1 || a.y0 >= a.y1) return;
  fillArea(a);
  redrawnPixels_ += static_cast<size_t>(a.x1 - a.x0) * static_cast<size_t>(a.y1 - a.y0);
  for (const Command& command : commands_) {
    const PixelRect& b = command.reach;
    if (b.x0 < a.x1 && a.x0 < b.x1 && b.y0 < a.y1 && a.y0 < b.y1) drawCommand(command, points_, a);
  }
}

void SoftwareRenderer::drawCommand(const Command& command, const std::vector<Vec2>& points,
                                   const PixelRect& limit) {
  if (command.kind == Command::Kind::kTexture) {
    drawTextureCommand(command, limit);
  } else {
    fillConvex(&points[command.firstPoint], command.pointCount, command.color, command.clip, limit);
  }
}

SoftwareRenderer::PixelRect SoftwareRenderer::currentClip() const {
  return clips_.empty() ? PixelRect{0, 0, width_, height_} : clips_.back();
}

void SoftwareRenderer::pushClipRect(const Rect& local, const AffineTransform& world) {
  ++drawCalls_;
  const AffineTransform m = world.concat(view_);
  const Rect box = m.apply(local);
  const PixelRect outer = currentClip();
  PixelRect r{static_cast<int>(std::lround(box.getMinX())), static_cast<int>(std::lround(box.getMinY())),
              static_cast<int>(std::lround(box.getMaxX())), static_cast<int>(std::lround(box.getMaxY()))};
  r.x0 = std::clamp(r.x0, outer.x0, outer.x1);
  r.x1 = std::clamp(r.x1, r.x0, outer.x1);
  r.y0 = std::clamp(r.y0, outer.y0, outer.y1);
  r.y1 = std::clamp(r.y1, r.y0, outer.y1);
  clips_.push_back(r);
}

void SoftwareRenderer::popClipRect() {
  if (clips_.empty()) {
    ENGINE_LOG_ERROR("SoftwareRenderer::popClipRect without a matching push");
    return;
  }
  clips_.pop_back();
}

Color4B SoftwareRenderer::getPixel(int x, int y) const {
  settle();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  if (p[3] == 0) return Color4B(0, 0, 0, 0);
  if (p[3] == 255) return Color4B(p[0], p[1], p[2], 255);
  auto un = [&](uint8_t v) { return static_cast<uint8_t>(std::min(255, (v * 255 + p[3] / 2) / p[3])); };
  return Color4B(un(p[0]), un(p[1]), un(p[2]), p[3]);
}

Image SoftwareRenderer::toImage() const {
  std::vector<uint8_t> rgba(pixels_.size());
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color4B c = getPixel(x, y);
      uint8_t* d = &rgba[(static_cast<size_t>(y) * width_ + x) * 4];
      d[0] = c.r;
      d[1] = c.g;
      d[2] = c.b;
      d[3] = c.a;
    }
  }
  Image image;
  image.initWithRawData(rgba.data(), width_, height_);
  return image;
}

bool SoftwareRenderer::saveToPNG(const std::string& path) const {
  const Image image = toImage();
  if (!image.saveToFile(path)) {
    ENGINE_LOG_ERROR("SoftwareRenderer::saveToPNG: %s", image.getError().c_str());
    return false;
  }
  return true;
}

}  // namespace engine
