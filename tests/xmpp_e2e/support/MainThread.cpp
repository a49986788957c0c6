/*
 * Alternates the caller's condition with an engine tick and a short sleep, measured against a
 * steady-clock deadline.
 */
#include "MainThread.h"

#include <chrono>
#include <thread>

#include "engine/core/Director.h"

namespace rummy_test {

bool TickUntil(const std::function<bool()>& done, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    // Reached only after done() failed, so a condition already true succeeds even with zero
    // seconds.
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine::Director::getInstance()->tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace rummy_test
