/*
 * Tests text measuring and layout against real font files, from font name lookup and UTF-8
 * decoding to wrapping, alignment and shrinking. Text goes through the fixture's helper, which
 * decodes it and lays it out with the font opened in SetUp. Expected widths mostly come from
 * laying out shorter strings with the same options, so few numbers are tied to the font. The font
 * cache and the file search paths are shared between tests, so the test that changes them puts
 * them back. The results depend on the Liberation, Roboto and DejaVu fonts being installed.
 */
#include <algorithm>
#include <string>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/platform/TempDir.h"
#include "engine/core/FileUtils.h"

#include "engine/gfx/Font.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/TextLayout.h"

namespace engine {
namespace {

// Narrows code points to char, so it suits ASCII text only.
std::string lineText(const LaidLine& line) {
  std::string s;
  for (const LaidGlyph& g : line.glyphs) s.push_back(static_cast<char>(g.codePoint));
  // Spaces kept at the end of a line do not show; compare what shows.
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = FontCache::getInstance()->getFont("helvetica.ttf");
    ASSERT_NE(font_, nullptr);
  }
  // Takes the options by value, so a test can change its own copy between calls and lay the same
  // text out again.
  TextLayoutResult lay(const std::string& text, TextLayoutOptions o) {
    return layoutText(*font_, decodeUtf8(text), o);
  }
  std::shared_ptr<Font> font_;
};

TEST_F(TextLayoutTest, HelveticaMapsToLiberationSansWithItsDesignMetrics) {
  EXPECT_EQ(font_->getFamilyName(), "Liberation Sans");
  // Design advances (units of 2048 per em): H 1479, e 1139, l 455, o 1139.
  TextLayoutOptions o;
  o.fontSize = 20.f;
  const TextLayoutResult r = lay("Hello", o);
  ASSERT_EQ(r.lines.size(), 1u);
  // The advances add up to 4667 units, which at size 20 gives 4667 * 20 / 2048, about 45.6. A
  // width that matches this sum leaves no room for hinting or rounding of single glyphs.
  EXPECT_FLOAT_EQ(r.textWidth, (1479 + 1139 + 455 + 455 + 1139) * 20.f / 2048.f);
  // Line height: ascender 1854 + descender 434 + gap 67 units.
  EXPECT_FLOAT_EQ(r.lineHeight, 2355 * 20.f / 2048.f);
  EXPECT_FLOAT_EQ(r.textHeight, r.lineHeight);
  // The same text measures the same again.
  const TextLayoutResult again = lay("Hello", o);
  // Exact equality, not the tolerant float comparison: a repeated layout has to give identical
  // numbers.
  EXPECT_EQ(again.textWidth, r.textWidth);
  EXPECT_EQ(again.textHeight, r.textHeight);
}

TEST_F(TextLayoutTest, FontNamesMapToTheirFiles) {
  struct Case {
    const char* name;
    const char* fileEnd;
  };
  const Case cases[] = {
      {"helvetica.ttf", "liberation2/LiberationSans-Regular.ttf"},
      {"Helvetica", "liberation2/LiberationSans-Regular.ttf"},
      {"fonts/helvetica-bold.ttf", "liberation2/LiberationSans-Bold.ttf"},
      {"roboto_regular.ttf", "RobotoTTF/Roboto-Regular.ttf"},
      {"roboto_bold.ttf", "RobotoTTF/Roboto-Bold.ttf"},
      {"roboto_medium.ttf", "RobotoTTF/Roboto-Medium.ttf"},
      {"roboto_bold_condense.ttf", "unhinted/RobotoCondensed-Bold.ttf"},
      {"no-such-font.ttf", "liberation2/LiberationSans-Regular.ttf"},
  };
  // A folder prefix, capitals or a missing extension do not change which font is found, and an
  // unknown name gets the regular Liberation Sans instead of failing.
  for (const Case& c : cases) {
    const std::string path = FontCache::getInstance()->resolveFontFile(c.name);
    const std::string end = c.fileEnd;
    // Must stop the test if the path is too short: the subtraction below is unsigned and would
    // wrap round, and substr would then throw.
    ASSERT_GE(path.size(), end.size()) << c.name;
    EXPECT_EQ(path.substr(path.size() - end.size()), end) << c.name;
    EXPECT_NE(FontCache::getInstance()->getFont(c.name), nullptr) << c.name;
  }
}

// Liberation Sans has no rupee sign: it is measured and drawn from the
// fallback font, as a phone draws it from a system font; a glyph the font
// has stays its own.
TEST_F(TextLayoutTest, AGlyphTheFontLacksComesFromTheFallbackFont) {
  std::string error;
  const std::shared_ptr<Font> fallback = Font::open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
  ASSERT_NE(fallback, nullptr) << error;
  // Sets the ground for the comparison: hasGlyph speaks for the font's own glyphs, not for what
  // the fallback supplies, so false here shows that the advance below has to come from elsewhere.
  ASSERT_FALSE(font_->hasGlyph(U'\u20B9'));
  ASSERT_TRUE(fallback->hasGlyph(U'\u20B9'));
  EXPECT_FLOAT_EQ(font_->advance(U'\u20B9', 20.f), fallback->advance(U'\u20B9', 20.f));
  // The two fonts differ in the width of "a", which shows that the fallback serves only the
  // lacking glyph and does not replace the font.
  EXPECT_NE(font_->advance(U'a', 20.f), fallback->advance(U'a', 20.f));
  GlyphBitmap own, fromFallback;
  ASSERT_TRUE(font_->renderGlyph(U'\u20B9', 20.f, own));
  ASSERT_TRUE(fallback->renderGlyph(U'\u20B9', 20.f, fromFallback));
  EXPECT_EQ(own.coverage, fromFallback.coverage);
  // Two blank bitmaps would be equal too, so this asks for more than 10 texels that are over half
  // covered.
  EXPECT_GT(std::count_if(own.coverage.begin(), own.coverage.end(), [](uint8_t c) { return c > 128; }), 10);
}

TEST_F(TextLayoutTest, AFontFileInTheSearchPathsWinsOverTheMapping) {
  platform_testing::TempDir dir;
  std::filesystem::copy_file(
      FontCache::getInstance()->resolveFontFile("roboto_regular.ttf"), dir.file("helvetica.ttf"));
  // SetUp has already cached "helvetica.ttf" from the mapping; without clearing, the lookup below
  // could return that font and never reach the search path.
  FontCache::getInstance()->clear();
  FileUtils::getInstance()->addSearchPath(dir.path(), true);
  const std::shared_ptr<Font> font = FontCache::getInstance()->getFont("helvetica.ttf");
  // Shared state is restored before the assertions, since a failing ASSERT leaves the test at once
  // and would pass the extra path and the cached Roboto on to later tests. The local pointer keeps
  // the font alive through the clear.
  FileUtils::getInstance()->resetForTesting();
  FontCache::getInstance()->clear();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->getPath(), dir.file("helvetica.ttf"));
  EXPECT_EQ(font->getFamilyName(), "Roboto");
}

