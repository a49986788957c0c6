#include "engine/gfx/Texture2D.h"

#include "engine/gfx/Image.h"

namespace engine {

std::shared_ptr<Texture2D> Texture2D::createWithImage(const Image& image) {
  if (!image.isValid()) return nullptr;
  return createWithRgba(image.getData(), image.getWidth(), image.getHeight());
}

std::shared_ptr<Texture2D> Texture2D::createWithRgba(const uint8_t* rgba, int width, int height) {
  if (rgba == nullptr || width <= 0 || height <= 0) return nullptr;
  std::shared_ptr<Texture2D> texture(new Texture2D());
  texture->width_ = width;
  texture->height_ = height;
  const size_t count = static_cast<size_t>(width) * height;
  texture->texels_.resize(count * 4);
  uint8_t* dst = texture->texels_.data();
  bool opaque = true;
  for (size_t i = 0; i < count; ++i, rgba += 4, dst += 4) {
    const unsigned a = rgba[3];
    opaque = opaque && a == 255;
    // (v * a + 127) / 255, rounded, keeps 255 * 255 exact.
    dst[0] = static_cast<uint8_t>((rgba[0] * a + 127) / 255);
    dst[1] = static_cast<uint8_t>((rgba[1] * a + 127) / 255);
    dst[2] = static_cast<uint8_t>((rgba[2] * a + 127) / 255);
    dst[3] = static_cast<uint8_t>(a);
  }
  texture->opaque_ = opaque;
  return texture;
}

Size Texture2D::getContentSize() const {
  return Size(static_cast<float>(width_), static_cast<float>(height_));
}

}  // namespace engine
