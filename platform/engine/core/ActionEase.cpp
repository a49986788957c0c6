/*
 * Reshapes the progress of an inner interval action while the wrapper keeps its duration. Each
 * create goes through make(), which rejects a null inner action, then initWithAction() stores the
 * action and copies its length. Start and stop are passed on to the inner action, and update()
 * feeds it ease(t), so a subclass supplies only the curve.
 */
#include "engine/core/ActionEase.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Only checks the inner action and allocates; the caller still has to run the init. Null in gives
// null out, which create hands on to its caller.
template <class T>
T* make(ActionInterval* action) {
    if (!action) {
        ENGINE_LOG_ERROR("ease: null inner action");
        return nullptr;
    }
    auto* ease = new T();
    ease->autorelease();
    return ease;
}

// Four parabolas that each meet the next at 1. For t = 0.5 the second applies: t becomes about
// -0.0455, and 7.5625 * t * t + 0.75 gives about 0.766.
float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

// Reverse order of the start: the inner action stops before the wrapper does.
void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { _inner->update(ease(t)); }

bool EaseRateAction::initWithRate(ActionInterval* action, float rate) {
    _rate = rate;
    return initWithAction(action);
}

#define ENGINE_EASE_WITH_RATE(T)                                 \
    T* T::create(ActionInterval* action, float rate) {           \
        T* ease = make<T>(action);                               \
        if (ease) ease->initWithRate(action, rate);              \
        return ease;                                             \
    }
#define ENGINE_EASE(T)                                           \
    T* T::create(ActionInterval* action) {                       \
        T* ease = make<T>(action);                               \
        if (ease) ease->initWithAction(action);                  \
        return ease;                                             \
    }

ENGINE_EASE_WITH_RATE(EaseIn)
ENGINE_EASE_WITH_RATE(EaseOut)
ENGINE_EASE_WITH_RATE(EaseInOut)
ENGINE_EASE(EaseSineIn)
ENGINE_EASE(EaseSineOut)
ENGINE_EASE(EaseSineInOut)
ENGINE_EASE(EaseBackOut)
ENGINE_EASE(EaseBounceOut)
ENGINE_EASE(EaseExponentialOut)

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    EaseElasticOut* ease = make<EaseElasticOut>(action);
    if (ease) {
        ease->_period = period > 0.0f ? period : 0.3f;
        ease->initWithAction(action);
    }
    return ease;
}

float EaseIn::ease(float t) const { return std::pow(t, _rate); }
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / _rate); }

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875: the second half mirrors the first.
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, _rate);
    return 1.0f - 0.5f * std::pow(2.0f - t, _rate);
}

float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kPi / 2); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.0f); }

// Passes 1 on the way: t = 0.5 gives about 1.088, so the inner action must cope with progress
// above 1.
float EaseBackOut::ease(float t) const {
    const float overshoot = 1.70158f;
    t -= 1.0f;
    return t * t * ((overshoot + 1) * t + overshoot) + 1.0f;
}

float EaseBounceOut::ease(float t) const { return bounceTime(t); }

float EaseElasticOut::ease(float t) const {
    // The formula misses 1 slightly at the end (about 1.0005 for period 0.3), so the ends are
    // returned exactly.
    if (t == 0.0f || t == 1.0f) return t;
    float s = _period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / _period) + 1.0f;
}

// Without the special case t = 1 would give 1 - 1/1024 and the inner action would stop just short.
float EaseExponentialOut::ease(float t) const { return t == 1.0f ? 1.0f : -std::pow(2.0f, -10 * t) + 1.0f; }

}  // namespace engine
