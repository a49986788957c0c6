/*
 * Reads the time from a replaceable function guarded by one mutex, or from the system clock when
 * none is set.
 */
#include "UtcClock.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace {

std::mutex& clockLock() {
  static std::mutex lock;
  return lock;
}

UtcClock::Function& injectedClock() {
  static UtcClock::Function clock;
  return clock;
}

double systemNow() {
  using namespace std::chrono;
  // Cuts to whole milliseconds, so 1500.7 ms gives 1.5.
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(ms) / 1000.0;
}

}  // namespace

double UtcClock::Now() {
  Function clock;
  {
    std::lock_guard<std::mutex> lock(clockLock());
    // Copied so the call runs unlocked; a clock that itself calls Set would otherwise deadlock.
    clock = injectedClock();
  }
  return clock ? clock() : systemNow();
}

void UtcClock::Set(Function clock) {
  std::lock_guard<std::mutex> lock(clockLock());
  injectedClock() = std::move(clock);
}
