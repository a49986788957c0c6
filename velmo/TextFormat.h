#pragma once
// Text operations behind GameHelper's formatting calls: chip and money amounts
// (through the host's number formatter, or locally in the Indian short form
// with "," for thousands, "L" for lakh and "Cr" for crore), server error
// clean-up, deep-link recognition and splitting, and a file-existence test.
//
// Main thread (the host calls go through the wrappers of HostCalls.h).
// Pure functions of their arguments and the host's answers.

#include <cstdint>
#include <string>
#include <vector>

namespace velmo {

class TextFormat {
 public:
  // The host formatter's "getChipsFormattedForAndroid" answer for the decimal
  // text of the amount, as it comes. When the host lacks the method, the
  // amount in Indian digit grouping (12,34,567; -1,234).
  static std::string getChipsInFormattedForm(int64_t amount);
  // The host's "formatNumber" answer for the amount truncated toward zero
  // (1999.9 gives 1999), without its first "US". A NaN counts as 0 and
  // amounts beyond the 64-bit range as its nearest end. When the host lacks
  // the method, that whole amount in Indian digit grouping.
  static std::string getChipsInFormat(float amount);
  // The host's "getNumInLakhOrCrore" answer without its first "US"; when the
  // host lacks the method, the local short form (getFormattedCPP).
  static std::string getChipsInShortFormat(int64_t amount);

  // The local Indian short form: 999, 1,234, 12,345, 1L, 1.23L, 12.34L,
  // 1.23Cr, 10Cr, 123+Cr. A negative amount is the form of its magnitude with
  // a leading "-" (-1,234, -1.5L is "-1.50L").
  static std::string getFormattedCPP(int64_t amount);

  // Cuts the text at its first "." when the two characters after it are
  // "00" (1.00 -> 1, 12.005 -> 12; 1.50, 5.0 and 007 stay). Changes the
  // argument and returns a copy of it.
  static std::string removeDecimalIfDecimalIsZero(std::string& text);

  // The message without its first "Error: " (wherever it stands); the
  // fallback when nothing is left.
  static std::string getPureErrorMsg(const std::string& message, const std::string& fallback);

  // True when the address starts with the app's own scheme
  // "fennolixquandrelo://" (the scheme in any ASCII case).
  static bool isDeepLinkUrl(const std::string& address);
  // The host activity's "getQueryDataVectorFromDeepLinkUrl" answer split at
  // single blanks (two blanks in a row give an empty item; one trailing blank
  // adds nothing). Empty when the host answers nothing or lacks the method.
  static std::vector<std::string> getQueryDataVectorFromDeepLinkUrl(const std::string& address);

  // True when the name, resolved through the engine's search paths, can be
  // opened for reading.
  static bool fileExists(const std::string& name);
};

}  // namespace velmo
