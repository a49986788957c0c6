// Clocks the Director reads once per tick. Times are seconds from an
// arbitrary start, never going back.
#pragma once

#include <atomic>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// The machine's monotonic clock. Thread-safe.
class RealClock : public Clock {
public:
    double now() const override;
};

// A clock that moves only when told to. Main thread; now() may be read
// from any thread.
class VirtualClock : public Clock {
public:
    double now() const override { return _now.load(); }
    // Negative amounts are ignored.
    void advance(double seconds);
    void setTime(double seconds);

private:
    std::atomic<double> _now{0.0};
};

}  // namespace engine
