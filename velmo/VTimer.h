#pragma once
// A stopwatch of processor time with pause and resume: the time this process
// spent computing, so a thread that sleeps adds nothing.
//
// Not thread-safe: one owner, one thread. Tests replace the clock with
// setClockForTesting (microsecond ticks).

#include <cstdint>
#include <functional>

class VTimer {
 public:
  // Ticks of a microsecond, 1,000,000 per second.
  using Clock = std::function<std::int64_t()>;

  // Starts a span when not started; a second start keeps the first.
  void start();
  void stop();
  // Freezes the elapsed time until resume.
  void pause();
  void resume();
  // Restarts the span from now (started stays as it is).
  void reset();
  // Milliseconds of the span (pauses left out); 0 when not started.
  std::uint32_t getTimeElapsed() const;

  bool isStarted() const { return started_; }
  bool isStopped() const { return !started_; }
  bool isPaused() const { return paused_; }
  bool isActive() const { return started_ && !paused_; }

  // Empty restores the processor clock. Set before timers are used.
  static void setClockForTesting(Clock clock);

 private:
  static std::int64_t now();

  // 64-bit ticks: a 32-bit count would wrap after some 36 minutes of work.
  std::int64_t startClock_ = 0;
  std::int64_t pauseClock_ = 0;
  bool started_ = false;
  bool paused_ = false;
  bool running_ = false;
};
