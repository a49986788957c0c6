/*
 * Keeps the clock behind the actions: starting binds a node and resets progress, step() turns the
 * summed time into a share from 0 to 1 for update(), and isDone() reports the end.
 */
#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Rounding room for float steps adding up to a duration.
constexpr double kDoneEpsilon = 1e-5;
}  // namespace

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() { _target = nullptr; }

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    _elapsed = 0.0;
    _firstStep = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
    _firstStep = true;
}

// _firstStep keeps a zero-length action from being done before its update(1) has run.
bool ActionInterval::isDone() const { return !_firstStep && _elapsed + kDoneEpsilon >= _duration; }

void ActionInterval::step(float dt) {
    _firstStep = false;
    _elapsed += std::max(0.0f, dt);
    float t = 1.0f;
    if (_duration > 0.0f) {
        double ratio = _elapsed / _duration;
        // Same test as isDone(), so the step that ends the action also passes exactly 1.
        if (_elapsed + kDoneEpsilon >= _duration) ratio = 1.0;
        t = static_cast<float>(std::clamp(ratio, 0.0, 1.0));
    }
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt) {
    _done = true;
    update(1.0f);
}

}  // namespace engine
