// Hex texts, replacing and the two count-downs.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Classes/app/StringHelper.h"

namespace {

// Compares the helper's returned strings with literal ones, and for replacement also the caller's
// string, which is edited in place. The hex tests check each direction by itself and then as a
// round trip. Replacement and the count-downs are table driven: a row of the case struct becomes
// one test named after its first field, and each count-down row feeds the same milliseconds to
// both formats. No state is shared between tests, so they can run in any order.
TEST(StringHelperHexTest, EveryByteBecomesTwoLowerCaseDigits) {
  EXPECT_EQ(StringHelper::string_to_hex("Guest_1"), "47756573745f31");
  // The explicit length 3 is needed because the text begins with a zero byte, which would
  // otherwise end it at once. The 0xff byte must give exactly two digits even where char is
  // signed.
  EXPECT_EQ(StringHelper::string_to_hex(std::string("\x00\xff\x7f", 3)), "00ff7f");
  EXPECT_EQ(StringHelper::string_to_hex(""), "");
}

TEST(StringHelperHexTest, PairsBecomeBytesAndOddTextsStay) {
  EXPECT_EQ(StringHelper::hex_to_string("47756573745f31"), "Guest_1");
  EXPECT_EQ(StringHelper::hex_to_string("4A6b"), "Jk");  // either case
  EXPECT_EQ(StringHelper::hex_to_string("abc"), "abc");  // odd length: unchanged
  // A pair that does not start with a digit gives 0; one whose second character is not a digit, the first's value.
  EXPECT_EQ(StringHelper::hex_to_string("zz4g"), std::string("\x00\x04", 2));
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
  // never end. Each one-byte string, the zero byte included, has to survive the trip to hex and
  // back.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(StringHelper::hex_to_string(StringHelper::string_to_hex(one)), one) << byte;
  }
}

TEST(StringHelperHexTest, HexNotationSkipsTheFirstTwoCharacters) {
  EXPECT_TRUE(StringHelper::is_hex_notation("0x4a6B"));
  // The first two characters may be anything; only the rest, here "0", has to be hex digits.
  EXPECT_TRUE(StringHelper::is_hex_notation("zz0"));
  EXPECT_FALSE(StringHelper::is_hex_notation("0x"));  // exactly two characters
  // Both characters are hex digits, but both are skipped, so nothing is left to check and the
  // answer is false.
  EXPECT_FALSE(StringHelper::is_hex_notation("4a"));
  EXPECT_FALSE(StringHelper::is_hex_notation("0x4g"));
  EXPECT_FALSE(StringHelper::is_hex_notation(""));
}

// One call of replace: text, pattern, replacement and all go in, result is the returned flag and
// expected is the text afterwards. In these rows the flag is false only when a single replacement
// finds no match; with all set it is true even then.
struct ReplaceCase {
  const char* name;
  const char* text;
  const char* pattern;
  const char* replacement;
  bool all;
  bool result;
  const char* expected;
};

class StringHelperReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(StringHelperReplaceTest, ReplacesTheFirstOrEveryOccurrence) {
  const ReplaceCase& c = GetParam();
  // A copy is needed because replace writes to its first argument, while the row only points to a
  // literal.
  std::string text = c.text;
  EXPECT_EQ(StringHelper::replace(text, c.pattern, c.replacement, c.all), c.result);
  EXPECT_EQ(text, c.expected);
}

// Removing "ab" from "aabb" first leaves "ab", which is a new match, so the end result is empty; a
// single pass from left to right would stop at "ab". An empty pattern matches everywhere, so even
// with all set it must insert just once. Row names become test names and have to be unique, made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StringHelper, StringHelperReplaceTest,
    ::testing::Values(ReplaceCase{"first_only", "a~sb~s", "~s", "10", false, true, "a10b~s"},
                      ReplaceCase{"none_found", "abc", "~s", "10", false, false, "abc"},
                      ReplaceCase{"empty_pattern_inserts_at_start", "abc", "", "x", false, true, "xabc"},
                      ReplaceCase{"every_occurrence", "a~sb~s", "~s", "10", true, true, "a10b10"},
                      ReplaceCase{"all_none_found_is_true", "abc", "~s", "10", true, true, "abc"},
                      // Searching again from the start: a removal that forms the pattern anew removes it too.
                      ReplaceCase{"all_from_the_start", "aabb", "ab", "", true, true, ""},
                      // These would never end if the search restarted at the start.
                      ReplaceCase{"all_replacement_holds_pattern", "a.b", ".", "..", true, true, "a..b"},
                      ReplaceCase{"all_empty_pattern", "abc", "", "x", true, true, "xabc"}),
    [](const auto& p) { return std::string(p.param.name); });

