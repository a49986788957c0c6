// FreeType seam: the only file that includes FreeType headers.
#include "engine/gfx/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One FreeType library for all fonts, made on first use (main thread).
FT_Library library() {
  // Runs once; a failed start is remembered as null and not retried. The library is not shut down
  // at exit, so a static font destroyed then can still close its face.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// Where a face lacks a glyph (the rupee sign in Liberation Sans, say), the
// glyph comes from this font, as a phone's text renderer falls back on its
// system fonts.
constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

// Keeps FreeType types out of the header. currentSize is the size last set on the face; -1 matches
// no size that renderGlyph accepts, so the first render sets it.
struct Font::Impl {
  FT_Face face = nullptr;
  float currentSize = -1.f;
};

std::shared_ptr<Font> Font::open(const std::string& path, std::string& error) {
  FT_Library lib = library();
  if (lib == nullptr) {
    error = "FreeType did not start";
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    error = "cannot open font " + path;
    return nullptr;
  }
  // Every metric is divided by units_per_EM, so a zero there or a bitmap-only face cannot be used.
  // No Font owns the face yet, so it must be closed here.
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    error = "font is not scalable: " + path;
    return nullptr;
  }
  // The constructor is private, which rules out make_shared. Once impl_ holds the face, the
  // destructor closes it.
  std::shared_ptr<Font> font(new Font());
  font->impl_ = std::make_unique<Impl>();
  font->impl_->face = face;
  font->path_ = path;
  font->family_ = face->family_name != nullptr ? face->family_name : "";
  font->unitsPerEm_ = static_cast<float>(face->units_per_EM);
  font->ascenderUnits_ = face->ascender;
  font->descenderUnits_ = face->descender;
  font->heightUnits_ = face->height;
  return font;
}

Font::~Font() {
  if (impl_ && impl_->face != nullptr) FT_Done_Face(impl_->face);
}

// Scales design units to the size: 1500 units at size 20 with 2000 units per em give 15.
float Font::ascender(float size) const { return ascenderUnits_ * size / unitsPerEm_; }
float Font::descender(float size) const { return descenderUnits_ * size / unitsPerEm_; }
float Font::lineHeight(float size) const { return heightUnits_ * size / unitsPerEm_; }

bool Font::hasGlyph(char32_t codePoint) const {
  // FreeType returns index 0, the missing-glyph box, for a code point the face does not map.
  return FT_Get_Char_Index(impl_->face, codePoint) != 0;
}

const Font* Font::fallbackFor(char32_t codePoint) const {
  static const std::shared_ptr<Font> fallback = [] {
    std::string ignored;
    return open(kFallbackFontFile, ignored);
  }();
  // The identity test ends the recursion: advance and renderGlyph call the fallback font, which
  // lands here again and gets null. The path test covers the same file opened as a second Font.
  if (!fallback || fallback.get() == this || fallback->path_ == path_ || hasGlyph(codePoint) ||
      !fallback->hasGlyph(codePoint)) {
    return nullptr;
  }
  return fallback.get();
}

// Unscaled units do not depend on the size, so one cached entry per code point serves all sizes. A
// failed lookup is cached as 0.
int Font::advanceUnits(char32_t codePoint) const {
  auto it = advances_.find(codePoint);
  if (it != advances_.end()) return it->second;
  FT_Fixed units = 0;
  const FT_UInt index = FT_Get_Char_Index(impl_->face, codePoint);
  if (FT_Get_Advance(impl_->face, index, FT_LOAD_NO_SCALE, &units) != 0) units = 0;
  const int value = static_cast<int>(units);
  advances_.emplace(codePoint, value);
  return value;
}

float Font::advance(char32_t codePoint, float size) const {
  if (const Font* fallback = fallbackFor(codePoint)) return fallback->advance(codePoint, size);
  return advanceUnits(codePoint) * size / unitsPerEm_;
}

bool Font::renderGlyph(char32_t codePoint, float size, GlyphBitmap& out) const {
  if (const Font* fallback = fallbackFor(codePoint)) return fallback->renderGlyph(codePoint, size, out);
  FT_Face face = impl_->face;
  if (size <= 0.f) return false;
  // The face has one active size, so it is changed only when the request differs. FreeType takes
  // 1/64 points, and at 72 dpi a point is a pixel: 12.5 becomes 800.
  if (impl_->currentSize != size) {
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.f)), 72, 72) != 0) {
      return false;
    }
    impl_->currentSize = size;
  }
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // Hinting stays off so that the shapes agree with the unhinted advances.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return false;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // The copy below assumes one coverage byte per pixel.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    // Source rows are `pitch` bytes apart, which may differ from the width, while the output is
    // packed: with width 5 and pitch 8, row 2 goes from byte 16 to index 10.
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    std::copy(row, row + out.width, out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
  }
  return true;
}

}  // namespace engine
