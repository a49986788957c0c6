/*
 * Turns the seconds left into what the clock does, a label's width into a button's and the points
 * text into a number, without any state.
 */
#include "DeclarationDialogRules.h"

#include <cctype>
#include <climits>
#include <cmath>

namespace table_widgets {

DeclareClockTick declareClockTick(bool hasDeadline, double secondsLeft) {
  DeclareClockTick tick;
  if (!hasDeadline) {
    tick.text = "00:00";
    return tick;
  }
  // Cut toward zero, kept inside int so a far or broken deadline cannot overflow.
  const double whole = std::trunc(secondsLeft);
  const long long left = std::isnan(whole) ? 0 : whole > INT_MAX ? INT_MAX : whole < INT_MIN ? INT_MIN
                                                                                              : static_cast<long long>(whole);
  // Tested on the cut value: 14.9 s warns, 15.0 s does not. At -0.5 s the cut gives 0, so the text
  // is "0:00" and the clock runs on.
  tick.warn = left <= 14;
  if (left <= -1) {
    tick.text = "00:00";
    tick.stop = true;
    return tick;
  }
  const long long seconds = left % 60;
  tick.text = std::to_string(left / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
  return tick;
}

// A label of 180 keeps the face at 200; one of 190 makes it 230.
float declareButtonFaceWidth(float labelWidth) {
  constexpr float kFace = 200;
  constexpr float kMargin = 20;
  return labelWidth > kFace - kMargin ? labelWidth + 2 * kMargin : kFace;
}

int declarePointsValue(const std::string& points) {
  std::size_t i = 0;
  while (i < points.size() && std::isspace(static_cast<unsigned char>(points[i]))) ++i;
  bool negative = false;
  if (i < points.size() && (points[i] == '-' || points[i] == '+')) negative = points[i++] == '-';
  long long value = 0;
  for (; i < points.size() && std::isdigit(static_cast<unsigned char>(points[i])); ++i) {
    value = value * 10 + (points[i] - '0');
    // Leaving here keeps a long run of digits from overflowing `value`. "12.7" gives 12 and "-5"
    // gives -5.
    if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace table_widgets
