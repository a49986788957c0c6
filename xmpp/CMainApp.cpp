#include "CMainApp.h"

#include <chrono>
#include <mutex>

namespace {

std::mutex& clockLock() {
  static std::mutex lock;
  return lock;
}

CMainApp::Clock& injectedClock() {
  static CMainApp::Clock clock;
  return clock;
}

double systemNow() {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(ms) / 1000.0;
}

}  // namespace

double CMainApp::GetUTCTimeIntervalSince1970() {
  Clock clock;
  {
    std::lock_guard<std::mutex> lock(clockLock());
    clock = injectedClock();
  }
  return clock ? clock() : systemNow();
}

double CMainApp::GetUTCTimeIntervalSinceCurrent(double time) {
  return time - GetUTCTimeIntervalSince1970();
}

void CMainApp::SetClockForTesting(Clock clock) {
  std::lock_guard<std::mutex> lock(clockLock());
  injectedClock() = std::move(clock);
}
