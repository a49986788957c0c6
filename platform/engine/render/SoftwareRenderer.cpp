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
  if (command.kind == Command::Kind::kPolygon) {
    command.firstPoint = static_cast<uint32_t>(points.size());
    points.insert(points.end(), pixelPoints, pixelPoints + command.pointCount);
  }
  list.push_back(std::move(command));
  if (atOnce_) {
    drawCommand(list.back(), points, PixelRect{0, 0, width_, height_});
    list.back().texture.reset();
  }
}

bool SoftwareRenderer::sameCommand(const Command& a, const std::vector<Vec2>& aPoints, const Command& b,
                                   const std::vector<Vec2>& bPoints) const {
  auto sameRect = [](const PixelRect& p, const PixelRect& q) {
    return p.x0 == q.x0 && p.y0 == q.y0 && p.x1 == q.x1 && p.y1 == q.y1;
  };
  if (a.kind != b.kind || !(a.color == b.color) || !sameRect(a.clip, b.clip) || !sameRect(a.box, b.box)) {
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

void SoftwareRenderer::settle() const {
  // Drawing what was recorded changes no observable state but the pixels the reader asks
  // for, so a const reader may start it.
  if (pending_) const_cast<SoftwareRenderer*>(this)->drawChanges();
}

void SoftwareRenderer::drawChanges() {
  pending_ = false;
  atOnce_ = true;
  decodeNewTextures();
  const PixelRect whole{0, 0, width_, height_};
  if (!valid_) {
    redraw(whole);
  } else {
    // The calls that differ lie between the common head and the common tail of the two
    // frames; their boxes, old and new, are what changed.
    const size_t common = std::min(drawn_.size(), commands_.size());
    size_t head = 0;
    while (head < common && sameCommand(drawn_[head], drawnPoints_, commands_[head], points_)) ++head;
    size_t tail = 0;
    while (tail < common - head && sameCommand(drawn_[drawn_.size() - 1 - tail], drawnPoints_,
                                               commands_[commands_.size() - 1 - tail], points_)) {
      ++tail;
    }
    // Changed areas, merged where they overlap; past a few, one box around them all.
    constexpr size_t kMaxAreas = 8;
    std::vector<PixelRect> areas;
    auto add = [&areas](PixelRect r) {
      for (size_t i = 0; i < areas.size();) {
        const PixelRect& o = areas[i];
        if (r.x0 <= o.x1 && o.x0 <= r.x1 && r.y0 <= o.y1 && o.y0 <= r.y1) {
          r = PixelRect{std::min(r.x0, o.x0), std::min(r.y0, o.y0), std::max(r.x1, o.x1), std::max(r.y1, o.y1)};
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
          i = 0;
        } else {
          ++i;
        }
      }
      areas.push_back(r);
      if (areas.size() > kMaxAreas) {
        PixelRect all = areas[0];
        for (const PixelRect& o : areas) {
          all = PixelRect{std::min(all.x0, o.x0), std::min(all.y0, o.y0), std::max(all.x1, o.x1),
                          std::max(all.y1, o.y1)};
        }
        areas.assign(1, all);
      }
    };
    for (size_t i = head; i + tail < drawn_.size(); ++i) add(drawn_[i].box);
    for (size_t i = head; i + tail < commands_.size(); ++i) add(commands_[i].box);
    for (const PixelRect& area : areas) redraw(area);
  }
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
    const PixelRect& b = command.box;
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
