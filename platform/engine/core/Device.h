// Device: what the engine asks of the device itself.
//
// Main thread. On a phone the screen-on request keeps the display lit while
// the app is in front; on the desktop it is only recorded, for tests and
// tools to read back.
#pragma once

namespace engine {

class Device {
public:
    Device() = delete;

    // Asks that the screen stay on while the app runs (off at start).
    static void setKeepScreenOn(bool on);
    static bool isKeepScreenOn();

    // Back to the state at start (Director::resetForTesting calls it).
    static void resetForTesting();
};

}  // namespace engine
