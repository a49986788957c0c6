// Paise to rupees, the display form with the currency sign, grouping and the
// amounts inside server messages, as tables over a marked grouping.

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/MoneyFormat.h"

namespace {

// Marks what the host's formatter grouped.
std::string marked(int64_t amount) { return "<" + std::to_string(amount) + ">"; }

const std::string kRupee = "\xe2\x82\xb9";

TEST(MoneyFormatTest, PaiseBecomeRupeesWithTwoDecimalsCutNotRounded) {
  const std::pair<const char*, const char*> rows[] = {
      {"12345", "123.45"}, {"5", "0.05"}, {"0", "0.00"}, {"abc", "0.00"}, {"", "0.00"},
      {"-150", "-1.50"}, {"1999.9", "19.99"}, {"100000000000", "1000000000.00"}, {"  250xyz", "2.50"},
      // Not a decimal number: no hex, no infinity, and a value out of range counts as 0.
      {"0x10", "0.00"}, {"inf", "0.00"}, {"1e999", "0.00"}, {"1e2", "1.00"}};
  for (const auto& [paise, rupees] : rows) EXPECT_EQ(appcore::convertToRupees(paise), rupees) << paise;
}

TEST(MoneyFormatTest, TheDisplayFormCutsGroupsAndDropsZeroDecimals) {
  const std::pair<const char*, std::string> rows[] = {
      {"0.00", "0"}, {"-3.50", "0"}, {"", "0"}, {"15.00", "15"}, {"15.50", "15.50"}, {"0.05", "0.05"},
      {"123.456000", "123.45"}, {"12.5", "12.5"}, {"1234.5", "1234.5"}, {"123", "123"},
      {"1500.00", "<1500>"}, {"1500.75", "<1500>.75"}, {"12345.10", "<12345>.10"}, {"123456.78", "<123456>"},
      {"1500", "<1500>"}};
  for (const auto& [text, shown] : rows) {
    std::string value = text;
    appcore::insertCurrencySymbol(value, marked);
    EXPECT_EQ(value, kRupee + shown) << text;
  }
}

TEST(MoneyFormatTest, GroupingByTheLengthOfTheWholePart) {
  const std::pair<const char*, const char*> rows[] = {
      {"1500.00", "<1500>"},         {"123456.78", "<123456>"}, {"150.500000", "150.500000"},
      {"150.000000", "150"},         {"150.005", "150"},        {"99999", "<99999>"},
      // A whole part that is no integer, or too long for one, stays as it is.
      {"12a4.50", "12a4.50"},        {"99999999999999999999.00", "99999999999999999999"}};
  for (const auto& [text, shown] : rows) {
    std::string value = text;
    appcore::moneyInFormat(value, marked);
    EXPECT_EQ(value, shown) << text;
  }
}

TEST(MoneyFormatTest, RupeeAmountsAndMessages) {
  EXPECT_EQ(appcore::moneyInFormat(1500.0f, marked), kRupee + "<1500>");
  EXPECT_EQ(appcore::moneyInFormat(0.5f, marked), kRupee + "0.50");
  EXPECT_EQ(appcore::moneyInFormat(12.5f, marked), kRupee + "12.50");
  EXPECT_EQ(appcore::moneyInFormat(-5.0f, marked), kRupee + "0");
  const std::pair<const char*, std::string> messages[] = {
      {"You won  1500 chips", "You won " + kRupee + "15 chips"},
      {"Won 1500.", "Won 1500."},
      {"", ""},
      {"\t 250000\nleft 15.00, 1500,", kRupee + "<2500> left 15.00, 1500,"}};
  for (const auto& [message, shown] : messages) {
    EXPECT_EQ(appcore::numberFormattedMessage(message, marked), shown) << message;
  }
}

TEST(MoneyFormatTest, NumbersAreReadFromTheirStart) {
  EXPECT_DOUBLE_EQ(appcore::readDecimal(" -2.5e1x"), -25.0);
  EXPECT_DOUBLE_EQ(appcore::readDecimal(".5"), 0.5);
  EXPECT_DOUBLE_EQ(appcore::readDecimal("."), 0.0);
  EXPECT_DOUBLE_EQ(appcore::readDecimal("3e"), 3.0);
  EXPECT_EQ(appcore::readInteger(" 7.9"), 7);
  EXPECT_EQ(appcore::readInteger("level"), 0);
  EXPECT_EQ(appcore::readInteger("99999999999999999999"), 0);
}

}  // namespace
