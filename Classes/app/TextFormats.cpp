/*
 * Converts between UTF-8 and wide strings, shortens text for display, picks a font size, and turns
 * numbers and ages into text. The UTF-8 reading functions step through their input with decodeAt,
 * so a character means one code point, and each byte that begins no valid sequence counts as one
 * character. The trimming functions count the characters, work out how many to keep, cut with
 * firstCharacters and append the ellipsis. Fitting to a width relies on a measuring callback from
 * the caller. Nothing here keeps state between calls.
 */
#include "TextFormats.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <type_traits>

namespace appcore {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr const char* kEllipsis = "...";

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character at `pos`: its code point and its length in bytes.
// An invalid sequence is one byte long and decodes to U+FFFD.
std::size_t decodeAt(const std::string& text, std::size_t pos, char32_t* codePoint) {
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  *codePoint = kReplacement;
  if (lead < 0x80) {
    *codePoint = lead;
    return 1;
  }
  // Lead byte forms: its marker bits, the payload bits it carries, the
  // sequence length and the smallest code point that needs that length.
  struct LeadForm {
    unsigned char mask;
    unsigned char marker;
    std::size_t length;
    char32_t minimum;
  };
  // The masks test different prefixes, so at most one row matches a lead byte. A stray
  // continuation byte or a lead of 0xF8 and above matches none and is consumed alone.
  static constexpr LeadForm kForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  const LeadForm* form = nullptr;
  for (const LeadForm& candidate : kForms) {
    if ((lead & candidate.mask) == candidate.marker) form = &candidate;
  }
  if (!form) return 1;
  const std::size_t length = form->length;
  const char32_t minimum = form->minimum;
  char32_t value = lead & static_cast<unsigned char>(~form->mask);
  // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
  // never reads past it.
  if (pos + length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[pos + i]);
    // Consuming only the lead lets decoding resume at the very next byte: E2 41 gives U+FFFD and
    // then 'A', so the letter is not swallowed.
    if (!isContinuation(next)) return 1;
    value = (value << 6) | (next & 0x3F);
  }
  // Rejects overlong forms, values above the Unicode range and surrogates. C0 80, for instance,
  // yields 0, below the minimum 0x80 for two bytes.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 1;
  *codePoint = value;
  return length;
}

void appendUtf8(char32_t cp, std::string* out) {
  // Replacing unencodable values first keeps the output valid UTF-8; the branches below then
  // choose the length. U+20AC takes the three-byte branch and becomes E2 82 AC.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    *out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out += static_cast<char>(0xC0 | (cp >> 6));
    *out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out += static_cast<char>(0xE0 | (cp >> 12));
    *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (cp >> 18));
    *out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The first `count` characters of the text, cut between characters.
std::string firstCharacters(const std::string& text, std::size_t count) {
  std::size_t pos = 0;
  char32_t ignored;
  for (std::size_t i = 0; i < count && pos < text.size(); ++i) pos += decodeAt(text, pos, &ignored);
  return text.substr(0, pos);
}

// A character count from a float: nothing when not above 0, at most `limit`.
std::size_t countFrom(double value, std::size_t limit) {
  // Written as a negation so that NaN also gives 0. Both range checks come before the cast because
  // converting an out-of-range double to an integer is undefined.
  if (!(value > 0.0)) return 0;
  if (value >= static_cast<double>(limit)) return limit;
  return static_cast<std::size_t>(value);
}

std::string ageText(long long amount, const char* singular, const char* plural, bool useSingular) {
  return std::to_string(amount) + (useSingular ? singular : plural);
}

}  // namespace

std::wstring utf8_to_wstring(const std::string& text) {
  std::wstring out;
  // Each character takes at least one byte, so the byte count is an upper bound on the wide
  // length.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    char32_t cp;
    pos += decodeAt(text, pos, &cp);
    out += static_cast<wchar_t>(cp);
  }
  return out;
}

std::string wstring_to_utf8(const std::wstring& text) {
  static_assert(sizeof(wchar_t) >= 4, "wide characters hold whole code points");
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    // A negative wide character turns into a huge unsigned value, which appendUtf8 replaces with
    // U+FFFD.
    const auto value = static_cast<std::make_unsigned_t<wchar_t>>(c);
    appendUtf8(static_cast<char32_t>(value), &out);
  }
  return out;
}

std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  std::size_t pos = 0;
  char32_t ignored;
  while (pos < text.size()) {
    pos += decodeAt(text, pos, &ignored);
    ++count;
  }
  return count;
}

std::string getTrimmedStringWithRange(const std::string& text, float maxChars) {
  const std::size_t count = characterCount(text);
  if (!(static_cast<double>(maxChars) < static_cast<double>(count))) return text;
  // The three dots count towards the limit: 12 characters with a limit of 10 keep 7 plus the dots.
  // With a limit of 3 or less only the dots remain.
  return firstCharacters(text, countFrom(static_cast<double>(maxChars) - 3.0, count)) + kEllipsis;
}

