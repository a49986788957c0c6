// The round end's decisions: the countdown line and its steps, the chips a
// result line credits, as tables of cases.
#include "Classes/ui/table/RoundEndRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using table_cards::CountdownStep;

// Cutting toward zero means a moment passed by less than a second still gives 0: 1000 - 1000.9 =
// -0.9 becomes 0. A moment that is not a number gives -1, the same as one that has passed, and a
// huge one stops at the largest int.
TEST(RoundEndRulesTest, CountdownSecondsTruncateTowardZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct { double moment, now; int seconds; } cases[] = {
      {1005, 1000, 5},  {1005, 1000.4, 4}, {1000.9, 1000, 0}, {1000, 1000.9, 0},
      {1000, 1001, -1}, {1000, 1002.5, -2}, {0, 1.8e9, -1800000000}, {nan, 1000, -1},
      {1e300, 1000, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table_cards::countdownSeconds(c.moment, c.now), c.seconds) << c.moment << " at " << c.now;
  }
}

// The name is ignored unless someone is declaring, and the unknown declarer reads as "Someone".
TEST(RoundEndRulesTest, CountdownTexts) {
  const struct { bool declaring; const char* name; int seconds; const char* text; } cases[] = {
      {false, "", 5, "New round will start in 5 seconds."},
      {false, "Asha", 0, "New round will start in 0 seconds."},
      {true, "Asha", 27, "Asha is declaring, time left 27 seconds."},
      {true, table_cards::kUnknownDeclarer, 3, "Someone is declaring, time left 3 seconds."},
  };
  for (const auto& c : cases) EXPECT_EQ(table_cards::countdownText(c.declaring, c.name, c.seconds), c.text);
}

// Zero seconds still shows the line; the other steps begin at -1. A pool table comes before the
// watcher's message when both apply.
TEST(RoundEndRulesTest, CountdownStepOnceTheMomentHasPassed) {
  const struct { int seconds; bool pool, watcher; CountdownStep step; } cases[] = {
      {3, true, true, CountdownStep::kShow},         {0, false, false, CountdownStep::kShow},
      {-1, true, true, CountdownStep::kPoolCountdown}, {-1, false, true, CountdownStep::kWatcherMessage},
      {-1, false, false, CountdownStep::kHide},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table_cards::countdownStep(c.seconds, c.pool, c.watcher), c.step) << c.seconds << c.pool << c.watcher;
  }
}

// The whole text has to be a finite number, though a trailing space is allowed. "12abc" gives 0
// rather than 12, and "1e999" overflows and gives 0 too.
TEST(RoundEndRulesTest, WinLossTextReadAsANumberOrNothing) {
  const struct { const char* text; double amount; } cases[] = {
      {"250", 250},   {"-80.5", -80.5}, {"0", 0},       {"", 0},     {"abc", 0},
      {"12abc", 0},   {"nan", 0},       {"inf", 0},     {"1e999", 0}, {"40 ", 40},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(table_cards::winLossAmount(c.text), c.amount) << c.text;
}

}  // namespace
