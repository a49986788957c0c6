#pragma once
// The login field's text rules as plain functions.
//
// Static members without state; any thread.

#include <string>

class LoginText {
 public:
  // The text with every character other than the ASCII letters and digits,
  // '+', '.' and '@' removed (a byte of a multi-byte character counts as such
  // a character).
  static std::string filterFieldText(const std::string& text);
};
