#pragma once
// The input checks of the login screens as plain functions: e-mail
// addresses, mobile numbers (complete and while typing), one-time codes and
// dates of birth. LoginController, the login screen and its panels call them
// under the names they use.
//
// No state; any thread.

#include <string>

namespace loginweb {

// One "@" and at least one "."; the last "." is neither the first nor the
// last character. Nothing else is looked at (the dot may stand before the "@").
bool isValidEmailAddress(const std::string& text);

// Exactly ten characters, each a digit.
bool isValidMobileNo(const std::string& text);

// The check made on every change of a number field. Sets maxLength first
// (13 for a text starting with "+", else 10; unchanged for an empty text):
// "+", "+9", "+91" pass; "+91" followed by digits passes when the first is
// 6 to 9; digits pass when the first is 6 to 9 (whatever their count).
bool isValidMobileNumber(const std::string& text, float& maxLength);

bool isNumber(char c);

// Every character a digit (the empty text passes).
bool isValidOtpFormat(const std::string& text);

// Pieces between dashes (empty ones dropped): at least three, the first of
// two digits, the second of two, the third of four; later pieces ignored.
bool isDobValid(const std::string& text);

}  // namespace loginweb
