/*
 * Turns the seconds left in a turn into gauge percentages, whole seconds and a tick delay, keeping
 * no state between calls.
 */
#include "TurnTimer.h"

#include <algorithm>
#include <cmath>

namespace turn_timer {

double remainingExtraTime(float untilTurnEnd, float untilExtraEnd) {
  if (untilExtraEnd <= 0) return 0;
  if (untilTurnEnd > 0) return static_cast<double>(untilExtraEnd) - static_cast<double>(untilTurnEnd);
  return untilExtraEnd;
}

float remainingTurnTime(float untilTurnEnd) { return untilTurnEnd < 0 ? 0.0f : untilTurnEnd; }

int turnSecondsLeft(float remainingTurn) { return static_cast<int>(std::lround(remainingTurn)); }

float turnGaugePercent(float remainingTurn, double start, double end) {
  const double length = end - start;
  // The negated test also catches a NaN length before the division below.
  if (!(length > 0)) return kFullGauge;
  // With 10 s left of a 40 s turn, (1 - 0.25) * 50 gives 37.5.
  const double used = (1.0 - static_cast<double>(remainingTurn) / length) * kFullGauge;
  return static_cast<float>(std::clamp(used, 0.0, static_cast<double>(kFullGauge)));
}

float extraGaugePercent(double remainingExtra) {
  const double used = (1.0 - remainingExtra / kExtraTimeScale) * kFullGauge;
  return static_cast<float>(std::clamp(used, 0.0, static_cast<double>(kFullGauge)));
}

int tickDelay(int now, int start, int end) {
  const int remaining = end - now;
  const int half = end < start ? 0 : (end - start) / 2;
  // For start 100, end 130 and now 105, 25 s remain and half is 15, so the wait is 10.
  return remaining < half ? 0 : remaining - half;
}

}  // namespace turn_timer
