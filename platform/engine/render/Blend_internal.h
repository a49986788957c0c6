#pragma once
// Pixel arithmetic shared by the software renderer's files.

#include <cstdint>

namespace engine::internal {

// x / 255 rounded, exact for x in [0, 255 * 255].
inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// "Source over" of one premultiplied pixel onto another.
inline void blendPremultiplied(uint8_t* dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0) return;
  if (a == 255) {
    dst[0] = static_cast<uint8_t>(r);
    dst[1] = static_cast<uint8_t>(g);
    dst[2] = static_cast<uint8_t>(b);
    dst[3] = 255;
    return;
  }
  const uint32_t keep = 255 - a;
  dst[0] = static_cast<uint8_t>(r + div255(dst[0] * keep));
  dst[1] = static_cast<uint8_t>(g + div255(dst[1] * keep));
  dst[2] = static_cast<uint8_t>(b + div255(dst[2] * keep));
  dst[3] = static_cast<uint8_t>(a + div255(dst[3] * keep));
}

// Composite transform: node space -> design space -> pixels.
struct Affine {
  float a, b, c, d, tx, ty;
};

}  // namespace engine::internal
