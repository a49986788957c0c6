#include "jingle/talk_base/Clock.h"

#include <chrono>

#include "jingle/talk_base/MessageQueueManager_internal.h"

namespace talk_base {

namespace {
std::atomic<Clock*> g_test_clock{nullptr};

// Never destroyed: a thread still waiting for a message while the process
// exits reads the clock after static objects have gone.
const SystemClock& TheSystemClock() {
  static const SystemClock* const clock = new SystemClock();
  return *clock;
}
}  // namespace

int64_t SystemClock::TimeMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

FakeClock::FakeClock(int64_t start_ms) : now_ms_(start_ms) {}

int64_t FakeClock::TimeMs() const { return now_ms_.load(); }

void FakeClock::AdvanceMs(int64_t ms) {
  if (ms > 0) now_ms_.fetch_add(ms);
  internal::MessageQueueManager::WakeAll();
}

void FakeClock::SetTimeMs(int64_t ms) {
  int64_t cur = now_ms_.load();
  while (ms > cur && !now_ms_.compare_exchange_weak(cur, ms)) {
  }
  internal::MessageQueueManager::WakeAll();
}

const Clock& GetClock() {
  Clock* test = g_test_clock.load();
  if (test) return *test;
  return TheSystemClock();
}

Clock* SetClockForTesting(Clock* clock) {
  Clock* previous = g_test_clock.exchange(clock);
  internal::MessageQueueManager::WakeAll();
  return previous;
}

uint32_t Time() { return static_cast<uint32_t>(TimeMs()); }

}  // namespace talk_base
