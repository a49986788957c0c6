/*
 * Breaks code points into lines using a font's advances, then places those lines in a box.
 * decodeUtf8 turns bytes into the code points that layoutText takes. layoutText has breakLines
 * split the text into paragraphs and LineBreaker wrap each one, repeats this at smaller sizes
 * while shrinking, and sets x and baseline last, once the final size and box are known.
 */
#include "engine/gfx/TextLayout.h"

#include <algorithm>

#include "engine/gfx/Font.h"

namespace engine {
namespace {

constexpr float kFitSlack = 0.01f;  // float noise allowed when comparing against a box
constexpr char32_t kReplacement = 0xFFFD;

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Lines of one size, before alignment. `brokeWord` tells that a word had to be split.
struct RawLines {
  std::vector<LaidLine> lines;
  bool brokeWord = false;
};

// Greedy wrapping at one font size: each word goes on the current line if it fits, otherwise on
// the next. A maxWidth of 0 turns wrapping off. It holds the font by reference, so the font must
// outlive it.
class LineBreaker {
 public:
  LineBreaker(const Font& font, float size, float maxWidth, bool allowWordBreak)
      : font_(font), size_(size), maxWidth_(maxWidth), allowWordBreak_(allowWordBreak) {}

  void paragraph(const std::u32string& text, size_t begin, size_t end, RawLines& out) {
    LaidLine line;
    float pen = 0.f;
    size_t i = begin;
    while (i < end) {
      // A chunk is a word together with the spaces before it. With maxWidth 100, "hello" at 50 and
      // " world" at 55 make 105, so the line breaks and the second one starts with "world", its
      // space dropped.
      size_t wordEnd = i;
      while (wordEnd < end && isSpace(text[wordEnd])) ++wordEnd;  // leading spaces
      while (wordEnd < end && !isSpace(text[wordEnd])) ++wordEnd;
      const float wordWidth = measure(text, i, wordEnd, true);
      if (maxWidth_ > 0.f && !line.glyphs.empty() && pen + wordWidth > maxWidth_ + kFitSlack) {
        finish(line, out);
        line = LaidLine();
        pen = 0.f;
        while (i < wordEnd && isSpace(text[i])) ++i;  // the break eats the spaces
      }
      place(text, i, wordEnd, line, pen, out);
      i = wordEnd;
    }
    finish(line, out);
  }

 private:
  // Width of [from, to); with `trimRight` trailing spaces do not count.
  float measure(const std::u32string& text, size_t from, size_t to, bool trimRight) const {
    if (trimRight) {
      while (to > from && isSpace(text[to - 1])) --to;
    }
    float w = 0.f;
    for (size_t k = from; k < to; ++k) w += font_.advance(text[k], size_);
    return w;
  }

  // Appends [from, to) to the line, splitting inside a word that is too wide alone.
  void place(const std::u32string& text, size_t from, size_t to, LaidLine& line, float& pen,
             RawLines& out) {
    for (size_t k = from; k < to; ++k) {
      const float adv = font_.advance(text[k], size_);
      // Requiring ink on the line guarantees that each line takes at least one visible glyph,
      // however narrow the box. With advances of 10 and maxWidth 25, the third glyph would end at
      // 30 and starts a new line.
      if (maxWidth_ > 0.f && !isSpace(text[k]) && pen + adv > maxWidth_ + kFitSlack &&
          !line.glyphs.empty() && hasInk(line)) {
        // Set even when splitting is not allowed; the glyphs then run past the width, and fits
        // uses the flag to reject this size.
        out.brokeWord = true;
        if (allowWordBreak_) {
          finish(line, out);
          line = LaidLine();
          pen = 0.f;
        }
      }
      line.glyphs.push_back(LaidGlyph{text[k], pen});
      pen += adv;
    }
  }

  static bool hasInk(const LaidLine& line) {
    return std::any_of(line.glyphs.begin(), line.glyphs.end(),
                       [](const LaidGlyph& g) { return !isSpace(g.codePoint); });
  }

  // A line's width is its full advance, trailing spaces included (a break
  // eats the spaces before it, so only a paragraph's end can keep any).
  void finish(LaidLine& line, RawLines& out) const {
    // The last glyph's pen position plus its advance is the whole width. An empty paragraph still
    // yields a line, of width 0, so blank lines keep their height. The line is moved from here, so
    // callers assign a new one before reusing it.
    const LaidGlyph* last = line.glyphs.empty() ? nullptr : &line.glyphs.back();
    line.width = last ? last->x + font_.advance(last->codePoint, size_) : 0.f;
    out.lines.push_back(std::move(line));
  }

  const Font& font_;
  float size_;
  float maxWidth_;
  bool allowWordBreak_;
};

RawLines breakLines(const Font& font, const std::u32string& text, float size, float maxWidth,
                    bool allowWordBreak) {
  RawLines out;
  LineBreaker breaker(font, size, maxWidth, allowWordBreak);
  size_t start = 0;
  // Running i up to text.size() closes the last paragraph without a final '\n'. Text ending in
  // '\n' thus gets an extra empty line. A '\r' before the break is dropped, so "\r\n" counts as
  // one break.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == U'\n') {
      size_t end = i;
      if (end > start && text[end - 1] == U'\r') --end;
      breaker.paragraph(text, start, end, out);
      start = i + 1;
    }
  }
  return out;
}

