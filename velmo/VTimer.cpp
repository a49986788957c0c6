#include "VTimer.h"

#include <ctime>

namespace {

VTimer::Clock& testClock() {
  static VTimer::Clock clock;
  return clock;
}

}  // namespace

void VTimer::setClockForTesting(Clock clock) { testClock() = std::move(clock); }

std::int64_t VTimer::now() {
  if (testClock()) return testClock()();
  return static_cast<std::int64_t>(std::clock()) * 1000000 / CLOCKS_PER_SEC;
}

void VTimer::start() {
  if (started_) return;
  started_ = true;
  paused_ = false;
  running_ = true;
  startClock_ = now();
}

void VTimer::stop() {
  started_ = false;
  running_ = false;
}

void VTimer::pause() {
  if (!started_ || paused_) return;
  paused_ = true;
  running_ = false;
  pauseClock_ = now();
}

void VTimer::resume() {
  if (!paused_) return;
  paused_ = false;
  running_ = true;
  startClock_ += now() - pauseClock_;
}

void VTimer::reset() {
  paused_ = false;
  running_ = true;
  startClock_ = now();
}

std::uint32_t VTimer::getTimeElapsed() const {
  if (!started_) return 0;
  const std::int64_t end = running_ ? now() : pauseClock_;
  return static_cast<std::uint32_t>(static_cast<double>(end - startClock_) / 1000000.0 * 1000.0);
}
