/*
 * Reads the steady clock as seconds in a double, and moves the manual clock forwards only.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine {

double RealClock::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void VirtualClock::advance(double seconds) {
    if (seconds > 0.0) _now.store(_now.load() + seconds);
}

void VirtualClock::setTime(double seconds) {
    // An earlier time is ignored, so now() never goes back.
    if (seconds >= _now.load()) _now.store(seconds);
}

}  // namespace engine
