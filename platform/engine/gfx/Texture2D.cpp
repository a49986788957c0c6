#include "engine/gfx/Texture2D.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/gfx/Image.h"

namespace engine {

namespace {
std::atomic<uint64_t> g_nextSerial{1};
}  // namespace

Texture2D::Texture2D() : serial_(g_nextSerial.fetch_add(1, std::memory_order_relaxed)) {}

std::shared_ptr<Texture2D> Texture2D::createWithImage(const Image& image) {
  if (!image.isValid()) return nullptr;
  return createWithRgba(image.getData(), image.getWidth(), image.getHeight());
}

std::shared_ptr<Texture2D> Texture2D::createWithRgba(const uint8_t* rgba, int width, int height) {
  if (rgba == nullptr || width <= 0 || height <= 0) return nullptr;
  std::shared_ptr<Texture2D> texture(new Texture2D());
  texture->width_ = width;
  texture->height_ = height;
  texture->takeStraightRgba(std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(width) * height * 4));
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::createDeferred(int width, int height, Decoder decoder) {
  if (width <= 0 || height <= 0 || !decoder) return nullptr;
  std::shared_ptr<Texture2D> texture(new Texture2D());
  texture->width_ = width;
  texture->height_ = height;
  texture->decoder_ = std::move(decoder);
  return texture;
}

void Texture2D::decode() const {
  Decoder decoder = std::move(decoder_);
  decoder_ = nullptr;
  std::vector<uint8_t> rgba;
  const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
  if (!decoder(rgba) || rgba.size() != bytes) {
    ENGINE_LOG_ERROR("Texture2D: the picture %s no longer decodes as it did; drawn transparent", path_.c_str());
    rgba.assign(bytes, 0);
  }
  takeStraightRgba(std::move(rgba));
}

void Texture2D::takeStraightRgba(std::vector<uint8_t>&& rgba) const {
  texels_ = std::move(rgba);
  const size_t count = texels_.size() / 4;
  uint8_t* p = texels_.data();
  bool opaque = true;
  for (size_t i = 0; i < count; ++i, p += 4) {
    const unsigned a = p[3];
    if (a == 255) continue;
    opaque = false;
    // (v * a + 127) / 255, rounded, keeps 255 * 255 exact.
    p[0] = static_cast<uint8_t>((p[0] * a + 127) / 255);
    p[1] = static_cast<uint8_t>((p[1] * a + 127) / 255);
    p[2] = static_cast<uint8_t>((p[2] * a + 127) / 255);
  }
  opaque_ = opaque;
}

bool Texture2D::isOpaqueIn(int x0, int y0, int x1, int y1) const {
  x0 = std::clamp(x0, 0, width_);
  x1 = std::clamp(x1, x0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, y0, height_);
  if (x0 == x1 || y0 == y1) return false;
  if (decoder_) decode();
  if (opaque_) return true;
  const std::array<int, 4> key{x0, y0, x1, y1};
  auto found = opaqueBlocks_.find(key);
  if (found != opaqueBlocks_.end()) return found->second;
  if (opaqueBlocks_.size() >= kMaxRememberedBlocks) opaqueBlocks_.clear();
  const bool opaque = scanOpaque(x0, y0, x1, y1);
  opaqueBlocks_.emplace(key, opaque);
  return opaque;
}

bool Texture2D::scanOpaque(int x0, int y0, int x1, int y1) const {
  ++opaqueScans_;
  for (int y = y0; y < y1; ++y) {
    const uint8_t* alpha = &texels_[(static_cast<size_t>(y) * width_ + x0) * 4 + 3];
    for (int x = x0; x < x1; ++x, alpha += 4) {
      if (*alpha != 255) return false;
    }
  }
  return true;
}

Size Texture2D::getContentSize() const {
  return Size(static_cast<float>(width_), static_cast<float>(height_));
}

}  // namespace engine
