#pragma once
// The login screens' text rules as plain functions: the login field's
// filter, its number-or-address classification, the one-time code's
// states, the OTP notice and the masked password.
//
// Static members without state; any thread.

#include <string>

class LoginText {
 public:
  // The text with every character other than the ASCII letters and digits,
  // '+', '.' and '@' removed (a byte of a multi-byte character counts as such
  // a character).
  static std::string filterFieldText(const std::string& text);

  // One "@" and at least one "."; the last "." is neither the first nor the
  // last character.
  static bool isValidEmailAddress(const std::string& text);
  // A number while typing: "+", "+9", "+91" pass; "+91" followed by digits
  // passes when the first is 6 to 9; digits pass when the first is 6 to 9.
  static bool isValidMobileNumber(const std::string& text);
  // Exactly ten ASCII digits.
  static bool isValidMobileNo(const std::string& text);
  static bool allDigits(const std::string& text);

  enum class EntryKind { kNone, kNumber, kEmail };
  struct Classification {
    EntryKind kind = EntryKind::kNone;
    bool valid = false;
    // The error text the login screen keeps; empty leaves it as it was.
    std::string errorText;
  };
  // The login field's text as a number or an e-mail address: "+" or a
  // digit first with no "@" and at most ten characters (any length after
  // "+") is a number; anything else an address. An empty text is kNone.
  static Classification classifyEntry(const std::string& text);

  // The one-time code box: complete (six digits, SUBMIT enabled), partial
  // (digits, fewer than six), invalid (a non-digit: the clear button and the
  // error strip show), too long (more than six).
  enum class OtpEntry { kEmpty, kPartial, kComplete, kInvalid, kTooLong };
  static OtpEntry otpEntry(const std::string& text);

  // "OTP has been sent to " and the number, or for an address the part of
  // the server's message between its first "o" and the first "." after it.
  static std::string otpNotice(const std::string& identifier, const std::string& message);

  // As many '*' as the text has characters.
  static std::string masked(const std::string& text);
};
