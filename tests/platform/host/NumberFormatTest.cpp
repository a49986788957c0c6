/*
 * Checks Indian digit grouping, the short form in L and Cr, and strict decimal parsing against
 * fixed inputs.
 */
#include "host/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace host {
namespace {

TEST(NumberFormatTest, IndianGrouping) {
  // The last three digits form one group and the rest go in pairs. The int64 minimum is here
  // because its negation overflows.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},          {999, "999"},           {1000, "1,000"},           {12345, "12,345"},
      {123456, "1,23,456"}, {12345678, "1,23,45,678"}, {-1234567, "-12,34,567"},
      {std::numeric_limits<int64_t>::min(), "-92,23,37,20,36,85,47,75,808"},
  };
  for (const auto& [v, want] : cases) EXPECT_EQ(formatIndianGrouping(v), want) << v;
}

TEST(NumberFormatTest, IndianShortForm) {
  // Decimals are cut, not rounded: 9999999 / 100000 = 99.99999 gives 99.99L. From 100 Cr up only
  // the whole part and a plus remain.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0"},           {999, "999"},            {1234, "1,234"},       {99999, "99,999"},
      {100000, "1L"},     {123456, "1.23L"},       {150000, "1.50L"},     {1234567, "12.34L"},
      {9999999, "99.99L"}, {12345678, "1.23Cr"},   {100000000, "10Cr"},   {999999999, "99.99Cr"},
      {1234567890, "123+Cr"}, {10000000000, "1000+Cr"}, {-123456, "-1.23L"},
  };
  for (const auto& [v, want] : cases) EXPECT_EQ(formatIndianShort(v), want) << v;
}

TEST(NumberFormatTest, ParseDecimalTakesOnlyWholeNumbers) {
  EXPECT_EQ(parseDecimal("42"), 42);
  EXPECT_EQ(parseDecimal("-7"), -7);
  // The twenty nines do not fit in int64_t, so overflow is refused too.
  for (const char* bad : {"", "-", "1.5", " 1", "1 ", "12a", "99999999999999999999", "+3"}) {
    EXPECT_FALSE(parseDecimal(bad)) << bad;
  }
}

}  // namespace
}  // namespace host
