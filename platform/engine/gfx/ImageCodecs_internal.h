#pragma once
// Seam in front of libpng and libjpeg. Only Image.cpp, the texture cache (a PNG's size
// before its pixels) and the renderer's PNG writer use it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::internal {

struct DecodedPixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows top to bottom, straight alpha
};

bool isPngSignature(const uint8_t* data, size_t length);
bool isJpegSignature(const uint8_t* data, size_t length);

// The largest picture a decoder accepts; checked before any pixel memory is taken.
struct SizeLimit {
  int maxSide;
  long long maxPixels;
  bool allows(unsigned long long w, unsigned long long h) const {
    return w > 0 && h > 0 && w <= static_cast<unsigned long long>(maxSide) &&
           h <= static_cast<unsigned long long>(maxSide) &&
           w * h <= static_cast<unsigned long long>(maxPixels);
  }
};

// On failure `error` says why.
// The size in a PNG's header (signature and header chunk checked), without its pixels.
bool readPngSize(const uint8_t* data, size_t length, const SizeLimit& limit, int& width, int& height,
                 std::string& error);
bool decodePng(const uint8_t* data, size_t length, const SizeLimit& limit, DecodedPixels& out,
               std::string& error);
bool decodeJpeg(const uint8_t* data, size_t length, const SizeLimit& limit, DecodedPixels& out,
                std::string& error);

// Writes RGBA8 rows (straight alpha) as a PNG file.
bool writePngFile(const std::string& path, const uint8_t* rgba, int width, int height,
                  std::string& error);

}  // namespace engine::internal