TEST_F(TextLayoutTest, WrapsAtWordBoundaries) {
  TextLayoutOptions o;
  o.fontSize = 20.f;
  // "the quick" and "brown fox" fit, three words do not.
  o.maxWidth = std::max(lay("the quick", o).textWidth, lay("brown fox", o).textWidth) + 1.f;
  const TextLayoutResult r = lay("the quick brown fox jumps", o);
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(lineText(r.lines[0]), "the quick");
  EXPECT_EQ(lineText(r.lines[1]), "brown fox");
  EXPECT_EQ(lineText(r.lines[2]), "jumps");
  for (const LaidLine& line : r.lines) EXPECT_LE(line.width, o.maxWidth);
  // The box takes the width it was given, not that of the longest line.
  EXPECT_EQ(r.boxWidth, o.maxWidth);
  EXPECT_FLOAT_EQ(r.textHeight, 3 * r.lineHeight);
  // Explicit breaks always count; no wrapping without a width.
  o.maxWidth = 0.f;
  EXPECT_EQ(lay("one\ntwo three", o).lines.size(), 2u);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsSplitBetweenLetters) {
  TextLayoutOptions o;
  o.fontSize = 20.f;
  // The slack of 0.5 is far less than the next letter needs: "e" advances 1139 * 20 / 2048, about
  // 11.1.
  o.maxWidth = lay("abcd", o).textWidth + 0.5f;
  const TextLayoutResult r = lay("ab abcdefgh", o);
  ASSERT_EQ(r.lines.size(), 3u);
  // The long word starts on a new line instead of filling the room after "ab"; only there is it
  // cut, as it still does not fit.
  EXPECT_EQ(lineText(r.lines[0]), "ab");
  EXPECT_EQ(lineText(r.lines[1]), "abcd");
  EXPECT_EQ(lineText(r.lines[2]), "efgh");
}

