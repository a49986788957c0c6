#include "StringHelper.h"

#include <cmath>

namespace {

constexpr long long kSecondsPerDay = 86400;

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Whole seconds of a count-down: truncated; negative and non-numbers read 0.
long long wholeSeconds(double milliseconds) {
  constexpr double kLimit = 9.0e15;  // milliseconds, well inside a long long
  if (!(milliseconds > 0.0)) return 0;
  if (milliseconds > kLimit) milliseconds = kLimit;
  return static_cast<long long>(milliseconds / 1000.0);
}

// The first number of a count-down: at least two digits.
std::string leading(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A later number, after its separator: the separator then "0" when below 10.
std::string following(const char* separator, long long value) {
  return std::string(separator) + (value < 10 ? "0" : "") + std::to_string(value);
}

struct Fields {
  long long days, hours, minutes, seconds;
};

Fields fieldsOf(long long s) {
  return {s / 86400, s / 3600 - (s / 86400) * 24, s / 60 - (s / 3600) * 60, s - (s / 60) * 60};
}

}  // namespace

std::string StringHelper::string_to_hex(const std::string& text) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 2);
  for (unsigned char c : text) {
    out += kDigits[c >> 4];
    out += kDigits[c & 0x0F];
  }
  return out;
}

std::string StringHelper::hex_to_string(const std::string& hex) {
  if (hex.size() % 2 != 0) return hex;
  std::string out;
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = hexDigitValue(hex[i]);
    const int low = hexDigitValue(hex[i + 1]);
    int value = 0;
    if (high >= 0) value = low >= 0 ? high * 16 + low : high;
    out += static_cast<char>(value);
  }
  return out;
}

bool StringHelper::is_hex_notation(const std::string& text) {
  if (text.size() <= 2) return false;
  for (std::size_t i = 2; i < text.size(); ++i) {
    if (hexDigitValue(text[i]) < 0) return false;
  }
  return true;
}

bool StringHelper::replace(std::string& text, const std::string& pattern, const std::string& replacement, bool all) {
  std::size_t at = text.find(pattern);
  if (!all) {
    if (at == std::string::npos) return false;
    text.replace(at, pattern.size(), replacement);
    return true;
  }
  // Searching from the start again ends only when each replacement cannot
  // bring the pattern back by itself; otherwise search after the inserted text.
  const bool fromStart = !pattern.empty() && replacement.find(pattern) == std::string::npos;
  while (at != std::string::npos) {
    text.replace(at, pattern.size(), replacement);
    if (pattern.empty()) break;  // one insertion; an empty pattern is everywhere
    at = text.find(pattern, fromStart ? 0 : at + replacement.size());
  }
  return true;
}

std::string StringHelper::humanReadableTimeFromMillisecond(double milliseconds) {
  const long long s = wholeSeconds(milliseconds);
  const Fields p = fieldsOf(s);
  if (s < kSecondsPerDay)
    return leading(p.hours) + "H" + following(":", p.minutes) + "M" + following(":", p.seconds) + "S";
  return leading(p.days) + "D" + following(":", p.hours) + "H" + following(":", p.minutes) + "M";
}

std::string StringHelper::humanReadableTimeFromMillisecondForMttTimer(double milliseconds) {
  const long long s = wholeSeconds(milliseconds);
  const Fields p = fieldsOf(s);
  if (s >= kSecondsPerDay) return leading(p.days) + (s < 2 * kSecondsPerDay ? " day" : " days");
  if (p.hours > 0) return leading(p.hours) + "h" + following(" ", p.minutes) + "m";
  return leading(p.minutes) + "m" + following(" ", p.seconds) + "s";
}
