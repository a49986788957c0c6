/*
 * Pins down the text that TextFormat produces, with and without a phone host behind it. The plain
 * tests call functions that need no host, while the HostFormatTest cases run against a DesktopHost
 * whose answers are scripted with setAnswer or taken away with removeMethod. The host's call log
 * then shows which arguments were sent. Two pieces of state outlive a test: the call log, which
 * the fixture clears, and the search paths of FileUtils, which the file test saves and puts back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "velmo/TextFormat.h"
#include "VelmoUtilTestHelpers.h"
#include "engine/core/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/HostClasses.h"

namespace {

using velmo::TextFormat;
namespace classes = host::classes;

// Below 100000 the amount is written in full with groups of three digits. From 100000 it counts in
// units of 100000 (L), from 10000000 in units of 10000000 (Cr). Digits past the second decimal are
// cut, not rounded: 9999999 is 99.99999 L and reads "99.99L".
TEST(TextFormatTest, FormattedCppShortForm) {
  struct Case {
    int64_t amount;
    const char* text;
  };
  // A whole number of units loses its decimals ("1L", "10Cr"), but 150000 keeps both digits as
  // "1.50L". From 100 Cr, an amount with a remainder or four digits of units shows a plus sign
  // instead of decimals: 1234567890 is 123.45 Cr and reads "123+Cr". The smallest int64_t is
  // listed because its magnitude does not fit in int64_t, so simply negating it would overflow.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {1234, "1,234"},
      {12345, "12,345"},
      {99999, "99,999"},
      {100000, "1L"},
      {105000, "1.05L"},
      {123456, "1.23L"},
      {150000, "1.50L"},
      {1234567, "12.34L"},
      {9999999, "99.99L"},
      {12345678, "1.23Cr"},
      {100000000, "10Cr"},
      {123456789, "12.34Cr"},
      {999999999, "99.99Cr"},
      {1234567890, "123+Cr"},
      {10000000000, "1000+Cr"},
      {std::numeric_limits<int64_t>::max(), "922337203685+Cr"},
      // Negative amounts: the magnitude's form behind a minus sign.
      {-1, "-1"},
      {-999, "-999"},
      {-1234, "-1,234"},
      {-12345, "-12,345"},
      {-150000, "-1.50L"},
      {-100000000, "-10Cr"},
      {std::numeric_limits<int64_t>::min(), "-922337203685+Cr"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextFormat::getFormattedCPP(c.amount), c.text) << c.amount;
}

// Two zeros right after the point cut the text at the point, whatever follows them: "12.005"
// becomes "12" and "10.00L" loses its letter too. A single zero is not enough, so "5.0" stays.
TEST(TextFormatTest, RemoveDecimalIfDecimalIsZero) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"1.00", "1"},  {"12.005", "12"}, {"10.00L", "10"}, {"1.50", "1.50"}, {"5.0", "5.0"},
                        {"007", "007"}, {"", ""},         {".", "."},       {".00", ""}};
  for (const auto& c : cases) {
    // The function edits its argument, so the literal is first copied into a string; both the
    // returned text and the edited argument are then compared.
    std::string text = c.in;
    EXPECT_EQ(TextFormat::removeDecimalIfDecimalIsZero(text), c.out) << c.in;
    EXPECT_EQ(text, c.out) << "changed in place: " << c.in;
  }
}

// The first "Error: ", blank included, is taken out wherever it stands, and the text around it is
// joined. If nothing is left, or nothing was there, the fallback is returned.
TEST(TextFormatTest, PureErrorMsg) {
  EXPECT_EQ(TextFormat::getPureErrorMsg("Error: Table is full", "fallback"), "Table is full");
  EXPECT_EQ(TextFormat::getPureErrorMsg("Error: ", "fallback"), "fallback");
  EXPECT_EQ(TextFormat::getPureErrorMsg("", "fallback"), "fallback");
  EXPECT_EQ(TextFormat::getPureErrorMsg("Join Error: now", "fallback"), "Join now");
  EXPECT_EQ(TextFormat::getPureErrorMsg("Error: one Error: two", "f"), "one Error: two");
  EXPECT_EQ(TextFormat::getPureErrorMsg("Error:no blank", "f"), "Error:no blank");
}

TEST(TextFormatTest, DeepLinkRecognition) {
  // Only the own scheme at the start counts; elsewhere it is a foreign page's text.
  EXPECT_FALSE(TextFormat::isDeepLinkUrl("intent://table/12#Intent;end"));
  EXPECT_TRUE(TextFormat::isDeepLinkUrl("fennolixquandrelo://open?screen=lobby"));
  EXPECT_FALSE(TextFormat::isDeepLinkUrl("https://x.test/?next=fennolixquandrelo://a"));
  EXPECT_FALSE(TextFormat::isDeepLinkUrl("https://x.test/?go=intent://table"));
  EXPECT_FALSE(TextFormat::isDeepLinkUrl(" fennolixquandrelo://open"));
  // Letter case in the scheme does not matter, but the full "://" must follow it, as the next
  // check shows.
  EXPECT_TRUE(TextFormat::isDeepLinkUrl("FENNOLIXQUANDRELO://open"));
  EXPECT_FALSE(TextFormat::isDeepLinkUrl("fennolixquandrelo:/open"));
  EXPECT_FALSE(TextFormat::isDeepLinkUrl("https://x.test/"));
  EXPECT_FALSE(TextFormat::isDeepLinkUrl(""));
}

// The host side of a phone, on the bridge that the formatting calls use.
class HostFormatTest : public ::testing::Test {
 protected:
  // The call log belongs to the process-wide bridge: start each test without earlier calls.
  void SetUp() override { host::HostBridge::getInstance().clearCallLog(); }

  // Declared before host_ because members are built in declaration order and host_ takes this
  // folder's path. Destruction runs the other way round, so host_ goes first.
  velmo_util_test::TempFolder folder_;
  host::DesktopHost host_{host::HostBridge::getInstance(), folder_.path()};
};

TEST_F(HostFormatTest, HostFormattedAmounts) {
  EXPECT_EQ(TextFormat::getChipsInFormattedForm(1234567), "12,34,567");
  EXPECT_EQ(TextFormat::getChipsInShortFormat(123456), "1.23L");
  EXPECT_EQ(TextFormat::getChipsInFormat(1999.9f), "1,999");
  EXPECT_EQ(TextFormat::getChipsInFormat(12.99f), "12");
  EXPECT_EQ(TextFormat::getChipsInFormat(-12.99f), "-12");
  const auto asked = host_.calls(classes::kNumberFormatter, "formatNumber");
  // Three calls of getChipsInFormat give three entries, so the other two forms do not pass through
  // formatNumber. The size is asserted because the lines below index into the list.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].args.at(0).asString(), "1999");  // truncated toward zero
  EXPECT_EQ(asked[2].args.at(0).asString(), "-12");
}

TEST_F(HostFormatTest, FirstUsIsRemovedOnlyFromTwoFormats) {
  host_.setAnswer(classes::kNumberFormatter, "formatNumber", "US$1,999 US");
  host_.setAnswer(classes::kNumberFormatter, "getNumInLakhOrCrore", "1.2L");
  host_.setAnswer(classes::kNumberFormatter, "getChipsFormattedForAndroid", "US 12");
  EXPECT_EQ(TextFormat::getChipsInFormat(1999.0f), "$1,999 US");
  EXPECT_EQ(TextFormat::getChipsInShortFormat(120000), "1.2L");
  EXPECT_EQ(TextFormat::getChipsInFormattedForm(12), "US 12");  // returned as it comes
}

// A host without the formatter's methods still gets the amounts right: the
// grouped forms in Indian grouping, the short form locally.
TEST_F(HostFormatTest, MissingFormatterStillWritesTheAmount) {
  for (const char* method : {"formatNumber", "getNumInLakhOrCrore", "getChipsFormattedForAndroid"}) {
    host_.removeMethod(classes::kNumberFormatter, method);
  }
  struct Case {
    int64_t amount;
    const char* grouped;
    const char* shortForm;
  };
  // The grouped form splits off the last three digits and then pairs, so 12345678 becomes
  // 1,23,45,678. The expected short forms match those of getFormattedCPP for the same amounts.
  const Case cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1,000", "1,000"},
      {100000, "1,00,000", "1L"},
      {12345678, "1,23,45,678", "1.23Cr"},
      {-1234, "-1,234", "-1,234"},
      {-150000, "-1,50,000", "-1.50L"},
      {std::numeric_limits<int64_t>::min(), "-92,23,37,20,36,85,47,75,808", "-922337203685+Cr"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextFormat::getChipsInFormattedForm(c.amount), c.grouped) << c.amount;
    EXPECT_EQ(TextFormat::getChipsInShortFormat(c.amount), c.shortForm) << c.amount;
  }
  // Fractions are cut toward zero before the grouping, as the host is asked.
  EXPECT_EQ(TextFormat::getChipsInFormat(1999.9f), "1,999");
  EXPECT_EQ(TextFormat::getChipsInFormat(-12345.5f), "-12,345");
  // Default stream formatting would write this float as 1e+06, so the case also shows that the
  // digits are written out in full.
  EXPECT_EQ(TextFormat::getChipsInFormat(1000000.0f), "10,00,000");
  EXPECT_TRUE(host_.calls(classes::kNumberFormatter, "getChipsFormattedForAndroid").empty());
}

// A blank ends an item, so two blanks in a row give an empty item between them and a leading blank
// gives an empty first one. A trailing blank adds nothing, and an empty answer gives an empty
// list.
TEST_F(HostFormatTest, DeepLinkQuerySplitting) {
  struct Case {
    const char* answer;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"lobby 12 gold", {"lobby", "12", "gold"}},
      {"lobby  gold", {"lobby", "", "gold"}},
      {"lobby ", {"lobby"}},
      {" lobby", {"", "lobby"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    host_.setAnswer(classes::kActivity, "getQueryDataVectorFromDeepLinkUrl", c.answer);
    EXPECT_EQ(TextFormat::getQueryDataVectorFromDeepLinkUrl("fennolixquandrelo://x"), c.items) << c.answer;
  }
  const auto asked = host_.calls(classes::kActivity, "getQueryDataVectorFromDeepLinkUrl");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().args.at(0).asString(), "fennolixquandrelo://x");
  host_.removeMethod(classes::kActivity, "getQueryDataVectorFromDeepLinkUrl");
  EXPECT_TRUE(TextFormat::getQueryDataVectorFromDeepLinkUrl("fennolixquandrelo://x").empty());
}

TEST(TextFormatFileTest, FileExistsThroughSearchPaths) {
  velmo_util_test::TempFolder folder;
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // it is looked up.
  std::ofstream(folder.path() + "present.txt") << "x";
  auto* files = engine::FileUtils::getInstance();
  // FileUtils is shared by the whole process. The checks below are EXPECTs, which do not leave the
  // test on failure, so the paths are restored at the end.
  const auto saved = files->getSearchPaths();
  files->addSearchPath(folder.path(), true);
  EXPECT_TRUE(TextFormat::fileExists("present.txt"));
  EXPECT_TRUE(TextFormat::fileExists(folder.path() + "present.txt"));
  EXPECT_FALSE(TextFormat::fileExists("absent.txt"));
  // Joined to a search path, an empty name would give the folder itself, which does exist; the
  // answer must still be false.
  EXPECT_FALSE(TextFormat::fileExists(""));
  files->setSearchPaths(saved);
}

}  // namespace
