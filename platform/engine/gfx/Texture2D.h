#pragma once
// A picture ready to draw: an Image's pixels kept premultiplied by alpha, plus its size.
// Shared by std::shared_ptr between the texture cache, sprite frames and sprites; immutable
// once made, so sharing is safe. Made and used on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

class Image;

class Texture2D {
 public:
  // nullptr when the image is empty.
  static std::shared_ptr<Texture2D> createWithImage(const Image& image);
  // From straight-alpha RGBA8 rows, top to bottom. nullptr when the size is not positive.
  static std::shared_ptr<Texture2D> createWithRgba(const uint8_t* rgba, int width, int height);

  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  // Size in points; one point is one pixel.
  Size getContentSize() const;

  // width * height RGBA8 texels, premultiplied alpha, rows top to bottom.
  const uint8_t* premultipliedData() const { return texels_.data(); }
  // True when every texel is fully opaque (lets the renderer skip blending).
  bool isOpaque() const { return opaque_; }

  // The name it was loaded under (file path or key); empty for made textures.
  const std::string& getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

 private:
  Texture2D() = default;

  int width_ = 0;
  int height_ = 0;
  bool opaque_ = true;
  std::vector<uint8_t> texels_;
  std::string path_;
};

}  // namespace engine
