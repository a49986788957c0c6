#pragma once
// The arithmetic of the seat ring's turn timer: how far each half-round
// gauge has already filled, how much extra time is left when the turn time is
// used up, how many whole seconds the count runs and when my warning tick
// starts. Plain functions over the turn's times (seconds since 1970);
// RummyTableSprite reads the clock and draws the gauges.

namespace turn_timer {

// A full gauge is 50 percent of its radial progress: the rings sweep half a circle.
inline constexpr float kFullGauge = 50.0f;
// The full scale of the extra-time gauge, whatever extra time the table announces.
inline constexpr double kExtraTimeScale = 45.0;

// Extra time still to run once the turn time is used up, from the seconds
// left to the turn's end (a) and to the extra time's end (b).
double remainingExtraTime(float untilTurnEnd, float untilExtraEnd);
// The turn time still to run: the seconds to the turn's end, 0 once past it.
float remainingTurnTime(float untilTurnEnd);
// Whole seconds the once-a-second count runs: the remaining turn time rounded.
int turnSecondsLeft(float remainingTurn);

// The turn ring's start, in percent of the radial progress: the share of the
// turn already used, 0 to 50. A turn whose end is not after its start is full.
float turnGaugePercent(float remainingTurn, double start, double end);
// The extra ring's start: the share of the 45 s scale already used, 0 to 50
// (extra time above the scale starts the gauge empty, never below it).
float extraGaugePercent(double remainingExtra);

// Seconds before my warning tick starts: from the middle of the turn on, at
// once when the middle has passed. `now` is in whole seconds; a turn whose
// end lies before its start has no middle (the tick starts at its end).
int tickDelay(int now, int start, int end);

}  // namespace turn_timer