float widest(const RawLines& raw) {
  float w = 0.f;
  for (const LaidLine& line : raw.lines) w = std::max(w, line.width);
  return w;
}

bool fits(const RawLines& raw, float lineHeight, const TextLayoutOptions& o) {
  if (raw.brokeWord) return false;
  // Matters mostly with wrapping off, where brokeWord is never set and long lines keep their full
  // width.
  if (o.maxWidth > 0.f && widest(raw) > o.maxWidth + kFitSlack) return false;
  if (o.maxHeight > 0.f && raw.lines.size() * lineHeight > o.maxHeight + kFitSlack) return false;
  return true;
}

float lineHeightAt(const Font& font, float size, const TextLayoutOptions& o) {
  if (o.lineHeight <= 0.f) return font.lineHeight(size);
  // With lineHeight 24 set for fontSize 20, text shrunk to 15 gets 18. The division relies on
  // layoutText having made fontSize positive.
  return o.lineHeight * size / o.fontSize;  // a set line height shrinks with the text
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Counts the continuation bytes promised by the lead byte; -1 marks a byte that cannot start a
    // sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The shifted mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3
    // continuation bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    size_t k = 1;
    for (; k <= static_cast<size_t>(extra); ++k) {
      if (i + k >= text.size()) break;
      const unsigned char cc = static_cast<unsigned char>(text[i + k]);
      // The byte that breaks the sequence is not counted in k, so it is decoded on its own in the
      // next round.
      if ((cc & 0xC0) != 0x80) break;
      cp = (cp << 6) | (cc & 0x3F);
    }
    const bool complete = k == static_cast<size_t>(extra) + 1;
    // Smallest code point allowed for each sequence length, which rejects overlong forms: C0 80
    // decodes to 0, below 0x80, and becomes U+FFFD.
    static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (!complete || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      i += k;  // skip the lead byte and the continuation bytes read
      continue;
    }
    out.push_back(cp);
    i += k;
  }
  return out;
}

TextLayoutResult layoutText(const Font& font, const std::u32string& text,
                            const TextLayoutOptions& options) {
  TextLayoutOptions o = options;
  if (o.fontSize <= 0.f) o.fontSize = 1.f;
  const float wrapWidth = o.wrap ? o.maxWidth : 0.f;
  float size = o.fontSize;
  RawLines raw;
  if (text.empty()) {
    TextLayoutResult empty;
    empty.fontSize = size;
    empty.lineHeight = lineHeightAt(font, size, o);
    empty.boxWidth = o.maxWidth;
    empty.boxHeight = o.maxHeight;
    return empty;
  }
  // When shrinking, words are not split at first, since a smaller size may let them stay whole.
  raw = breakLines(font, text, size, wrapWidth, !o.shrinkToFit);
  if (o.shrinkToFit && (o.maxWidth > 0.f || o.maxHeight > 0.f)) {
    while (size > 1.f && !fits(raw, lineHeightAt(font, size, o), o)) {
      size = std::max(1.f, size - 0.5f);
      // Advances change with the size, so the lines are broken again at every step, for example at
      // 14, 13.5 and 13.
      raw = breakLines(font, text, size, wrapWidth, false);
    }
    // fits refuses a broken word, so the flag is still set here only when the size could go no
    // lower. Splitting words is then the last resort.
    if (raw.brokeWord) raw = breakLines(font, text, size, wrapWidth, true);
  }

  TextLayoutResult result;
  result.fontSize = size;
  result.lineHeight = lineHeightAt(font, size, o);
  result.textWidth = widest(raw);
  result.textHeight = raw.lines.size() * result.lineHeight;
  result.boxWidth = o.maxWidth > 0.f ? o.maxWidth : result.textWidth;
  result.boxHeight = o.maxHeight > 0.f ? o.maxHeight : result.textHeight;

  float top = 0.f;
  // Text taller than the box gives a negative top and overflows equally above and below.
  if (o.vAlign == TextVAlignment::CENTER) top = (result.boxHeight - result.textHeight) / 2.f;
  if (o.vAlign == TextVAlignment::BOTTOM) top = result.boxHeight - result.textHeight;
  const float natural = font.lineHeight(size);
  // Extra line height is shared evenly above and below the glyphs: with ascender 18, natural
  // height 24 and line height 30, the baseline lies 18 + 3 = 21 below the line's top.
  const float baselineInLine = font.ascender(size) + (result.lineHeight - natural) / 2.f;
  for (size_t i = 0; i < raw.lines.size(); ++i) {
    LaidLine& line = raw.lines[i];
    if (o.hAlign == TextHAlignment::CENTER) line.x = (result.boxWidth - line.width) / 2.f;
    if (o.hAlign == TextHAlignment::RIGHT) line.x = result.boxWidth - line.width;
    line.baseline = top + i * result.lineHeight + baselineInLine;
  }
  result.lines = std::move(raw.lines);
  return result;
}

}  // namespace engine
