#pragma once
// The session object's clock services.
//
// Wall-clock reads of the whole system go through here so that tests can
// inject a clock. Any thread.

#include <functional>

class CMainApp {
 public:
  using Clock = std::function<double()>;

  virtual ~CMainApp() = default;

  // The current time in seconds since 1970 (UTC) with millisecond resolution.
  static double GetUTCTimeIntervalSince1970();
  // `time` minus the current time, in seconds; positive when `time` lies ahead.
  static double GetUTCTimeIntervalSinceCurrent(double time);

  // Replaces the system clock (seconds since 1970); an empty clock restores it.
  // Set it before other threads read the clock.
  static void SetClockForTesting(Clock clock);
};
