/*
 * Parses strict decimal text and writes integers with Indian digit grouping or as short amounts in
 * L and Cr. Both formatters work on the unsigned magnitude and put the minus sign back last, so
 * digits are cut the same way for both signs.
 */
#include "host/NumberFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

std::string fixed6(double d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", d);
  return buf;
}

// Keeps at most two decimals, then drops ".00".
std::string twoDecimals(const std::string& t) {
  const size_t dot = t.find('.');
  std::string kept = dot == std::string::npos ? t.substr(0, 2) : t.substr(0, dot + 3);
  const size_t d = kept.find('.');
  if (d != std::string::npos && kept.compare(d + 1, 2, "00") == 0) kept.erase(d);
  return kept;
}

// Magnitude of a non-negative value as unsigned, safe for INT64_MIN.
uint64_t magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

}  // namespace

std::optional<int64_t> parseDecimal(const std::string& text) {
  if (text.empty()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // strtoll alone would also accept leading blanks and a '+'; this check refuses them, and a
    // lone "-" too.
    if (!(c >= '0' && c <= '9') && !(i == 0 && c == '-' && text.size() > 1)) return std::nullopt;
  }
  // strtoll does not clear errno on success, so a leftover ERANGE would reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
  return static_cast<int64_t>(v);
}

std::string formatIndianGrouping(int64_t value) {
  const std::string digits = std::to_string(magnitude(value));
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    const size_t left = n - i - 1;  // digits still to write
    // For 1234567 commas follow the digits that have 5 and 3 left, giving 12,34,567.
    if (left >= 3 && (left - 3) % 2 == 0) out += ',';
  }
  return value < 0 ? "-" + out : out;
}

std::string formatIndianShort(int64_t value) {
  const uint64_t v = magnitude(value);
  const std::string s = std::to_string(v);
  std::string out;
  if (s.size() <= 5) {
    out = formatIndianGrouping(static_cast<int64_t>(v));
  } else if (s.size() <= 7) {
    // 199999 / 1000 is 199, giving 1.99L; the integer division discards the rest, so nothing
    // rounds up to 2L.
    out = twoDecimals(fixed6(static_cast<double>(v / 1000) / 100.0)) + "L";
  } else {
    const std::string t = fixed6(static_cast<double>(v / 100000) / 100.0);
    // 12345678 becomes 1.23Cr; from ten digits on the decimals go, so 1234567890 becomes 123+Cr.
    if (s.size() <= 9) {
      out = twoDecimals(t) + "Cr";
    } else {
      out = t.substr(0, t.find('.')) + "+Cr";
    }
  }
  return value < 0 ? "-" + out : out;
}

}  // namespace host
