/*
 * Tests login input by plain character comparison, without locale or regular expressions. The
 * number, code and date checks share one digit scan, and no text is trimmed first, so a space or
 * separator inside a number makes it fail.
 */
#include "LoginChecks.h"

#include <vector>

namespace loginweb {

namespace {

bool allDigits(const std::string& text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (!isNumber(text[i])) return false;
  }
  return true;
}

bool isMobileLead(char c) { return c >= '6' && c <= '9'; }

}  // namespace

bool isNumber(char c) { return c >= '0' && c <= '9'; }

bool isValidEmailAddress(const std::string& text) {
  if (text.empty()) return false;
  std::size_t at = std::string::npos;
  std::size_t lastDot = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '@') {
      if (at != std::string::npos) return false;
      at = i;
    } else if (text[i] == '.') {
      lastDot = i;
    }
  }
  // Example: "a@b." has its last dot at index 3, the final one, and fails; "a.b@c" has it at 1 and
  // passes.
  if (at == std::string::npos || lastDot == std::string::npos) return false;
  return lastDot != 0 && lastDot != text.size() - 1;
}

bool isValidMobileNo(const std::string& text) { return text.size() == 10 && allDigits(text, 0); }

bool isValidMobileNumber(const std::string& text, float& maxLength) {
  if (text.empty()) return false;
  static const std::string kCountryCode = "+91";
  if (text[0] == '+') {
    maxLength = 13;
    // Up to three characters, the text must be a beginning of the code, so "+8" fails at its
    // second character. Returning here also keeps the index below in range, as text[3] exists only
    // from four characters on.
    if (text.size() <= kCountryCode.size()) return kCountryCode.compare(0, text.size(), text) == 0;
    return text.compare(0, kCountryCode.size(), kCountryCode) == 0 && isMobileLead(text[kCountryCode.size()]) &&
           allDigits(text, kCountryCode.size());
  }
  maxLength = 10;
  return isMobileLead(text[0]) && allDigits(text, 0);
}

bool isValidOtpFormat(const std::string& text) { return allDigits(text, 0); }

bool isDobValid(const std::string& text) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text) {
    if (c == '-') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  if (pieces.size() < 3) return false;
  // "1-2-2000" fails because its first piece has one digit; "01--02-2000" passes because the empty
  // piece was dropped.
  const std::size_t widths[3] = {2, 2, 4};
  for (int i = 0; i < 3; ++i) {
    if (pieces[i].size() != widths[i] || !allDigits(pieces[i], 0)) return false;
  }
  return true;
}

}  // namespace loginweb
