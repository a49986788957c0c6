#pragma once
// The session's wall clock: seconds since 1970 (UTC), with milliseconds.
// Parsers stamp what they receive with it, the table model times its pending
// requests with it and the session object reads it as
// CMainApp::GetUTCTimeIntervalSince1970. Tests replace it (CMainApp's
// SetClockForTesting sets it); an empty clock restores the system's.
//
// Any thread: the clock in use is read and replaced under a lock; the
// function itself is called outside the lock.

#include <functional>

class UtcClock {
 public:
  using Function = std::function<double()>;

  static double Now();
  static void Set(Function clock);
};
