// Easing wrappers: run an interval action with its progress reshaped.
// Each `create` returns an autoreleased action that retains the inner one.
#pragma once

#include "engine/core/Action.h"
#include "engine/core/Ref.h"

namespace engine {

// Base of the easings: update(t) calls the inner action with ease(t).
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Borrowed pointer: the wrapper keeps its own reference, so retain it to use it beyond the
    // wrapper's life.
    ActionInterval* getInnerAction() const { return _inner.get(); }
    // The easing curve, 0 -> 0 and 1 -> 1.
    virtual float ease(float t) const = 0;

protected:
    // The action must not be null, since its duration is read at once. The create functions check
    // this first.
    bool initWithAction(ActionInterval* action);
    RefPtr<ActionInterval> _inner;
};

// Adds the exponent shared by the power curves. The rate is stored before the inner action is set
// up.
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return _rate; }

protected:
    bool initWithRate(ActionInterval* action, float rate);
    float _rate = 2.0f;
};

// t^rate.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// t^(1/rate).
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// Power curve in both halves: speeds up to the midpoint, where it gives 0.5, then slows down
// symmetrically.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
};

// Quarter cosine: slow start, with t = 0.5 giving about 0.29.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
};

// Quarter sine: fast start, with t = 0.5 giving about 0.71.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Half cosine wave: slow at both ends, 0.5 in the middle.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Overshoots a little, then settles.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
};

// Touches 1 several times before the end but does not go above it, unlike the back and elastic
// curves.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override;
};

class EaseElasticOut : public ActionEase {
public:
    // A period of zero or less falls back to 0.3, which also keeps the division in ease() valid.
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    float ease(float t) const override;

private:
    float _period = 0.3f;
};

// Covers most of the way early: t = 0.5 already gives about 0.97.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);
    float ease(float t) const override;
};

}  // namespace engine
