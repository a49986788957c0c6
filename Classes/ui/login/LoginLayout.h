#pragma once
// The login screen's layout decisions as plain functions over plain values:
// the form column, the size of its field and buttons, the terms line's font
// size and the heights of the Facebook and CONTINUE buttons. LoginScene asks
// here, then builds.
//
// Static members without state; any thread. Device classes are appcore's
// (Orientation.h): 0 phone, 1 long phone, 2 the squarest screens.

#include "engine/core/Types.h"

class LoginLayout {
 public:
  // The x of the form column's centre: 0.75 W in landscape, 0.5 W in portrait.
  static float columnX(float visibleWidth, bool portrait);
  // The field, buttons and underline: 0.4 W x 0.1 H (device class 2: 0.4 W x
  // 0.07 H) in landscape; 0.8 W x 0.045 H (class 2: 0.725 W x 0.05 H) in portrait.
  static engine::Size elementSize(const engine::Size& visible, bool portrait, int deviceClass);
  // The terms line's font size from the application's smaller and smallest sizes.
  static float termsFontSize(bool portrait, int deviceClass, float smaller, float smallest);
  // The Facebook button's y on the background: 0.9 (portrait 0.725) of its height.
  static float facebookButtonY(float backgroundHeight, bool portrait);
  // Where CONTINUE first stands (hidden, before the intro): 0.3 H (class 2:
  // 0.375 H) in landscape, 0.375 H (class 2: 0.35 H) in portrait.
  static float continueFirstY(float visibleHeight, bool portrait, int deviceClass);
  // Where the intro leaves the field and CONTINUE: the field at 0.775 H
  // (portrait 0.65 H), CONTINUE at 0.575 H (portrait 0.55 H).
  static float fieldY(float visibleHeight, bool portrait);
  static float continueFinalY(float visibleHeight, bool portrait);
  // The intro's end: the logo at (0.25 W, 0.5 H) scaled 0.7, in portrait at
  // (0.5 W, 0.85 H) scaled 0.65.
  static engine::Vec2 logoPosition(const engine::Size& visible, bool portrait);
  static float logoScale(bool portrait);
};
