#pragma once
// Pixel arithmetic shared by the software renderer's files.

#include <cstdint>
#include <cstring>

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "blendRowPremultiplied packs RGBA as a little-endian word"
#endif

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

// "Source over" of one premultiplied colour onto `count` pixels in a row. Two channels at
// a time in 16-bit lanes of a 32-bit word: 255 * 255 + 128 + 255 fits a lane, and the
// result of each channel (at most the colour's plus 255 - a) never carries into the next.
inline void blendRowPremultiplied(uint8_t* dst, int count, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  if (a == 0 || count <= 0) return;
  const uint32_t colour = r | (g << 8) | (b << 16) | (a << 24);  // RGBA in memory order
  if (a == 255) {
    for (int i = 0; i < count; ++i) std::memcpy(dst + i * 4, &colour, 4);
    return;
  }
  const uint32_t keep = 255 - a;
  for (int i = 0; i < count; ++i) {
    uint32_t px;
    std::memcpy(&px, dst + i * 4, 4);
    uint32_t rb = (px & 0x00FF00FFu) * keep + 0x00800080u;
    uint32_t ga = ((px >> 8) & 0x00FF00FFu) * keep + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    ga = ((ga + ((ga >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    px = colour + (rb | (ga << 8));
    std::memcpy(dst + i * 4, &px, 4);
  }
}

// Composite transform: node space -> design space -> pixels.
struct Affine {
  float a, b, c, d, tx, ty;
};

}  // namespace engine::internal
