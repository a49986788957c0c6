#pragma once
// TestClocks: every clock a test reads, moved together.
//
// - the session's UTC clock (UtcClock: parsers' receipt times, the table
//   model's pending-request time-out), set to `utcStart` and restored to the
//   system's on destruction;
// - the jingle clock (a FakeClock installed for the helper's lifetime: task
//   time-outs, delayed messages, pings);
// - the engine's virtual clock, when a TestDriver is given: advance() then
//   ticks the Director in animation-interval steps, so scheduled callbacks,
//   actions and the main-thread queue run at their due times.
//
// Main thread. The UTC clock may be read from any thread (an atomic).

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

#include "engine/core/Director.h"
#include "engine/core/TestDriver.h"
#include "jingle/talk_base/Clock.h"
#include "xmpp/records/UtcClock.h"

namespace testing_support {

class TestClocks {
 public:
  static constexpr double kDefaultUtcStart = 1700000000.0;

  explicit TestClocks(double utcStart = kDefaultUtcStart, engine::TestDriver* driver = nullptr)
      : utc_(utcStart), driver_(driver), jingleStartMs_(jingle_.TimeMs()) {
    UtcClock::Set([this] { return utc_.load(); });
  }
  ~TestClocks() { UtcClock::Set(nullptr); }
  TestClocks(const TestClocks&) = delete;
  TestClocks& operator=(const TestClocks&) = delete;

  // Moves every clock by `seconds` (never backwards). With a driver, in
  // engine ticks: each tick sees the UTC and jingle clocks already at its time.
  void advance(double seconds) {
    if (seconds <= 0) return;
    const double step = driver_ ? engine::Director::getInstance()->getAnimationInterval() : seconds;
    double left = seconds;
    while (left > 1e-9) {
      const double dt = std::min(step, left);
      left -= dt;
      moveBy(dt);
      if (driver_) driver_->tick(dt);
    }
  }
  void advanceMs(int64_t ms) { advance(static_cast<double>(ms) / 1000.0); }

  double utcNow() const { return utc_.load(); }
  talk_base::FakeClock& jingle() { return jingle_; }

 private:
  void moveBy(double dt) {
    utc_.store(utc_.load() + dt);
    elapsed_ += dt;
    // Whole milliseconds from the start, so many small steps do not drift.
    jingle_.SetTimeMs(jingleStartMs_ + static_cast<int64_t>(std::llround(elapsed_ * 1000.0)));
  }

  std::atomic<double> utc_;
  engine::TestDriver* driver_;
  talk_base::FakeClock jingle_;
  talk_base::ScopedClockForTesting scopedJingle_{&jingle_};
  const int64_t jingleStartMs_;
  double elapsed_ = 0.0;
};

}  // namespace testing_support
