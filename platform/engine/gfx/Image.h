#pragma once
// Decoded picture: RGBA8 pixels, rows top to bottom, straight (not premultiplied) alpha.
// Decoding never throws; a failed init leaves the image empty and says why in getError().
// Plain value type, usable from any thread (no engine state is touched).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
 public:
  enum class Format { kUnknown, kPng, kJpeg, kRaw };

  Image() = default;

  // Decodes PNG or JPEG bytes, chosen by their signature. False (with getError()) on
  // anything else, on truncated or corrupt data, and on pictures over kMaxSide pixels a side
  // or kMaxPixels in all (checked before any pixel memory is taken).
  bool initWithImageData(const uint8_t* data, size_t length);
  // Reads the whole file and decodes it. The path is used as given (resolve it first).
  bool initWithImageFile(const std::string& path);
  // Copies width * height * 4 bytes of RGBA8.
  bool initWithRawData(const uint8_t* rgba, int width, int height);

  // Writes the pixels as an RGBA PNG. False (with getError()) when empty or unwritable.
  bool saveToFile(const std::string& path) const;

  bool isValid() const { return width_ > 0 && height_ > 0; }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  Format getFormat() const { return format_; }
  const uint8_t* getData() const { return pixels_.data(); }
  uint8_t* getMutableData() { return pixels_.data(); }
  size_t getDataLen() const { return pixels_.size(); }
  // Moves the pixels out (no copy); the image is empty after.
  std::vector<uint8_t> takeData();
  const std::string& getError() const { return error_; }

  // Largest width or height, and largest width x height, accepted from outside bytes
  // (a few bytes of header must not make the decoder take gigabytes).
  static constexpr int kMaxSide = 16384;
  static constexpr long long kMaxPixels = 32LL * 1024 * 1024;

 private:
  void reset();
  bool fail(const std::string& why);

  int width_ = 0;
  int height_ = 0;
  Format format_ = Format::kUnknown;
  std::vector<uint8_t> pixels_;
  mutable std::string error_;  // also set by the const saveToFile
};

}  // namespace engine