std::string getTrimmedStringDiff(const std::string& text, float dropChars) {
  const std::size_t count = characterCount(text);
  if (!(dropChars > 0.0f)) return text;
  // The result is dropChars shorter than the text, dots included: 12 characters with 1 dropped
  // keep 8 and end up as 11.
  const double kept = static_cast<double>(count) - static_cast<double>(dropChars) - 3.0;
  return firstCharacters(text, countFrom(kept, count)) + kEllipsis;
}

std::string getTrimmedStringToFitIn(const std::string& text, float width, const LabelWidth& measure) {
  if (text.empty()) return std::string();
  const std::optional<float> first = measure ? measure(text) : std::nullopt;
  if (!first) return text;
  const float limit = width - 10.0f;
  // A measured width of zero is treated like a missing measurement, and the text is returned
  // whole.
  if (*first == 0.0f || !(*first > limit)) return text;
  std::string candidate = text;
  for (std::size_t cut = 1;; ++cut) {
    const std::size_t previousBytes = candidate.size();
    // Cuts from the full text each time, not from the last candidate, so dots never pile up. Once
    // only the dots are left the next candidate is no shorter, which ends the loop.
    candidate = getTrimmedStringDiff(text, static_cast<float>(cut));
    // Each step must shorten the text; otherwise the loop ends here.
    if (candidate.size() >= previousBytes) break;
    const std::optional<float> w = measure(candidate);
    if (!w || !(*w > limit)) break;
  }
  return candidate;
}

float getMaximumFontSizeForTheStringToFitIn(const std::string& text, float width, float size, float minSize,
                                            const LabelWidthAtSize& measure) {
  if (text.empty() || !measure || !std::isfinite(size) || !std::isfinite(minSize)) return size;
  // The size that ends the loop is returned unmeasured: from 20 with a minimum of 16, it measures
  // 20 and 18, then gives 16.
  while (minSize < size) {
    const float w = measure(size);
    if (w < width - 10.0f || w == 0.0f) return size;
    const float smaller = size - 2.0f;
    if (!(smaller < size)) return size;  // too large a number for steps of 2
    size = smaller;
  }
  return size;
}

// Searches bytes in the half-open range from..to, clamped to the text, and returns a byte index or
// -1. A space byte never occurs inside a multibyte UTF-8 character.
int spaceFinder(const std::string& text, int from, int to) {
  const int size = text.size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(text.size());
  if (from < 0) from = 0;
  if (to > size) to = size;
  for (int i = from; i < to; ++i) {
    if (text[static_cast<std::size_t>(i)] == ' ') return i;
  }
  return -1;
}

std::string zeroPadNumber(int number, int width) {
  std::ostringstream out;
  // With std::internal the zeros go between sign and digits: -5 at width 3 gives "-05". Longer
  // numbers are not cut.
  out << std::setfill('0') << std::internal << std::setw(width) << number;
  return out.str();
}

std::string getTimeElapsedWithTimeStamp(double timeStamp, double now) {
  constexpr double kLimit = 9.0e15;  // well inside a long long
  double age = now - timeStamp;
  if (!std::isfinite(age)) age = 0.0;
  // Clamping keeps the cast below within the range of long long.
  age = std::fmax(-kLimit, std::fmin(kLimit, age));
  const long long s = static_cast<long long>(age);  // truncated toward zero
  constexpr long long kDay = 86400;
  constexpr long long kHour = 3600;
  constexpr long long kMinute = 60;
  // Units are tried from largest to smallest and the division drops the remainder: 7300 seconds
  // give "2 hours ago.". Below twice the unit the quotient is 1, hence the singular.
  if (s >= kDay) return ageText(s / kDay, " day ago.", " days ago.", s < 2 * kDay);
  if (s >= kHour) return ageText(s / kHour, " hour ago.", " hours ago.", s < 2 * kHour);
  if (s >= kMinute) return ageText(s / kMinute, " minute ago.", " minutes ago.", s < 2 * kMinute);
  return ageText(s, " second ago.", " seconds ago.", s == 1);
}

double decimalValueOrZero(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && (*begin == ' ' || *begin == '\t')) ++begin;
  double value = 0.0;
  // std::from_chars ignores the locale and stops at the first character that does not fit, so
  // "12.5abc" gives 12.5. It accepts neither leading blanks, skipped above, nor a plus sign, so
  // "+5" gives 0.
  const std::from_chars_result result = std::from_chars(begin, end, value);
  // The finite check is needed because "inf" and "nan" parse without an error.
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0;
  return value;
}

}  // namespace appcore
