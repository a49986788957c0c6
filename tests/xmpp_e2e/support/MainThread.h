#pragma once
// Waiting on the test's main thread while it keeps running: the engine's
// tick drains the main-thread queue, where the game tasks' records and the
// client's signals arrive.

#include <functional>

namespace rummy_test {

// Ticks the engine (engine::Director) until `done` holds or `seconds` of
// wall time have passed; false on the time-out. Main thread only.
bool TickUntil(const std::function<bool()>& done, int seconds = 20);

}  // namespace rummy_test
