/*
 * Reads amounts from text and writes them as rupee strings, with the caller's DigitGrouping
 * placing the separators. Amounts in paise pass through convertToRupees first;
 * insertCurrencySymbol then cuts the decimals, has moneyInFormat group the whole part and puts the
 * symbol in front. The float overload and numberFormattedMessage both end in that same path.
 */
#include "MoneyFormat.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace appcore {
namespace {

constexpr const char* kRupee = "\xe2\x82\xb9";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the leading number after white space, or 0 when there is none.
std::size_t numberEnd(const std::string& text, std::size_t start, bool decimal) {
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (decimal && i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  // The result is an index into the text, not a length; returning start is how both readers learn
  // that no number was found, as for "-" or ".".
  if (digits == 0) return start;
  if (decimal && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // An exponent counts only with a digit behind it: "5e+2" is taken whole, "5e" ends after the
    // 5.
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

std::size_t firstNonSpace(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

std::string fixedSix(double value) {
  // The first call only measures; the extra byte is for the terminator and is dropped again below.
  const int size = std::snprintf(nullptr, 0, "%.6f", value);
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(&out[0], out.size(), "%.6f", value);
  out.resize(static_cast<std::size_t>(size));
  return out;
}

// A whole part that is an integer in range, read; false otherwise.
bool wholeNumber(const std::string& whole, int64_t* value) {
  std::size_t start = (!whole.empty() && whole[0] == '-') ? 1 : 0;
  if (start == whole.size()) return false;
  for (std::size_t i = start; i < whole.size(); ++i) {
    if (!isDigit(whole[i])) return false;
  }
  errno = 0;
  char* end = nullptr;
  const long long read = std::strtoll(whole.c_str(), &end, 10);
  // Out of range leaves the caller's value untouched, and moneyInFormat then keeps the text
  // ungrouped.
  if (errno == ERANGE) return false;
  *value = read;
  return true;
}

void dropZeroDecimals(std::string& text) {
  const std::size_t dot = text.find('.');
  if (dot != std::string::npos && text.compare(dot + 1, 2, "00") == 0) text.erase(dot);
}

}  // namespace

double readDecimal(const std::string& text) {
  const std::size_t start = firstNonSpace(text);
  const std::size_t end = numberEnd(text, start, true);
  if (end == start) return 0.0;
  const double value = std::strtod(text.substr(start, end - start).c_str(), nullptr);
  // A number too large for a double, such as "1e999", reads as 0 and not as infinity.
  return std::isfinite(value) ? value : 0.0;
}

int64_t readInteger(const std::string& text) {
  const std::size_t start = firstNonSpace(text);
  const std::size_t end = numberEnd(text, start, false);
  if (end == start) return 0;
  errno = 0;
  const long long value = std::strtoll(text.substr(start, end - start).c_str(), nullptr, 10);
  return errno == ERANGE ? 0 : value;
}

std::string convertToRupees(const std::string& paise) {
  const double value = paise.empty() ? 0.0 : readDecimal(paise);
  std::string text = fixedSix(value / 100.0);
  const std::size_t dot = text.find('.');
  // Cuts instead of rounding to two decimals: "12345" paise becomes "123.450000", then "123.45".
  if (dot != std::string::npos && text.size() > dot + 3) text.resize(dot + 3);
  return text;
}

void moneyInFormat(std::string& text, DigitGrouping group) {
  const std::size_t dot = text.find('.');
  const bool hasPoint = dot != std::string::npos;
  const std::string whole = hasPoint ? text.substr(0, dot) : text;
  const std::string decimals = hasPoint ? text.substr(dot + 1) : std::string();
  int64_t value = 0;
  // A whole part under four characters needs no separator, so "999.50" stays as it is.
  if (whole.size() >= 4 && wholeNumber(whole, &value)) {
    text = group(value);
    // Decimals survive grouping only up to five characters of whole part: "12345.67" keeps .67,
    // "123456.78" loses .78.
    if (whole.size() <= 5 && hasPoint) text += "." + decimals;
  }
  dropZeroDecimals(text);
}

void insertCurrencySymbol(std::string& text, DigitGrouping group) {
  const float value = static_cast<float>(readDecimal(text));
  // Zero, negative and unreadable amounts all end as "0" behind the symbol.
  if (!(value > 0.0f)) {
    text = "0";
  } else {
    const std::size_t dot = text.find('.');
    const std::size_t cut = dot == std::string::npos ? text.size() : dot + 3;
    if (text.size() >= cut) {
      text.resize(cut);
      moneyInFormat(text, group);
    }
  }
  // The symbol goes in last because readDecimal finds no number behind it; text that already
  // carries one would come out as 0.
  text.insert(0, kRupee);
}

std::string moneyInFormat(float rupees, DigitGrouping group) {
  std::string text = fixedSix(static_cast<double>(rupees));
  insertCurrencySymbol(text, group);
  return text;
}

std::string numberFormattedMessage(const std::string& message, DigitGrouping group) {
  std::string result;
  std::size_t i = 0;
  while (i < message.size()) {
    while (i < message.size() && std::isspace(static_cast<unsigned char>(message[i]))) ++i;
    std::size_t end = i;
    while (end < message.size() && !std::isspace(static_cast<unsigned char>(message[end]))) ++end;
    if (end == i) break;
    std::string word = message.substr(i, end - i);
    bool digits = true;
    for (char c : word) digits = digits && isDigit(c);
    // Only words made wholly of digits are taken, as paise: "150000" becomes "1500.00", is grouped
    // and loses its ".00", while "150000," with its comma stays unchanged.
    if (digits) {
      word = convertToRupees(word);
      insertCurrencySymbol(word, group);
    }
    // Words are joined by one space, so line breaks and runs of blanks in the message are not
    // kept.
    if (!result.empty()) result += ' ';
    result += word;
    i = end;
  }
  return result;
}

}  // namespace appcore
