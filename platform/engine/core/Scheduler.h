// Scheduler: keyed timers, per-tick update callbacks and the main-thread
// function queue.
//
// Lives on the main thread, except performFunctionInMainThread and
// takeAllFunctionsToPerform, which any thread may call. The main thread is
// the one that made the scheduler (the Director makes its own on the main
// thread); in Debug and sanitizer builds scheduling, unscheduling, pausing
// and updating from any other thread abort with a message naming the fix
// (see ThreadCheck.h).
//
// Time: the scheduler keeps its own virtual time, moved on by update(dt).
// A timer scheduled at time T with interval I and delay D fires at T+D (when
// D > 0) and then every I after that, or at T+I, T+2I, ... without a delay;
// fire times are computed from T, so they never drift, and one large dt fires
// a short timer several times. An interval of 0 fires once per update.
// The callback gets the scheduled gap (the interval, or the delay for the
// delayed first firing; the tick's dt for interval 0).
//
// Within one update: update callbacks by ascending priority (the action
// manager first), then timers in the order they were scheduled. A timer may
// unschedule itself or any other from inside its callback (run-once by
// unscheduling works); timers scheduled during an update first fire in a
// later update.
//
// Key spaces: the game's and the engine's own (TimerSpace::Engine, used by
// widgets) are separate, so the same key in both names two timers and
// unscheduleAllForTarget of the game's space never stops an engine timer.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

// `repeat` value for a timer that never ends.
constexpr unsigned int kRepeatForever = 0xfffffffe;

enum class TimerSpace { Game, Engine };

class Scheduler {
public:
    // Priority of the action manager's update: before every other update.
    static constexpr int kPrioritySystem = -2147483647 - 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `target` identifies the owner (usually the node); it is never
    // dereferenced. `paused` applies only when the target has no timers
    // or pause state yet; otherwise the target's state wins.
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key, TimerSpace space = TimerSpace::Game);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key, TimerSpace space = TimerSpace::Game);
    void scheduleOnce(const std::function<void(float)>& callback, void* target, float delay, const std::string& key,
                      TimerSpace space = TimerSpace::Game);
    void unschedule(const std::string& key, void* target, TimerSpace space = TimerSpace::Game);
    bool isScheduled(const std::string& key, void* target, TimerSpace space = TimerSpace::Game) const;
    // The target's timers of one space, plus its update callback for the
    // game's space.
    void unscheduleAllForTarget(void* target, TimerSpace space = TimerSpace::Game);
    // Every timer of both spaces, the update callback and the pause state.
    void unscheduleEverythingForTarget(void* target);
    // Removes every timer and update callback of every target, except the
    // system update (the action manager keeps running).
    void unscheduleAll();

    // Update callbacks: one per target, run every update with the tick's dt.
    void scheduleUpdate(const std::function<void(float)>& callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // Pausing a target holds its timers and update callback (their time does
    // not count while paused: fire times move on by the paused time).
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Moves time on by dt and runs what is due.
    void update(float dt);
    // The two halves of update, for the Director: time first (so work that
    // input schedules during the tick starts at the tick's time), then run.
    void advanceTime(double dt);
    void runDue();
    // Virtual time in seconds since the scheduler was made or cleared.
    double getCurrentTime() const { return _now; }

    // Speeds up or slows down dt (1 is normal).
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // ---- main-thread queue (any thread) ---------------------------------
    // Queues `function` for the main thread. It never runs inside this call,
    // even on the main thread: the Director drains the queue in the next tick,
    // in posting order.
    void performFunctionInMainThread(std::function<void()> function);
    // Empties the queue at once and returns what it held, in posting order.
    // With an empty queue it takes no lock.
    std::vector<std::function<void()>> takeAllFunctionsToPerform();
    // Runs everything queued before this call (what those functions post waits
    // for the next drain). Returns how many ran.
    std::size_t runFunctionsToPerform();
    void removeAllFunctionsToBePerformed();

    // Forgets every timer, update, pause state and queued function and resets
    // the time to 0.
    void resetForTesting();

private:
    struct Timer;
    struct Update;
    struct TargetState;

    Timer* findTimer(const std::string& key, void* target, TimerSpace space) const;
    TargetState& stateFor(void* target, bool pausedIfNew);
    void dropTargetIfEmpty(void* target);
    void fireTimer(const std::shared_ptr<Timer>& timer);
    void sweep();

    double _now = 0.0;
    float _timeScale = 1.0f;
    bool _updating = false;
    bool _needsSweep = false;
    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Update>> _updates;
    std::unordered_map<void*, TargetState> _targets;

    // Read by the thread checks only (compiled out where NDEBUG is set).
    [[maybe_unused]] std::thread::id _ownerThread;

    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _functionsToPerform;
    std::atomic<std::size_t> _queuedCount{0};
};

}  // namespace engine
