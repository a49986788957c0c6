#pragma once
// The plain decisions of the in-table declaration box (DeclarationDialogBox):
// what its clock shows on a tick, how wide a button face is and whether a
// tap on "CLICK TO DECLARE" asks for a confirmation first.

#include <string>

namespace table_widgets {

// What one tick of the declaration clock does.
struct DeclareClockTick {
  std::string text;     // the clock's text
  bool warn = false;    // 14 s or less left: the time-over sound, the yellow colour and a pulse
  bool stop = false;    // the time is past: the tick stops and the open pop-ups close
};

// The tick for the seconds left to the deadline (the deadline minus now).
// `hasDeadline` false (a deadline of 0) shows "00:00" and goes on ticking.
// The seconds are cut toward zero; -1 and below is past: "00:00", stop.
// Otherwise minutes without a leading zero and two-digit seconds (2:04, 0:09).
DeclareClockTick declareClockTick(bool hasDeadline, double secondsLeft);

// The width of a button face for a label of this width: 200, or the label's
// width + 40 when the label would leave less than 20 on either side.
float declareButtonFaceWidth(float labelWidth);

// The hand's points as the table screen gives them (decimal text, empty when
// there are none) read as the tap reads them: the leading whole number, 0 when
// there is none.
int declarePointsValue(const std::string& points);

// A tap declares at once when the points are 0 and asks first otherwise.
inline bool declareNeedsConfirmation(const std::string& points) { return declarePointsValue(points) != 0; }

}  // namespace table_widgets
