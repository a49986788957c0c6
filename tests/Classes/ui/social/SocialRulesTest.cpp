// The chat, coupon and bonus screens' decisions, as tables of cases.
#include "Classes/ui/social/SocialRules.h"

#include <gtest/gtest.h>

#include "tests/support/AppUnderTest.h"

namespace {

// The expected money text comes from the application's own formatter, so the cases fix where the
// amount goes and not how it is written. A second mark stays as a plain percent sign.
TEST(SocialRulesTest, CouponTextReplacesOnlyTheFirstMark) {
  const std::string money = rummy_test::AppUnderTest::getMoneyInFormat("500");
  const struct { const char* message; std::string shown; } cases[] = {
      {"You won % chips", "You won " + money + " chips"},
      {"% and % again", money + " and % again"},
      {"No reward here", "No reward here"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(social::couponResultText(c.message, "500"), c.shown) << c.message;
}

TEST(SocialRulesTest, BonusDayStatesLabelsAndPictures) {
  using social::BonusDay;
  // The index counts days from 0 and today from 1: index 2 with today 3 is today, index 3 would be
  // tomorrow. With today 0, index 0 is still tomorrow.
  const struct { int index, today; BonusDay state; const char* label; } cases[] = {
      {0, 1, BonusDay::kToday, "Today"},    {1, 1, BonusDay::kTomorrow, "Day 2"}, {2, 1, BonusDay::kLater, "Day 3"},
      {0, 0, BonusDay::kTomorrow, "Day 1"}, {1, 0, BonusDay::kLater, "Day 2"},    {0, 3, BonusDay::kPast, "Day 1"},
      {2, 3, BonusDay::kToday, "Today"},    {4, 9, BonusDay::kPast, "Day 5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(social::bonusDayState(c.index, c.today), c.state) << c.index << "/" << c.today;
    EXPECT_EQ(social::bonusDayLabel(c.index, c.today), c.label) << c.index << "/" << c.today;
  }
  // The picture number is the index plus one, held at 7 for every later day: 6 and 9 both give 7.
  const int pictures[][2] = {{0, 1}, {6, 7}, {7, 7}, {9, 7}};
  for (const auto& p : pictures) EXPECT_EQ(social::bonusDayPicture(p[0]), p[1]) << p[0];
}

TEST(SocialRulesTest, ChatCellHeightsAndWhoAMessageIsFor) {
  // From 60 up the cases add 40 to the text's height (60 gives 100). Below that the cell is a flat
  // 120, so 59 gives a taller cell than 60.
  const float heights[][2] = {{59, 120}, {60, 100}, {80, 120}, {0, 120}};
  for (const auto& h : heights) EXPECT_FLOAT_EQ(social::chatCellHeight(h[0]), h[1]) << h[0];
  // A match on either address is enough; an empty one beside a stranger's matches nothing.
  const struct { const char* sender; const char* table; bool taken; } cases[] = {
      {"asha@x", "", true}, {"", "asha@x", true}, {"ravi@x", "", false}, {"", "", false}, {"ravi@x", "t@x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(social::chatMessageIsFor("asha@x", c.sender, c.table), c.taken) << c.sender;
  EXPECT_FALSE(social::chatMessageIsFor("", "", ""));  // an empty address never takes an empty sender
}

TEST(SocialRulesTest, TrimmingAndCuttingNeverSplitACharacter) {
  EXPECT_EQ(social::trimSpaces("  hi there  "), "hi there");
  EXPECT_EQ(social::trimSpaces("   "), "");
  EXPECT_EQ(social::trimSpaces("\thi\t"), "\thi\t");  // spaces only
  EXPECT_EQ(social::cutToBytes("abcdef", 4), "abcd");
  // A limit of 3 falls between the letter's two bytes, so the cut moves back to 2; a limit of 4
  // keeps the letter whole.
  EXPECT_EQ(social::cutToBytes("ab\xC3\xA9z", 3), "ab");  // the two-byte letter is not halved
  EXPECT_EQ(social::cutToBytes("ab\xC3\xA9z", 4), "ab\xC3\xA9");
  EXPECT_EQ(social::cutToBytes("abc", 160), "abc");
}

}  // namespace
