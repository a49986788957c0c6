// The declaration status screen's decisions as tables of cases.

#include <gtest/gtest.h>

#include "Classes/ui/table/DeclarationStatusRules.h"

namespace declaration_status {
namespace {

TEST(DeclarationStatusRulesTest, CountdownReadsMinutesAndSeconds) {
  const struct {
    double deadline, now;
    const char* text;
  } cases[] = {
      {1058, 1000, "0:58"},  {1065, 1000, "1:05"}, {1600, 1000, "10:00"}, {1245, 1000, "4:05"},
      {1750, 1000, "12:30"}, {1059.9, 1000, "0:59"}, {999.5, 1000, "0:00"}, {990, 1000, "0:00"},
      {0, 1000, "0:00"},  // no deadline set
  };
  for (const auto& c : cases) EXPECT_EQ(countdownText(c.deadline, c.now), c.text) << c.deadline;
}

TEST(DeclarationStatusRulesTest, TitleRowsAndStatus) {
  EXPECT_EQ(titleText(false, 3), "Declaration Status");
  EXPECT_EQ(titleText(true, 3), "Declaration Status (Round : 3)");
  // Six rows in a view 400 high: the inner height is 720 and the first row's centre 660.
  EXPECT_FLOAT_EQ(innerHeight(6, 400), 720);
  EXPECT_FLOAT_EQ(rowCentreY(0, 720), 660);
  EXPECT_FLOAT_EQ(rowCentreY(5, 720), 60);
  EXPECT_FLOAT_EQ(innerHeight(2, 400), 400);
  EXPECT_EQ(statusText("", true), "Declaring (Declarer)");
  EXPECT_EQ(statusText("declare", true), "Declared (Declarer)");
  EXPECT_EQ(statusText("declared", false), "Declaring");
  EXPECT_EQ(statusText("declare", false), "Declared");
}

}  // namespace
}  // namespace declaration_status
