#include "TextFormat.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "HostCalls.h"
#include "engine/core/FileUtils.h"

namespace velmo {

namespace {

std::string withoutFirst(std::string text, const std::string& part) {
  const std::size_t at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
  return text;
}

// The fixed-point text of a double with six decimals (1.23 -> 1.230000).
std::string fixedText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%f", value);
  return buffer;
}

// t kept up to two decimals (up to and including the second character after
// the first "."), or its first two characters when it has no ".".
std::string keepTwoDecimals(const std::string& t) {
  const std::size_t dot = t.find('.');
  if (dot == std::string::npos) return t.substr(0, 2);
  return t.substr(0, dot + 3);
}

// Indian digit grouping of a magnitude: the last three digits, then pairs
// (1234567 -> 12,34,567).
std::string groupedMagnitude(uint64_t m) {
  const std::string digits = std::to_string(m);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    const std::size_t left = digits.size() - i - 1;  // digits still to write
    if (left >= 3 && (left - 3) % 2 == 0) out += ',';
  }
  return out;
}

// The grouping of a signed amount, the most negative value included.
std::string grouped(int64_t amount) {
  if (amount >= 0) return groupedMagnitude(static_cast<uint64_t>(amount));
  return "-" + groupedMagnitude(0 - static_cast<uint64_t>(amount));
}

std::string shortFormOfMagnitude(uint64_t m) {
  const std::size_t n = std::to_string(m).size();
  if (n <= 5) return groupedMagnitude(m);
  if (n <= 9) {
    const bool lakh = n <= 7;
    const uint64_t unit = lakh ? 1000 : 100000;
    std::string t = keepTwoDecimals(fixedText(static_cast<double>(m / unit) / 100.0));
    TextFormat::removeDecimalIfDecimalIsZero(t);
    return t + (lakh ? "L" : "Cr");
  }
  const std::string t = fixedText(static_cast<double>(m / 100000) / 100.0);
  return t.substr(0, t.find('.')) + "+Cr";
}

int64_t truncateToInt64(float amount) {
  if (std::isnan(amount)) return 0;
  // 2^63 is exactly representable as a float; anything at or beyond it clamps.
  constexpr float kLimit = 9223372036854775808.0f;
  if (amount >= kLimit) return std::numeric_limits<int64_t>::max();
  if (amount < -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(amount);  // truncates toward zero
}

// Splits at single blanks: "a  b" gives a, "" and b; a trailing blank adds nothing.
std::vector<std::string> splitAtBlanks(std::string text) {
  std::vector<std::string> items;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) {
      items.push_back(text);
      break;
    }
    items.push_back(text.substr(0, blank));
    text.erase(0, blank + 1);
  }
  return items;
}

}  // namespace

std::string TextFormat::getChipsInFormattedForm(int64_t amount) {
  if (!hasNumberFormatter("getChipsFormattedForAndroid")) return grouped(amount);
  return getChipsFormatterForAndroid(amount);
}

std::string TextFormat::getChipsInFormat(float amount) {
  const int64_t whole = truncateToInt64(amount);
  if (!hasNumberFormatter("formatNumber")) return grouped(whole);
  return withoutFirst(getNoFormaterFor(whole), "US");
}

std::string TextFormat::getChipsInShortFormat(int64_t amount) {
  if (!hasNumberFormatter("getNumInLakhOrCrore")) return getFormattedCPP(amount);
  return withoutFirst(getNoFormaterForLorC(amount), "US");
}

std::string TextFormat::getFormattedCPP(int64_t amount) {
  if (amount >= 0) return shortFormOfMagnitude(static_cast<uint64_t>(amount));
  // The magnitude in unsigned arithmetic, so the most negative value works too.
  return "-" + shortFormOfMagnitude(0 - static_cast<uint64_t>(amount));
}

std::string TextFormat::removeDecimalIfDecimalIsZero(std::string& text) {
  const std::size_t dot = text.find('.');
  if (dot != std::string::npos && text.compare(dot + 1, 2, "00") == 0) text.erase(dot);
  return text;
}

std::string TextFormat::getPureErrorMsg(const std::string& message, const std::string& fallback) {
  const std::string rest = withoutFirst(message, "Error: ");
  return rest.empty() ? fallback : rest;
}

// Only the game's own scheme at the very start makes a deep link (schemes
// compare without regard to ASCII case); the scheme inside a foreign page's
// query, or another app's intent address, is just text of that page.
bool TextFormat::isDeepLinkUrl(const std::string& address) {
  static const std::string kOwnScheme = "fennolixquandrelo://";
  if (address.size() < kOwnScheme.size()) return false;
  for (std::size_t i = 0; i < kOwnScheme.size(); ++i) {
    char c = address[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kOwnScheme[i]) return false;
  }
  return true;
}

std::vector<std::string> TextFormat::getQueryDataVectorFromDeepLinkUrl(const std::string& address) {
  return splitAtBlanks(getQueryDataVectorFromDeepLinkUrlJNI(address));
}

bool TextFormat::fileExists(const std::string& name) {
  const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(name);
  if (path.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

}  // namespace velmo
