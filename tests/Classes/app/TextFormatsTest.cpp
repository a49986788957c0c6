// Trimming, fitting, zero-padding, the space finder, "ago" texts and stored numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Classes/app/TextFormats.h"

namespace {

// Ten two-byte characters: "é" x 10.
std::string tenAccented() {
  // Ten characters but twenty bytes, so substr(0, 10) on the result is five whole characters.
  std::string text;
  for (int i = 0; i < 10; ++i) text += "\xC3\xA9";
  return text;
}

// Serves two suites, and chars differs between them: the longest allowed length in the first, the
// number of characters to drop in the second.
struct TrimCase {
  const char* name;
  std::string text;
  float chars;
  std::string expected;
};

class TrimmedStringWithRangeTest : public ::testing::TestWithParam<TrimCase> {};

// The ellipsis counts towards the range: ten characters cut at 8 keep 8 - 3 = 5 and add "...". A
// range of 3 or less, negative ones included, leaves the ellipsis alone, unless the text already
// fits.
TEST_P(TrimmedStringWithRangeTest, CutsByCharactersWithAnEllipsis) {
  const TrimCase& c = GetParam();
  EXPECT_EQ(appcore::getTrimmedStringWithRange(c.text, c.chars), c.expected);
}

// The literal with the stray byte is in two pieces because a hex escape takes in every hex digit
// after it, and "cdef" would be swallowed. It has nine characters, and a cut at 6 keeps three: a,
// b and the stray byte. The unfinished sequence counts as two, so "abcd" plus two makes six and
// fits. A range that is not a number leaves the text whole.
INSTANTIATE_TEST_SUITE_P(
    Text, TrimmedStringWithRangeTest,
    ::testing::Values(TrimCase{"ten_cut_at_eight", "abcdefghij", 8, "abcde..."},
                      TrimCase{"ten_cut_at_two", "abcdefghij", 2, "..."},
                      TrimCase{"ten_cut_at_three", "abcdefghij", 3, "..."},
                      TrimCase{"fits_exactly", "abcdefghij", 10, "abcdefghij"}, TrimCase{"fits", "abc", 8, "abc"},
                      TrimCase{"fraction_truncated", "abcdefghij", 8.9f, "abcde..."},
                      TrimCase{"negative_range", "abcdefghij", -4, "..."},
                      TrimCase{"not_a_number", "abcdefghij", std::numeric_limits<float>::quiet_NaN(), "abcdefghij"},
                      TrimCase{"counts_characters_not_bytes", tenAccented(), 8, tenAccented().substr(0, 10) + "..."},
                      // A stray byte counts as one character and is kept; the cut never splits a character.
                      TrimCase{"invalid_byte_kept",
                               "ab\xFF"
                               "cdefgh",
                               6, "ab\xFF..."},
                      TrimCase{"cut_short_sequence_is_two_characters", "abcd\xE2\x82", 6, "abcd\xE2\x82"},
                      TrimCase{"empty", "", 0, ""}),
    [](const auto& p) { return std::string(p.param.name); });

class TrimmedStringDiffTest : public ::testing::TestWithParam<TrimCase> {};

// Dropping n from a text of length L gives a result of L - n characters, ellipsis included. Ten
// less one is nine: six letters and three dots. Once three or fewer would remain, just the
// ellipsis is left; dropping zero or a negative number changes nothing.
TEST_P(TrimmedStringDiffTest, DropsCharactersIncludingTheEllipsis) {
  const TrimCase& c = GetParam();
  EXPECT_EQ(appcore::getTrimmedStringDiff(c.text, c.chars), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TrimmedStringDiffTest,
    ::testing::Values(TrimCase{"drop_one", "abcdefghij", 1, "abcdef..."},
                      TrimCase{"drop_five", "abcdefghij", 5, "ab..."}, TrimCase{"drop_seven", "abcdefghij", 7, "..."},
                      TrimCase{"drop_more_than_all", "abcdefghij", 40, "..."},
                      TrimCase{"drop_none", "abcdefghij", 0, "abcdefghij"},
                      TrimCase{"drop_negative", "abcdefghij", -2, "abcdefghij"},
                      TrimCase{"drop_from_accented", tenAccented(), 2, tenAccented().substr(0, 10) + "..."}),
    [](const auto& p) { return std::string(p.param.name); });

// A label ten units wide per character (bytes here: the texts are ASCII).
std::optional<float> tenPerByte(const std::string& text) { return 10.0f * static_cast<float>(text.size()); }

// Ten units of the width are held back as a margin, so five letters at 50 just fit into 60.
TEST(TrimmedStringToFitInTest, AFittingTextIsUnchanged) {
  EXPECT_EQ(appcore::getTrimmedStringToFitIn("abcde", 60, tenPerByte), "abcde");  // 50 <= 60 - 10
  EXPECT_EQ(appcore::getTrimmedStringToFitIn("", 60, tenPerByte), "");
}

TEST(TrimmedStringToFitInTest, AWideTextIsCutUntilItFits) {
  // 100 wide in 70: cut until the label is at most 60 wide.
  EXPECT_EQ(appcore::getTrimmedStringToFitIn("abcdefghij", 70, tenPerByte), "abc...");
}

// With the margin taken off, 5 becomes -5, which no real width can meet. Even "ab" turns into the
// ellipsis, though that is longer than the text.
TEST(TrimmedStringToFitInTest, ATextThatCannotFitBecomesTheEllipsis) {
  EXPECT_EQ(appcore::getTrimmedStringToFitIn("abcdefghij", 5, tenPerByte), "...");
  EXPECT_EQ(appcore::getTrimmedStringToFitIn("ab", 5, tenPerByte), "...");
}

// Without a usable measurement the text must come back whole. The width of 5 is chosen because a
// measured text would end as "..." here, as in the test above.
TEST(TrimmedStringToFitInTest, NoLabelOrAZeroWidthLeavesTheText) {
  EXPECT_EQ(appcore::getTrimmedStringToFitIn("abcdefghij", 5, [](const std::string&) { return std::nullopt; }),
            "abcdefghij");
  EXPECT_EQ(appcore::getTrimmedStringToFitIn("abcdefghij", 5, [](const std::string&) { return 0.0f; }), "abcdefghij");
  EXPECT_EQ(appcore::getTrimmedStringToFitIn("abcdefghij", 5, appcore::LabelWidth()), "abcdefghij");
}

// The measure stays at 1000 whatever it is given, so the cutting has to end by itself once the
// ellipsis alone is left. The bound of 12 calls allows about one per character of the ten.
TEST(TrimmedStringToFitInTest, AMeasureThatNeverShrinksStillEnds) {
  int calls = 0;
  const std::string out = appcore::getTrimmedStringToFitIn("abcdefghij", 5, [&](const std::string&) {
    ++calls;
    return 1000.0f;
  });
  EXPECT_EQ(out, "...");
  EXPECT_LE(calls, 12);
}

// size is where the search starts and minSize where it stops stepping down; expected may lie one
// step under minSize.
struct FontCase {
  const char* name;
  std::string text;
  float width;
  float size;
  float minSize;
  float expected;
};

class MaximumFontSizeTest : public ::testing::TestWithParam<FontCase> {};

// The same margin of ten applies. In one_step_down size 20 measures 100, over 105 - 10 = 95, and
// size 18 measures 90 and fits.
TEST_P(MaximumFontSizeTest, StepsDownByTwoUntilTheTextFits) {
  const FontCase& c = GetParam();
  // Five units per point of font size for this text.
  auto measure = [](float fontSize) { return 5.0f * fontSize; };
  EXPECT_FLOAT_EQ(appcore::getMaximumFontSizeForTheStringToFitIn(c.text, c.width, c.size, c.minSize, measure),
                  c.expected);
}

// The minimum is compared before a step, not after it: 20, 18, 16 are all above 15, so the last
// step lands on 14. A minimum equal to the size, above it or not a number allows no step at all.
// At 1e30 a float is too coarse for subtracting 2 to change it, so stepping would not end; the
// size comes back as given.
INSTANTIATE_TEST_SUITE_P(
    Text, MaximumFontSizeTest,
    ::testing::Values(FontCase{"fits_at_once", "abc", 200, 20, 15, 20},
                      FontCase{"one_step_down", "abc", 105, 20, 10, 18},
                      FontCase{"never_below_the_step_under_min", "abc", 10, 20, 15, 14},
                      FontCase{"min_above_size", "abc", 10, 20, 25, 20},
                      FontCase{"min_equals_size", "abc", 10, 20, 20, 20}, FontCase{"empty_text", "", 10, 20, 10, 20},
                      FontCase{"min_not_a_number", "abc", 10, 20, std::numeric_limits<float>::quiet_NaN(), 20},
                      FontCase{"size_too_large_for_steps", "abc", 10, 1e30f, -1e30f, 1e30f}),
    [](const auto& p) { return std::string(p.param.name); });

// Zero has to be handled apart, since the limit is 1 - 10 = -9 and 0 is above it.
TEST(MaximumFontSizeTest, ALabelOfZeroWidthCountsAsFitting) {
  EXPECT_FLOAT_EQ(appcore::getMaximumFontSizeForTheStringToFitIn("abc", 1, 20, 10, [](float) { return 0.0f; }), 20);
}

// Invalid input is replaced byte by byte: 1 + 2 + 3 + 2 bad bytes give eight U+FFFD. The expected
// wide text holds one element per character, so it needs a wchar_t wide enough for 0x1F0A1.
TEST(Utf8Test, RoundTripsAndReplacesInvalidBytes) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1";  // a, é, €, a playing card
  const std::wstring wide = appcore::utf8_to_wstring(text);
  EXPECT_EQ(wide, (std::wstring{L'a', static_cast<wchar_t>(0xE9), static_cast<wchar_t>(0x20AC),
                                static_cast<wchar_t>(0x1F0A1)}));
  EXPECT_EQ(appcore::wstring_to_utf8(wide), text);
  // A stray continuation, an overlong "/", a surrogate and a cut sequence.
  EXPECT_EQ(appcore::utf8_to_wstring("\x80"
                                     "\xC0\xAF"
                                     "\xED\xA0\x80"
                                     "\xE2\x82"),
            std::wstring(8, static_cast<wchar_t>(0xFFFD)));
  // A lone surrogate and a value past 0x10FFFF have no UTF-8 form; each becomes the three bytes of
  // U+FFFD.
  EXPECT_EQ(appcore::wstring_to_utf8(std::wstring{static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000)}),
            "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(appcore::characterCount(text), 4u);
}

TEST(SpaceFinderTest, FindsTheFirstBlankInTheRange) {
  // The blanks sit at 2 and 5. The result is an index into the whole text, not an offset from the
  // start of the range.
  EXPECT_EQ(appcore::spaceFinder("ab cd ef", 0, 8), 2);
  EXPECT_EQ(appcore::spaceFinder("ab cd ef", 3, 8), 5);
  EXPECT_EQ(appcore::spaceFinder("ab cd ef", 3, 5), -1);  // the end is not searched
  EXPECT_EQ(appcore::spaceFinder("ab cd ef", 5, 5), -1);
  // A range whose end lies before its start is treated as empty.
  EXPECT_EQ(appcore::spaceFinder("ab cd ef", 6, 2), -1);
  // Out of range indices are cut to the text, never read past it.
  EXPECT_EQ(appcore::spaceFinder("ab cd ef", -10, 1000), 2);
  EXPECT_EQ(appcore::spaceFinder("abcdef", 3, 1000), -1);
  EXPECT_EQ(appcore::spaceFinder("", 0, 10), -1);
}

// The width is a minimum, so 123 is not cut to two digits. It includes the sign: -7 in three
// places gets one zero.
TEST(ZeroPadNumberTest, PadsToTheWidth) {
  EXPECT_EQ(appcore::zeroPadNumber(7, 2), "07");
  EXPECT_EQ(appcore::zeroPadNumber(123, 2), "123");
  EXPECT_EQ(appcore::zeroPadNumber(0, 3), "000");
  EXPECT_EQ(appcore::zeroPadNumber(5, 0), "5");
  EXPECT_EQ(appcore::zeroPadNumber(-7, 3), "-07");  // the sign before the zeros
}

struct AgeCase {
  const char* name;
  double age;
  const char* expected;
};

class TimeElapsedTest : public ::testing::TestWithParam<AgeCase> {};

// Units are cut, not rounded: 119 seconds is one whole minute and so takes the singular. A stamp
// in the future keeps its minus sign and stays in seconds.
TEST_P(TimeElapsedTest, TheLargestUnitWithItsSingularOrPlural) {
  const AgeCase& c = GetParam();
  // A fixed "now" is passed in, so the texts don't depend on the clock.
  constexpr double kNow = 1700000000.0;
  EXPECT_EQ(appcore::getTimeElapsedWithTimeStamp(kNow - c.age, kNow), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TimeElapsedTest,
    ::testing::Values(AgeCase{"zero", 0, "0 seconds ago."}, AgeCase{"one_second", 1, "1 second ago."},
                      AgeCase{"fraction_truncated", 1.9, "1 second ago."},
                      AgeCase{"fifty_nine_seconds", 59, "59 seconds ago."}, AgeCase{"one_minute", 60, "1 minute ago."},
                      AgeCase{"just_under_two_minutes", 119, "1 minute ago."},
                      AgeCase{"two_minutes", 120, "2 minutes ago."}, AgeCase{"one_hour", 3600, "1 hour ago."},
                      AgeCase{"just_under_two_hours", 7199, "1 hour ago."}, AgeCase{"two_hours", 7200, "2 hours ago."},
                      AgeCase{"one_day", 86400, "1 day ago."}, AgeCase{"two_days", 172800, "2 days ago."},
                      AgeCase{"in_the_future", -30, "-30 seconds ago."}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TimeElapsedTest, AStampThatIsNoNumberReadsZero) {
  EXPECT_EQ(appcore::getTimeElapsedWithTimeStamp(std::nan(""), 1700000000.0), "0 seconds ago.");
  EXPECT_EQ(appcore::getTimeElapsedWithTimeStamp(-std::numeric_limits<double>::infinity(), 0), "0 seconds ago.");
  // 104166666666 days is about 9e15 seconds, where the age is capped. Converting 1e300 straight to
  // an integer type would be undefined behaviour.
  EXPECT_EQ(appcore::getTimeElapsedWithTimeStamp(-1e300, 0), "104166666666 days ago.");  // clamped, no overflow
}

// Leading blanks are skipped and whatever follows the number is ignored, so "  42s" reads 42.
TEST(DecimalValueTest, ReadsALeadingNumberOrZero) {
  EXPECT_DOUBLE_EQ(appcore::decimalValueOrZero("1700000000.25"), 1700000000.25);
  EXPECT_DOUBLE_EQ(appcore::decimalValueOrZero("  42s"), 42.0);
  EXPECT_DOUBLE_EQ(appcore::decimalValueOrZero("-3"), -3.0);
  EXPECT_DOUBLE_EQ(appcore::decimalValueOrZero(""), 0.0);
  EXPECT_DOUBLE_EQ(appcore::decimalValueOrZero("soon"), 0.0);
  // This one and the next two would parse to values that are not finite. They must read 0, so that
  // no infinity or NaN reaches later arithmetic.
  EXPECT_DOUBLE_EQ(appcore::decimalValueOrZero("inf"), 0.0);
  EXPECT_DOUBLE_EQ(appcore::decimalValueOrZero("nan"), 0.0);
  EXPECT_DOUBLE_EQ(appcore::decimalValueOrZero("1e999"), 0.0);
}

}  // namespace