struct CountdownCase {
  const char* name;
  double milliseconds;
  const char* lobby;
  const char* tournament;
};

class StringHelperCountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(StringHelperCountdownTest, LobbyAndTournamentFormats) {
  const CountdownCase& c = GetParam();
  EXPECT_EQ(StringHelper::humanReadableTimeFromMillisecond(c.milliseconds), c.lobby);
  EXPECT_EQ(StringHelper::humanReadableTimeFromMillisecondForMttTimer(c.milliseconds), c.tournament);
}

// These are milliseconds held as doubles, the type the helpers are given, so a row can add them up
// without integer overflow.
constexpr double kSecond = 1000.0;
constexpr double kMinute = 60 * kSecond;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

// Under a day the lobby text shows hours, minutes and seconds; from one day on it shows days,
// hours and minutes. The tournament text shows minutes and seconds under an hour, hours and
// minutes under a day, then days alone. For 3725 seconds, one hour leaves 125 seconds, so two
// minutes and five seconds: "01H:02M:05S" and "01h 02m". Parts are cut off, not rounded, so 59999
// still reads 59 seconds.
INSTANTIATE_TEST_SUITE_P(
    StringHelper, StringHelperCountdownTest,
    ::testing::Values(CountdownCase{"zero", 0, "00H:00M:00S", "00m 00s"},
                      CountdownCase{"just_under_a_minute", 59999, "00H:00M:59S", "00m 59s"},
                      CountdownCase{"five_minutes_nine_seconds", 5 * kMinute + 9 * kSecond, "00H:05M:09S", "05m 09s"},
                      CountdownCase{"one_hour_two_minutes_five", 3725 * kSecond, "01H:02M:05S", "01h 02m"},
                      CountdownCase{"two_hours_five_minutes", 2 * kHour + 5 * kMinute, "02H:05M:00S", "02h 05m"},
                      CountdownCase{"eleven_hours_thirty_minutes", 11 * kHour + 30 * kMinute + 45 * kSecond,
                                    "11H:30M:45S", "11h 30m"},
                      CountdownCase{"just_under_a_day", 86399 * kSecond, "23H:59M:59S", "23h 59m"},
                      CountdownCase{"exactly_one_day", kDay, "01D:00H:00M", "01 day"},
                      CountdownCase{"two_days_three_hours_four_minutes", 2 * kDay + 3 * kHour + 4 * kMinute,
                                    "02D:03H:04M", "02 days"},
                      CountdownCase{"three_days", 3 * kDay, "03D:00H:00M", "03 days"},
                      CountdownCase{"twelve_days", 12 * kDay + 10 * kHour + 11 * kMinute, "12D:10H:11M", "12 days"},
                      CountdownCase{"fraction_truncated", 1999.9, "00H:00M:01S", "00m 01s"},
                      // A count-down past its end, or no number at all, reads zero.
                      CountdownCase{"negative", -5 * kSecond, "00H:00M:00S", "00m 00s"},
                      CountdownCase{"large_negative", -3 * kDay, "00H:00M:00S", "00m 00s"},
                      CountdownCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), "00H:00M:00S",
                                    "00m 00s"}),
    [](const auto& p) { return std::string(p.param.name); });

// Converting a double that lies outside an integer type's range is undefined in C++, so such
// values need a bound before any cast. Only the day wording is checked, which leaves the exact
// bound free to change.
TEST(StringHelperCountdownTest, HugeValuesDoNotOverflow) {
  const std::string lobby = StringHelper::humanReadableTimeFromMillisecond(std::numeric_limits<double>::infinity());
  EXPECT_NE(lobby.find("D:"), std::string::npos);
  EXPECT_NE(StringHelper::humanReadableTimeFromMillisecondForMttTimer(1e300).find(" days"), std::string::npos);
}

}  // namespace
