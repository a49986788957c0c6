// The turn timer's arithmetic: where each gauge starts, how much extra time
// is left, how long the count runs and when my warning tick starts.

#include <gtest/gtest.h>

#include <vector>

#include "Classes/ui/table/TurnTimer.h"

namespace {

// A turn and its extra time seen at some moment (seconds since 1970).
struct TurnCase {
  const char* what;
  int start, end, extraEnd;
  double now;
  float turnPercent;
  int secondsLeft;
  double extra;
  float extraPercent;
};

TEST(TurnTimer, GaugesStartFromTheShareAlreadyUsed) {
  const std::vector<TurnCase> cases = {
      {"received at the turn's start", 100, 130, 130, 100, 0, 30, 0, 50},
      {"received two thirds of the way", 100, 130, 130, 120, 100.0f / 3, 10, 0, 50},
      {"extra time 30 s after the end, at the start", 100, 130, 160, 100, 0, 30, 30, 50.0f / 3},
      {"10 s after the end, extra time 30 s after it", 100, 130, 160, 140, 50, 0, 20, (1 - 20.0f / 45) * 50},
      {"extra time beyond the 45 s scale starts empty, never below", 100, 130, 190, 100, 0, 30, 60, 0},
      {"extra time already over", 100, 130, 125, 127, 50.0f - 50.0f * 3 / 30, 3, 0, 50},
      {"a turn whose end equals its start is full", 100, 100, 100, 100, 50, 0, 0, 50},
      {"a half second rounds the count to the nearest second", 100, 130, 130, 119.5, 32.5f, 11, 0, 50},
  };
  for (const auto& c : cases) {
    const float untilEnd = static_cast<float>(c.end - c.now);
    const float untilExtraEnd = static_cast<float>(c.extraEnd - c.now);
    const float remaining = turn_timer::remainingTurnTime(untilEnd);
    const double extra = turn_timer::remainingExtraTime(untilEnd, untilExtraEnd);
    EXPECT_NEAR(turn_timer::turnGaugePercent(remaining, c.start, c.end), c.turnPercent, 0.01) << c.what;
    EXPECT_EQ(turn_timer::turnSecondsLeft(remaining), c.secondsLeft) << c.what;
    EXPECT_NEAR(extra, c.extra, 0.001) << c.what;
    EXPECT_NEAR(turn_timer::extraGaugePercent(extra), c.extraPercent, 0.01) << c.what;
  }
}

TEST(TurnTimer, WarningTickStartsAtTheMiddleOfTheTurn) {
  struct Case {
    int now, start, end, delay;
  };
  const std::vector<Case> cases = {
      {100, 100, 130, 15},  // the middle is 15 s away
      {110, 100, 130, 5},
      {115, 100, 130, 0},   // at the middle
      {120, 100, 130, 0},   // past it: at once
      {140, 100, 130, 0},   // past the end
      {100, 100, 131, 16},  // an odd length: half cut toward zero
      {100, 130, 120, 20},  // the end before the start: no middle, the tick at the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(turn_timer::tickDelay(c.now, c.start, c.end), c.delay) << c.now << " " << c.start << "-" << c.end;
  }
}

}  // namespace
