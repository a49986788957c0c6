#pragma once
// Helpers of the HTTP client, zip and INI tests: a fresh temp folder per test
// and a main-loop pump that ticks the engine until a condition holds.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/core/TestDriver.h"

namespace velmo_net_test {

using TempFolder = velmo_test::TempFolder;

// Ticks the engine (main-thread queue included) until done() holds or the
// wall-clock limit passes; true when done. Work of a real thread is awaited
// here, so the limit is generous and never reached by a passing test.
inline bool pumpUntil(engine::TestDriver& driver, const std::function<bool()>& done, double limitSeconds = 30.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    driver.tick(1.0 / 60.0);
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace velmo_net_test
