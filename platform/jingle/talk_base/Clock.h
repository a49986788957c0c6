// The clock that message queues and tasks read.
//
// Everything in talk_base that waits or times out (delayed messages, task
// time-outs) reads time through the process-wide clock returned by
// `GetClock()`. Production code uses the monotonic `SystemClock`; a test
// installs a `FakeClock` with `SetClockForTesting` and moves time with
// `AdvanceMs`, which also wakes every message queue so that a thread waiting
// for a delayed message re-checks what is due.
//
// Thread-safety: `GetClock()` and `FakeClock` may be used from any thread.
// Install or remove a clock only while no thread is waiting on it (at the
// start and end of a test).
#ifndef JINGLE_TALK_BASE_CLOCK_H_
#define JINGLE_TALK_BASE_CLOCK_H_

#include <atomic>
#include <cstdint>

namespace talk_base {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a monotonic scale; only differences are meaningful.
  virtual int64_t TimeMs() const = 0;
};

// Monotonic time of the machine (CLOCK_MONOTONIC).
class SystemClock : public Clock {
 public:
  int64_t TimeMs() const override;
};

// Time that moves only when told to. Starts at `start_ms`.
class FakeClock : public Clock {
 public:
  explicit FakeClock(int64_t start_ms = 1000000);
  int64_t TimeMs() const override;
  // Moves time forward and wakes every message queue.
  void AdvanceMs(int64_t ms);
  // Sets an absolute time (never backwards) and wakes every message queue.
  void SetTimeMs(int64_t ms);

 private:
  std::atomic<int64_t> now_ms_;
};

// The clock in use: the one installed for testing, else a SystemClock.
const Clock& GetClock();

// Installs `clock` (borrowed; it must outlive its use) as the process-wide
// clock; nullptr goes back to the system clock. Returns the previous test
// clock (nullptr when none was installed).
Clock* SetClockForTesting(Clock* clock);

// Installs a clock for the lifetime of this object and restores the previous
// one on destruction.
class ScopedClockForTesting {
 public:
  explicit ScopedClockForTesting(Clock* clock) : previous_(SetClockForTesting(clock)) {}
  ~ScopedClockForTesting() { SetClockForTesting(previous_); }
  ScopedClockForTesting(const ScopedClockForTesting&) = delete;
  ScopedClockForTesting& operator=(const ScopedClockForTesting&) = delete;

 private:
  Clock* previous_;
};

// Milliseconds of the current clock.
inline int64_t TimeMs() { return GetClock().TimeMs(); }
// The clock's milliseconds truncated to 32 bits (wraps about every 49 days);
// for seeding and logging, never for comparisons.
uint32_t Time();
// Milliseconds from `earlier` to `later` (negative when `later` is earlier).
inline int64_t TimeDiff(int64_t later, int64_t earlier) { return later - earlier; }

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_CLOCK_H_
