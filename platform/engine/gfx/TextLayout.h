#pragma once
// Lays text out in lines: explicit line breaks, word wrapping, alignment and shrink-to-fit.
// Pure computation over a Font's metrics; used by Label and usable by widgets that need to
// measure text. Layout space: origin at the top-left of the text box, x right, y down.

#include <string>
#include <vector>

#include "engine/gfx/TextAlignment.h"

namespace engine {

class Font;

struct TextLayoutOptions {
  float fontSize = 12.f;
  float maxWidth = 0.f;   // 0: no width limit, lines break only at '\n'
  float maxHeight = 0.f;  // 0: the height follows the lines
  TextHAlignment hAlign = TextHAlignment::LEFT;
  TextVAlignment vAlign = TextVAlignment::TOP;
  float lineHeight = 0.f;  // 0: the font's own line height at fontSize
  bool wrap = true;        // break lines wider than maxWidth (at spaces, inside a word only
                           // when the word alone is too wide)
  bool shrinkToFit = false;  // lower the size (0.5 steps, at least 1) until the text fits
                             // maxWidth and maxHeight
};

struct LaidGlyph {
  char32_t codePoint = 0;
  float x = 0.f;  // pen position (left of the glyph) in layout space
};

struct LaidLine {
  std::vector<LaidGlyph> glyphs;
  float width = 0.f;     // advance width, trailing spaces included
  float x = 0.f;         // left of the line after horizontal alignment
  float baseline = 0.f;  // y of the baseline in layout space
};

struct TextLayoutResult {
  std::vector<LaidLine> lines;
  float fontSize = 0.f;    // the size used (smaller than asked after shrinking)
  float lineHeight = 0.f;  // distance between baselines
  float textWidth = 0.f;   // widest line
  float textHeight = 0.f;  // lines * lineHeight
  float boxWidth = 0.f;    // maxWidth when set, else textWidth
  float boxHeight = 0.f;   // maxHeight when set, else textHeight
};

// Decodes UTF-8; each invalid or truncated sequence becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);

TextLayoutResult layoutText(const Font& font, const std::u32string& text,
                            const TextLayoutOptions& options);

}  // namespace engine
