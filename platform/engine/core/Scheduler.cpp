/*
 * Keeps virtual time and runs per-tick updates and keyed timers from it, next to a locked queue of
 * functions for the main thread. advanceTime moves _now; runDue then calls the updates, fires the
 * timers and sweeps. Timers and updates remember the time up to which they are accounted, while
 * _targets holds the pause flag and counts for one owner. While _updating is set, unscheduling
 * only marks entries dead, so the lists do not shrink under the loops in runDue; sweep erases the
 * marked entries afterwards. The function queue is separate and runDue does not touch it.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ThreadCheck.h"

namespace engine {

namespace {
// Rounding room when comparing accumulated time with a due time.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// One keyed timer, held by shared_ptr so that runDue can keep it alive during its callback. The
// next due time is worked out from the firing count, not stored.
struct Scheduler::Timer {
    std::function<void(float)> callback;
    void* target = nullptr;
    std::string key;
    TimerSpace space = TimerSpace::Game;
    double interval = 0.0;
    double delay = 0.0;
    // Firings after the first: 0 fires once, 2 fires three times.
    unsigned int repeat = 0;
    // Active (unpaused) time since scheduling, and the scheduler time up to
    // which it is counted.
    double elapsed = 0.0;
    double accountedTo = 0.0;
    // Due times are base + delay + n * interval (first firing delayed) or
    // base + (n + 1) * interval, n counting firings since the base.
    double base = 0.0;
    bool delayFirst = false;
    unsigned long long sinceBase = 0;
    unsigned long long total = 0;
    // Set once the timer must not fire again; lookups skip it, and the entry may stay in the list
    // until sweep.
    bool dead = false;

    // With base 0 and interval 2, a delay of 0.5 gives 0.5, 2.5, 4.5; without a delay the times
    // are 2, 4, 6. Multiplying instead of adding up keeps rounding errors from piling up.
    double due(unsigned long long n) const {
        return delayFirst ? base + delay + static_cast<double>(n) * interval
                          : base + static_cast<double>(n + 1) * interval;
    }
    // total is not reset when the interval changes, so a new interval grants no extra repeats.
    bool finished() const { return repeat != kRepeatForever && total > repeat; }
};

struct Scheduler::Update {
    std::function<void(float)> callback;
    void* target = nullptr;
    int priority = 0;
    double accountedTo = 0.0;
    bool dead = false;
};

// timers also counts dead timers until sweep erases them, so the entry stays at least that long;
// hasUpdate is cleared at once.
struct Scheduler::TargetState {
    bool paused = false;
    std::size_t timers = 0;
    bool hasUpdate = false;
};

// Constructor and destructor are defined here, where TargetState is complete: the map needs that
// to destroy its entries.
Scheduler::Scheduler() : _ownerThread(std::this_thread::get_id()) {}
Scheduler::~Scheduler() = default;

Scheduler::TargetState& Scheduler::stateFor(void* target, bool pausedIfNew) {
    auto it = _targets.find(target);
    if (it != _targets.end()) return it->second;
    TargetState& state = _targets[target];
    state.paused = pausedIfNew;
    return state;
}

// A paused target keeps its entry even with nothing scheduled, so that timers added later start
// paused.
void Scheduler::dropTargetIfEmpty(void* target) {
    auto it = _targets.find(target);
    if (it != _targets.end() && it->second.timers == 0 && !it->second.hasUpdate && !it->second.paused) {
        _targets.erase(it);
    }
}

// Dead timers do not match, so a key can be scheduled again from inside the callback of its own
// last firing. The pointer is good only until the timer is erased from _timers.
Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target, TimerSpace space) const {
    auto it = _targets.find(target);
    if (it == _targets.end() || it->second.timers == 0) return nullptr;
    for (const auto& timer : _timers) {
        if (!timer->dead && timer->target == target && timer->space == space && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key, TimerSpace space) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::schedule");
    if (!callback || !target) {
        ENGINE_LOG_ERROR("Scheduler::schedule: needs a callback and a target (key \"%s\")", key.c_str());
        return;
    }
    double newInterval = std::max(0.0f, interval);
    if (Timer* existing = findTimer(key, target, space)) {
        // Same key again: only the interval changes; counting restarts from
        // the last firing so no firing is lost or doubled.
        if (existing->interval != newInterval) {
            // With interval 2, firings at 2 and 4 and a change to 3 at 5, base becomes 4 and the
            // next firing is due at 7. Before the first firing, base and delay stay as they are.
            if (existing->sinceBase > 0) {
                existing->base = existing->due(existing->sinceBase - 1);
                existing->delayFirst = false;
            }
            existing->sinceBase = 0;
            existing->interval = newInterval;
        }
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = callback;
    timer->target = target;
    timer->key = key;
    timer->space = space;
    timer->interval = newInterval;
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->delayFirst = timer->delay > 0.0;
    // Time counts from now: if advanceTime has already run in this tick, that tick's dt is left
    // out.
    timer->accountedTo = _now;
    stateFor(target, paused).timers++;
    _timers.push_back(std::move(timer));
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                         const std::string& key, TimerSpace space) {
    schedule(callback, target, interval, kRepeatForever, 0.0f, paused, key, space);
}

// With no delay this is an interval-0 timer, so it fires on the first run that reaches it
// unpaused, and a repeat of 0 ends it there.
void Scheduler::scheduleOnce(const std::function<void(float)>& callback, void* target, float delay,
                             const std::string& key, TimerSpace space) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::scheduleOnce");
    bool paused = isTargetPaused(target);
    schedule(callback, target, 0.0f, 0, delay, paused, key, space);
}

void Scheduler::unschedule(const std::string& key, void* target, TimerSpace space) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::unschedule");
    for (auto it = _timers.begin(); it != _timers.end(); ++it) {
        Timer& timer = **it;
        if (timer.dead || timer.target != target || timer.space != space || timer.key != key) continue;
        timer.dead = true;
        // runDue walks _timers by index, so an erase here would shift the entries under it. In
        // that case sweep lowers the target's timer count, not this method.
        if (_updating) {
            _needsSweep = true;
        } else {
            _timers.erase(it);
            auto state = _targets.find(target);
            if (state != _targets.end()) state->second.timers--;
            dropTargetIfEmpty(target);
        }
        return;
    }
}

// False inside the callback of a timer's last firing, since fireTimer marks it dead first.
bool Scheduler::isScheduled(const std::string& key, void* target, TimerSpace space) const {
    return findTimer(key, target, space) != nullptr;
}

void Scheduler::unscheduleAllForTarget(void* target, TimerSpace space) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::unscheduleAllForTarget");
    bool any = false;
    for (auto& timer : _timers) {
        if (!timer->dead && timer->target == target && timer->space == space) {
            timer->dead = true;
            any = true;
        }
    }
    // Outside a run this may already sweep the timers marked above; the sweep below then finds
    // nothing left to erase.
    if (space == TimerSpace::Game) unscheduleUpdate(target);
    if (any) {
        _needsSweep = true;
        if (!_updating) sweep();
    }
}

// The target is only an address. Clearing its pause flag matters because a new object may later
// get the same address and would start out paused.
void Scheduler::unscheduleEverythingForTarget(void* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::unscheduleEverythingForTarget");
    unscheduleAllForTarget(target, TimerSpace::Game);
    unscheduleAllForTarget(target, TimerSpace::Engine);
    auto it = _targets.find(target);
    if (it != _targets.end()) {
        it->second.paused = false;
        dropTargetIfEmpty(target);
    }
}

// Pause flags stay, so a paused target is still paused for whatever it schedules next.
void Scheduler::unscheduleAll() {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::unscheduleAll");
    for (auto& timer : _timers) timer->dead = true;
    // The system update (the action manager) stays.
    for (auto& update : _updates) {
        if (update->priority == kPrioritySystem) continue;
        update->dead = true;
        auto state = _targets.find(update->target);
        if (state != _targets.end()) state->second.hasUpdate = false;
    }
    _needsSweep = true;
    if (!_updating) sweep();
}

void Scheduler::scheduleUpdate(const std::function<void(float)>& callback, void* target, int priority, bool paused) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::scheduleUpdate");
    if (!callback || !target) {
        ENGINE_LOG_ERROR("Scheduler::scheduleUpdate: needs a callback and a target");
        return;
    }
    // Outside a run, the target's state entry may go away here if nothing else holds it; `paused`
    // then applies afresh to the replacement.
    if (isUpdateScheduled(target)) unscheduleUpdate(target);
    auto update = std::make_shared<Update>();
    update->callback = callback;
    update->target = target;
    update->priority = priority;
    update->accountedTo = _now;
    stateFor(target, paused).hasUpdate = true;
    // Stable: after every update of the same priority.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const std::shared_ptr<Update>& u) { return p < u->priority; });
    // With priorities -5, 0, 0, 3 a new 0 goes between the last 0 and the 3. Inserting is fine
    // even during a run because runDue walks a copy.
    _updates.insert(pos, std::move(update));
}

void Scheduler::unscheduleUpdate(void* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::unscheduleUpdate");
    for (auto& update : _updates) {
        if (!update->dead && update->target == target) {
            update->dead = true;
            _needsSweep = true;
        }
    }
    // Cleared now and not in sweep: scheduleUpdate may set it again for a replacement before the
    // dead entry is erased.
    auto it = _targets.find(target);
    if (it != _targets.end()) it->second.hasUpdate = false;
    if (!_updating && _needsSweep) sweep();
}

bool Scheduler::isUpdateScheduled(void* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.hasUpdate;
}

void Scheduler::pauseTarget(void* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::pauseTarget");
    if (target) stateFor(target, true).paused = true;
}

// An interval of 2 with 1.5 elapsed at the pause fires 0.5 after the resume, however long the
// pause was.
void Scheduler::resumeTarget(void* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::resumeTarget");
    auto it = _targets.find(target);
    if (it == _targets.end() || !it->second.paused) return;
    it->second.paused = false;
    // Paused time does not count.
    for (auto& timer : _timers) {
        if (timer->target == target) timer->accountedTo = _now;
    }
    for (auto& update : _updates) {
        if (update->target == target) update->accountedTo = _now;
    }
    dropTargetIfEmpty(target);
}

bool Scheduler::isTargetPaused(void* target) const {
    auto it = _targets.find(target);
    return it != _targets.end() && it->second.paused;
}

void Scheduler::update(float dt) {
    advanceTime(dt);
    runDue();
}

// Only moves _now; callbacks wait for runDue. The scale is applied here, so a new one affects
// later dt only. A zero or negative dt is ignored.
void Scheduler::advanceTime(double dt) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::advanceTime");
    if (dt > 0.0) _now += dt * _timeScale;
}

void Scheduler::fireTimer(const std::shared_ptr<Timer>& timer) {
    double add = _now - timer->accountedTo;
    timer->accountedTo = _now;
    timer->elapsed += add;
    // An interval-0 timer fires once per run, but a delay still has to pass before its first
    // firing.
    bool everyUpdate = timer->interval <= 0.0 && !(timer->delayFirst && timer->sinceBase == 0);
    if (everyUpdate) {
        timer->total++;
        timer->sinceBase++;
        // Marked before the callback runs, so the callback may schedule the same key again and get
        // a new timer.
        if (timer->finished()) timer->dead = true;
        timer->callback(static_cast<float>(add));
        return;
    }
    while (!timer->dead) {
        double due = timer->due(timer->sinceBase);
        // Ten steps of 0.1 add up to slightly less than 1 in doubles; without the margin a
        // 1-second timer would fire a tick late.
        if (timer->elapsed + kTimeEpsilon < due) break;
        double previous = timer->sinceBase == 0 ? timer->base : timer->due(timer->sinceBase - 1);
        // Counted before the callback: if that changes the interval, schedule works out the new
        // base with this firing included.
        timer->sinceBase++;
        timer->total++;
        if (timer->finished()) timer->dead = true;
        timer->callback(static_cast<float>(due - previous));
        // Firings still due are not lost: elapsed and sinceBase keep them, and they follow once
        // the target is resumed.
        if (isTargetPaused(timer->target)) break;
        // With interval 0 the due time never moves on, so the loop would keep firing; later runs
        // take the branch above.
        if (timer->interval <= 0.0) break;  // delayed first firing of a per-update timer
    }
}

void Scheduler::runDue() {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "Scheduler::runDue");
    // A nested run would clear _updating at its end and let entries be erased under the outer
    // loop.
    if (_updating) {
        ENGINE_LOG_ERROR("Scheduler: update called from inside an update; ignored");
        return;
    }
    _updating = true;
    // Updates and timers added from inside callbacks wait for the next run.
    std::vector<std::shared_ptr<Update>> updates = _updates;
    for (const auto& update : updates) {
        // The copy may hold updates that an earlier callback of this run has unscheduled.
        if (update->dead || isTargetPaused(update->target)) continue;
        double dt = _now - update->accountedTo;
        update->accountedTo = _now;
        update->callback(static_cast<float>(dt));
    }
    // During the loop timers are appended, not erased, so the indexes below count stay right even
    // if the vector reallocates. Timers added by timer callbacks lie beyond count.
    std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Timer> timer = _timers[i];  // keeps it alive while it runs
        if (timer->dead) continue;
        if (isTargetPaused(timer->target)) {
            // Moves the mark on without adding to elapsed, so the pause does not bring the next
            // firing closer.
            timer->accountedTo = _now;
            continue;
        }
        fireTimer(timer);
        if (timer->dead) _needsSweep = true;
    }
    _updating = false;
    if (_needsSweep) sweep();
}

void Scheduler::sweep() {
    _needsSweep = false;
    std::vector<void*> touched;
    auto deadTimer = [&](const std::shared_ptr<Timer>& timer) {
        if (!timer->dead) return false;
        auto state = _targets.find(timer->target);
        // remove_if calls this once per timer, so the count drops by exactly one for each erased
        // timer.
        if (state != _targets.end()) state->second.timers--;
        touched.push_back(timer->target);
        return true;
    };
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), deadTimer), _timers.end());
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(),
                                  [&](const std::shared_ptr<Update>& u) {
                                      if (u->dead) touched.push_back(u->target);
                                      return u->dead;
                                  }),
                   _updates.end());
    // A target may be listed more than once; when its entry is gone, a further call does nothing.
    for (void* target : touched) dropTargetIfEmpty(target);
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    if (!function) return;
    std::lock_guard<std::mutex> lock(_queueMutex);
    _functionsToPerform.push_back(std::move(function));
    // Lets takeAllFunctionsToPerform see an empty queue without locking. It is stored under the
    // lock so that it matches the vector.
    _queuedCount.store(_functionsToPerform.size(), std::memory_order_release);
}

std::vector<std::function<void()>> Scheduler::takeAllFunctionsToPerform() {
    std::vector<std::function<void()>> taken;
    // Empty: no lock (the background runner polls this often). A post racing
    // with this check simply waits for the next take.
    if (_queuedCount.load(std::memory_order_acquire) == 0) return taken;
    std::lock_guard<std::mutex> lock(_queueMutex);
    // Swapping keeps the lock short and lets the functions run without it, so they can post more
    // without a deadlock.
    taken.swap(_functionsToPerform);
    _queuedCount.store(0, std::memory_order_release);
    return taken;
}

std::size_t Scheduler::runFunctionsToPerform() {
    std::vector<std::function<void()>> batch = takeAllFunctionsToPerform();
    for (auto& function : batch) function();
    return batch.size();
}

// The dropped functions are destroyed after the lock is released, so destructors of what they
// captured may post again.
void Scheduler::removeAllFunctionsToBePerformed() { takeAllFunctionsToPerform(); }

void Scheduler::resetForTesting() {
    unscheduleAll();
    // unscheduleAll spares the system update, so it is dropped here too and must be scheduled
    // again to run.
    for (auto& update : _updates) update->dead = true;
    _timers.clear();
    _updates.clear();
    _targets.clear();
    _needsSweep = false;
    removeAllFunctionsToBePerformed();
    _now = 0.0;
    _timeScale = 1.0f;
}

}  // namespace engine
