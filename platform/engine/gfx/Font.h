#pragma once
// One font file opened with FreeType. Layout measures from the font's design units scaled to
// the requested size (no hinting), so the same text, font and size measure the same on every
// run and machine with the same font file. Main thread only (FreeType faces are not shared
// across threads).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A rendered glyph: an 8-bit coverage mask and where it sits relative to the pen.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // pixels from the pen to the mask's left edge
  int top = 0;   // pixels from the baseline up to the mask's top edge
  std::vector<uint8_t> coverage;  // width * height, rows top to bottom
};

class Font {
 public:
  // nullptr (with `error`) when the file cannot be opened as a scalable font.
  static std::shared_ptr<Font> open(const std::string& path, std::string& error);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& getPath() const { return path_; }
  const std::string& getFamilyName() const { return family_; }

  // Vertical metrics at `size` (pixels per em), in points.
  float ascender(float size) const;
  float descender(float size) const;  // negative: below the baseline
  float lineHeight(float size) const;  // ascender - descender + line gap
  // Horizontal advance of a code point at `size`. A glyph this font lacks is measured and
  // drawn from the fallback font (DejaVu Sans) when that has it, else as the font's
  // missing-glyph box.
  float advance(char32_t codePoint, float size) const;
  bool hasGlyph(char32_t codePoint) const;

  // Renders one glyph at `size`. False when FreeType cannot render it.
  bool renderGlyph(char32_t codePoint, float size, GlyphBitmap& out) const;

 private:
  Font() = default;
  int advanceUnits(char32_t codePoint) const;
  // The fallback font when this one lacks the glyph and the fallback has it, else nullptr.
  const Font* fallbackFor(char32_t codePoint) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  std::string family_;
  float unitsPerEm_ = 1000.f;
  int ascenderUnits_ = 0;
  int descenderUnits_ = 0;
  int heightUnits_ = 0;
  mutable std::unordered_map<char32_t, int> advances_;  // design units, by code point
};

}  // namespace engine
