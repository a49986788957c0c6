#pragma once
// A screen that takes the host's keyboard notices
// (RummyApplication::keyboardNotificationOccurs): the text being edited, the
// keyboard's height and the time its move takes.
//
// Main thread.

#include <string>

class AppKeyboardNotice {
 public:
  virtual ~AppKeyboardNotice() = default;
  virtual void keyboardNotificationOccurs(const std::string& text, float height, float duration) = 0;
};