// A label followed by another one ("YOU HAVE " then the amount) keeps its
// trailing space as a gap; the spaces a wrap breaks at still count nowhere.
TEST_F(TextLayoutTest, SpacesAtTheEndOfALineCountInItsWidth) {
  TextLayoutOptions o;
  o.fontSize = 20.f;
  const float space = font_->advance(U' ', 20.f);
  struct Case {
    const char* text;
    const char* without;
    int spaces;
  };
  const Case cases[] = {{" YOU HAVE ", " YOU HAVE", 1}, {"Hi   ", "Hi", 3}, {"one  \ntwo", "one", 2}};
  for (const Case& c : cases) {
    const TextLayoutResult r = lay(c.text, o);
    // Spaces at the end of the text or before an explicit break add their full advance: "Hi   " is
    // "Hi" plus three spaces. The leading space in the first case is on both sides and cancels
    // out.
    EXPECT_FLOAT_EQ(r.lines[0].width, lay(c.without, o).textWidth + c.spaces * space) << c.text;
    EXPECT_FLOAT_EQ(r.textWidth, r.lines[0].width) << c.text;
  }
  o.maxWidth = lay("the quick", o).textWidth + 1.f;
  // The wrap falls in the run of three spaces, and the whole run drops out of both lines' widths,
  // unlike the spaces before a newline above.
  const TextLayoutResult wrapped = lay("the quick   brown", o);
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_FLOAT_EQ(wrapped.lines[0].width, lay("the quick", o).textWidth);
  EXPECT_FLOAT_EQ(wrapped.lines[1].width, lay("brown", o).textWidth);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
  TextLayoutOptions o;
  o.fontSize = 20.f;
  o.maxWidth = 200.f;
  o.maxHeight = 100.f;
  // The natural width and line height do not depend on alignment, so one layout supplies both for
  // the expected positions.
  const float w = lay("Hi", o).lines[0].width;
  struct Case {
    TextHAlignment h;
    TextVAlignment v;
    float x;
    float top;  // of the line box
  };
  const float lh = lay("Hi", o).lineHeight;
  const Case cases[] = {
      {TextHAlignment::LEFT, TextVAlignment::TOP, 0.f, 0.f},
      {TextHAlignment::CENTER, TextVAlignment::CENTER, (200.f - w) / 2, (100.f - lh) / 2},
      {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 200.f - w, 100.f - lh},
  };
  for (const Case& c : cases) {
    o.hAlign = c.h;
    o.vAlign = c.v;
    const TextLayoutResult r = lay("Hi", o);
    EXPECT_FLOAT_EQ(r.lines[0].x, c.x);
    // The baseline is counted down from the top of the box: the top of the line plus the font's
    // ascender.
    EXPECT_FLOAT_EQ(r.lines[0].baseline, c.top + font_->ascender(20.f));
    EXPECT_EQ(r.boxHeight, 100.f);
  }
}

TEST_F(TextLayoutTest, ShrinkLowersTheSizeUntilTheTextFitsWithoutSplittingWords) {
  TextLayoutOptions o;
  o.fontSize = 30.f;
  o.maxWidth = 120.f;
  o.maxHeight = 40.f;
  o.shrinkToFit = true;
  const TextLayoutResult r = lay("Congratulations winner", o);
  EXPECT_LT(r.fontSize, 30.f);
  EXPECT_LE(r.textHeight, 40.f);
  for (const LaidLine& line : r.lines) EXPECT_LE(line.width, 120.f);
  // The longest word has to stay whole, which is what forces the size down even where splitting it
  // would have met the width.
  EXPECT_EQ(lineText(r.lines[0]), "Congratulations");
  // Half a step larger would not fit.
  TextLayoutOptions bigger = o;
  // Lays the text out half a point larger with shrinking off and no height limit, to see what the
  // shrinking turned down.
  bigger.fontSize = r.fontSize + 0.5f;
  bigger.shrinkToFit = false;
  bigger.maxHeight = 0.f;
  const TextLayoutResult b = lay("Congratulations winner", bigger);
  bool split = false;
  // A split word leaves lines that do fit the width, so the width alone would not reveal it; a
  // line that has lost the final "s" does.
  for (const LaidLine& line : b.lines) split = split || lineText(line) == "Congratulation";
  EXPECT_TRUE(b.textHeight > 40.f || b.textWidth > 120.f || split);
  // Text that fits keeps its size.
  EXPECT_EQ(lay("Hi", o).fontSize, 30.f);
}

TEST_F(TextLayoutTest, Utf8DecodesAndReplacesBadSequences) {
  // The three bytes E2 82 B9 carry the bits 2, 02 and 39, which join to U+20B9. The literal is
  // broken before "b" because that letter is a hex digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(decodeUtf8("a\xE2\x82\xB9" "b"), std::u32string(U"a\u20B9b"));
  EXPECT_EQ(decodeUtf8("\xFF" "a"), std::u32string(U"\uFFFDa"));
  // A sequence cut short by the end of the text gives one replacement character for its two bytes,
  // not one for each.
  EXPECT_EQ(decodeUtf8("a\xE2\x82"), std::u32string(U"a\uFFFD"));
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD"));  // overlong "/"
  TextLayoutOptions o;
  EXPECT_TRUE(lay("", o).lines.empty());
}

}  // namespace
}  // namespace engine
