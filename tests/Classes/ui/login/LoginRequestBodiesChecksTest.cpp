// The input checks of the login screens: e-mail addresses, mobile numbers
// (complete, and while typing with the field's maximum length), one-time
// codes and dates of birth.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/login/LoginChecks.h"

namespace {

// The test resets the float to 0 before each call, so a row with maxLength 0 expects the check to
// leave no limit behind, as for the empty text.
struct TypingCase {
  const char* text;
  bool valid;
  float maxLength;  // after the check, starting from 0
};

// A leading "+" gives the limit 13 ("+91" and ten digits), any other first character here 10, and
// a failing text such as "+92" still sets it. "+" and "+9" pass because they can still grow into
// "+91". Fourteen digits pass too: length is reported through maxLength, not judged.
TEST(LoginChecksTest, NumberWhileTypingFollowsTheCountryCodeAndTheFirstDigit) {
  const TypingCase cases[] = {
      {"+", true, 13},           {"+9", true, 13},          {"+91", true, 13},
      {"+92", false, 13},        {"+915", false, 13},       {"+9198", true, 13},
      {"+91987654321x", false, 13}, {"5123", false, 10},    {"98765432109876", true, 10},
      {"9876a", false, 10},      {"", false, 0},            {"+1", false, 13},
  };
  for (const TypingCase& c : cases) {
    float maxLength = 0;
    EXPECT_EQ(loginweb::isValidMobileNumber(c.text, maxLength), c.valid) << c.text;
    EXPECT_EQ(maxLength, c.maxLength) << c.text;
  }
}

// "+919876543" has ten characters and still fails, because the "+" is not a digit.
TEST(LoginChecksTest, CompleteNumberIsTenDigits) {
  const std::pair<const char*, bool> cases[] = {
      {"9876543210", true}, {"98765432109876", false}, {"987654321", false},
      {"98765432a0", false}, {"+919876543", false},    {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(loginweb::isValidMobileNo(c.first), c.second) << c.first;
}

// The position of the last dot decides: "@.x" passes with its dot at index 1, while ".ab@c" has it
// first and "ab@c." has it at the end.
TEST(LoginChecksTest, EmailNeedsOneAtAndALastDotInside) {
  const std::pair<const char*, bool> cases[] = {
      {"a.b@c.in", true},   {"first.last@host", true},  // the dot may stand before the "@"
      {"a@b@c.in", false},  {".ab@c", false},           // only dot first
      {"ab@c.", false},     {"ab@c", false},            {"", false},
      {"a b@c.d", true},    {"@.x", true},
  };
  for (const auto& c : cases) EXPECT_EQ(loginweb::isValidEmailAddress(c.first), c.second) << c.first;
}

// Length is not part of this check, so empty text passes.
TEST(LoginChecksTest, OtpFormatIsDigitsOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"123456", true}, {"", true}, {"12a456", false}, {" 12345", false}, {"1234567", true},
  };
  for (const auto& c : cases) EXPECT_EQ(loginweb::isValidOtpFormat(c.first), c.second) << c.first;
}

// Empty pieces between dashes are skipped, so "12--05-1990" still gives 12, 05 and 1990. A fourth
// piece is ignored, and the calendar is not consulted: "31-02-2099" passes.
TEST(LoginChecksTest, DateOfBirthHasTwoTwoAndFourDigitPieces) {
  const std::pair<const char*, bool> cases[] = {
      {"12-05-1990", true},  {"12-5-1990", false},    {"12-05-90", false},  {"12--05-1990", true},
      {"-12-05-1990-", true}, {"12-05-1990-7", true}, {"", false},          {"31-02-2099", true},
      {"01/02/2000", false}, {"1a-05-1990", false},   {"12-05", false},
  };
  for (const auto& c : cases) EXPECT_EQ(loginweb::isDobValid(c.first), c.second) << c.first;
}

}  // namespace
