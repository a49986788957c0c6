#pragma once
// Pixel arithmetic shared by the software renderer's files.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each channel in a 16-bit lane (the same arithmetic).
  const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i half = _mm_set1_epi16(128);
  const __m128i zero = _mm_setzero_si128();
  const __m128i add = _mm_set1_epi32(static_cast<int>(colour));
  for (; i + 4 <= count; i += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(dst + i * 4);
    const __m128i px = _mm_loadu_si128(at);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), keep16), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), keep16), half);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    _mm_storeu_si128(at, _mm_add_epi8(_mm_packus_epi16(lo, hi), add));
  }
#endif
  for (; i < count; ++i) {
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

// "Source over" of `count` premultiplied texels onto as many pixels in a row: what
// blendPremultiplied gives each (premultiplied texels have no channel above their alpha, so
// texel + (255 - alpha) * pixel / 255 is an opaque texel itself and leaves a pixel under a
// transparent one as it was). Four pixels at a time with SSE2, in 16-bit lanes.
inline void blendRowTexels(uint8_t* dst, const uint8_t* src, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i half = _mm_set1_epi16(128);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i opaque = _mm_set1_epi32(255);
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
    __m128i* at = reinterpret_cast<__m128i*>(dst + i * 4);
    const __m128i a32 = _mm_srli_epi32(s, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, zero)) == 0xFFFF) continue;  // all four transparent
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a32, opaque)) == 0xFFFF) {
      _mm_storeu_si128(at, s);  // all four opaque
      continue;
    }
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i keepLo = _mm_sub_epi16(full, _mm_unpacklo_epi32(a16, a16));
    const __m128i keepHi = _mm_sub_epi16(full, _mm_unpackhi_epi32(a16, a16));
    const __m128i px = _mm_loadu_si128(at);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), keepLo), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), keepHi), half);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    _mm_storeu_si128(at, _mm_add_epi8(_mm_packus_epi16(lo, hi), s));
  }
#endif
  for (; i < count; ++i) {
    const uint8_t* t = src + i * 4;
    blendPremultiplied(dst + i * 4, t[0], t[1], t[2], t[3]);
  }
}

// Composite transform: node space -> design space -> pixels.
struct Affine {
  float a, b, c, d, tx, ty;
};

}  // namespace engine::internal
