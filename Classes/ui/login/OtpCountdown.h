#pragma once
// What the login screen reads of its one-time-password panel (OtpLayer, the
// screen's child tagged 5000): the text of the panel's resend countdown. The
// panel derives from it beside its engine layer class.
//
// Main thread.

#include <string>

class OtpCountdown {
 public:
  virtual ~OtpCountdown() = default;
  // The countdown label's text, or "" without one.
  virtual std::string getTimer() const = 0;
};
