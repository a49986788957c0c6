#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/render/Blend_internal.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int pixelsWide, int pixelsHigh)
    : width_(std::max(1, pixelsWide)), height_(std::max(1, pixelsHigh)) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  view_ = viewTransformFor(Vec2::ZERO, 1.f, 1.f, height_);
  clear();
}

AffineTransform SoftwareRenderer::viewTransformFor(const Vec2& visibleOrigin, float scaleX,
                                                   float scaleY, int pixelsHigh) {
  return AffineTransform(scaleX, 0, 0, -scaleY, -visibleOrigin.x * scaleX,
                         static_cast<float>(pixelsHigh) + visibleOrigin.y * scaleY);
}

void SoftwareRenderer::beginFrame(const Size& frameSize) {
  const int w = static_cast<int>(std::lround(frameSize.width));
  const int h = static_cast<int>(std::lround(frameSize.height));
  if (w > 0 && h > 0 && (w != width_ || h != height_)) {
    if (!followDirector_) view_.ty += static_cast<float>(h - height_);  // keep the bottom edge
    width_ = w;
    height_ = h;
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  }
  if (!clips_.empty()) {
    ENGINE_LOG_ERROR("SoftwareRenderer: %zu clip rectangles were never popped", clips_.size());
    clips_.clear();
  }
  if (followDirector_) view_ = Director::getInstance()->getWorldToFrameTransform();
  drawCalls_ = 0;
  copiedQuads_ = 0;
  ++frames_;
  clear();
}

void SoftwareRenderer::endFrame() {
  if (!clips_.empty()) {
    ENGINE_LOG_ERROR("SoftwareRenderer: frame ended with %zu clip rectangles pushed", clips_.size());
    clips_.clear();
  }
}

void SoftwareRenderer::clear() {
  const uint32_t a = clearColor_.a;
  const uint8_t px[4] = {static_cast<uint8_t>(internal::div255(clearColor_.r * a)),
                         static_cast<uint8_t>(internal::div255(clearColor_.g * a)),
                         static_cast<uint8_t>(internal::div255(clearColor_.b * a)),
                         static_cast<uint8_t>(a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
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
