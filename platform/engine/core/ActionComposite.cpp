/*
 * Runs actions inside other actions. Sequence, Spawn and Repeat turn their own progress back into
 * seconds and drive their parts through update(), while RepeatForever passes step() on to its
 * inner action. A part is started before its first update and stopped after its update(1). Since a
 * part's update may stop the composite that runs it, the loops check _target again before they go
 * on.
 */
#include "engine/core/ActionComposite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr double kEpsilon = 1e-5;

std::vector<RefPtr<FiniteTimeAction>> collect(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> parts;
    for (FiniteTimeAction* action : actions) {
        // Holding each part in a RefPtr keeps it alive as long as the composite that owns the
        // list.
        if (action) parts.emplace_back(action);
    }
    return parts;
}

float clamp01(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

}  // namespace

// ---- Sequence -------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    sequence->_actions = collect(actions);
    double total = 0.0;
    for (const auto& part : sequence->_actions) {
        // Durations 1, 0 and 2 give starts 0, 1 and 1, and a total of 3.
        sequence->_startTimes.push_back(total);
        total += part->getDuration();
    }
    if (sequence->_actions.empty()) ENGINE_LOG_WARNING("Sequence::create: no actions given");
    sequence->initWithDuration(static_cast<float>(total));
    sequence->autorelease();
    return sequence;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Only the current part can be running; earlier ones are finished and later ones have not been
    // started.
    if (_current < _actions.size() && _currentStarted) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::finishPart(std::size_t index) {
    FiniteTimeAction* part = _actions[index].get();
    part->update(1.0f);
    // A null _target means the update above has already stopped the sequence.
    if (_target) part->stop();
}

void Sequence::update(float t) {
    double elapsed = static_cast<double>(t) * getDuration();
    // One update may pass several parts. With durations 1, 0 and 2, a first update at t = 0.5 is
    // 1.5 seconds in: it finishes the first two parts and gives the third 0.25.
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* part = _actions[_current].get();
        if (!_currentStarted) {
            part->startWithTarget(_target);
            _currentStarted = true;
        }
        double start = _startTimes[_current];
        double duration = part->getDuration();
        // At t = 1 all remaining parts finish, whatever rounding has done to the summed times. A
        // zero-length part whose start is reached also ends here, before the division below.
        if (t >= 1.0f || elapsed + kEpsilon >= start + duration) {
            // The part may stop this sequence (a RemoveSelf, a stopAllActions).
            std::size_t index = _current;
            // Moving on before finishPart() means that a stop() called from inside it finds no
            // started part to stop.
            _current++;
            _currentStarted = false;
            finishPart(index);
            continue;
        }
        part->update(clamp01((elapsed - start) / duration));
        break;
    }
}

// ---- Spawn ----------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    spawn->_actions = collect(actions);
    float longest = 0.0f;
    for (const auto& part : spawn->_actions) longest = std::max(longest, part->getDuration());
    spawn->_finished.assign(spawn->_actions.size(), false);
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (auto& part : _actions) part->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // Finished parts were already stopped in update(), so they are left out here.
        if (!_finished[i]) _actions[i]->stop();
        _finished[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    double elapsed = static_cast<double>(t) * getDuration();
    for (std::size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* part = _actions[i].get();
        double duration = part->getDuration();
        if (t >= 1.0f || elapsed + kEpsilon >= duration) {
            // Marked before the update, so a stop() from inside it does not stop this part as
            // well. With parts of 1 and 3 seconds, t = 0.5 is 1.5 seconds in: the first ends and
            // the second gets 0.5.
            _finished[i] = true;
            part->update(1.0f);
            if (_target) part->stop();
        } else {
            part->update(clamp01(elapsed / duration));
        }
    }
}

// ---- Repeat ---------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        ENGINE_LOG_ERROR("Repeat::create: null action");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->_inner = action;
    repeat->_times = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autorelease();
    return repeat;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // With 0 times the inner action is never started, and stop() leaves it alone too.
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_completed < _times) _inner->stop();
    // Makes a second stop() skip the inner action.
    _completed = _times;
    ActionInterval::stop();
}

bool Repeat::isDone() const { return ActionInterval::isDone(); }

void Repeat::update(float t) {
    double innerDuration = _inner->getDuration();
    double elapsed = static_cast<double>(t) * getDuration();
    while (_target && _completed < _times) {
        double loopEnd = (_completed + 1) * innerDuration;
        // For 3 rounds of 2 seconds, a first update at t = 0.75 is 4.5 seconds in: two rounds
        // finish and the third gets 0.25. A zero-length inner action runs all its rounds in one
        // update.
        if (t >= 1.0f || elapsed + kEpsilon >= loopEnd) {
            _completed++;
            _inner->update(1.0f);
            if (!_target) return;
            _inner->stop();
            // Restarted only if a round is left, so the inner action stays stopped after the last
            // one.
            if (_completed < _times) _inner->startWithTarget(_target);
            continue;
        }
        _inner->update(clamp01((elapsed - _completed * innerDuration) / innerDuration));
        break;
    }
}

// ---- RepeatForever --------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        ENGINE_LOG_ERROR("RepeatForever::create: null action");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->_inner = action;
    repeat->initWithDuration(action->getDuration());
    repeat->autorelease();
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!_target) return;
    _inner->step(dt);
    double duration = _inner->getDuration();
    // A long step may span several rounds; a zero-length inner action runs
    // once per step.
    while (_target && _inner->isDone()) {
        // Must be read before the restart, which sets the elapsed time to 0. If a 1 second action
        // has reached 2.5, 1.5 is left: one more full round runs and the next starts with 0.5.
        double leftover = _inner->getElapsed() - duration;
        _inner->startWithTarget(_target);
        // With a zero duration the leftover would never shrink and the loop would not end.
        if (duration <= 0.0 || leftover <= kEpsilon) break;
        _inner->step(static_cast<float>(leftover));
    }
}

}  // namespace engine
