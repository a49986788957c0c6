// Actions: changes of a node over time, stepped by the ActionManager.
//
// Main thread only. Actions are Refs; Node::runAction hands one to the
// action manager, which retains it (and its target) until it is done or
// stopped. An action runs on one target at a time: build a new one for
// another node.
//
// Timing: an action started during a tick at time T gets its first step in
// that tick's action pass with dt = 0 (update(0) sets its starting state),
// and an interval action of duration D is done at the first tick at or
// after T + D, when update(1) has run.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    ~Action() override;

    // Binds to `target` and resets the action's own progress.
    virtual void startWithTarget(Node* target);
    // Unbinds; called by the manager when the action is done or removed.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Moves on by dt seconds.
    virtual void step(float dt) {}
    // Applies progress t (0..1; easing may overshoot).
    virtual void update(float t) {}

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    Action() = default;
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;

private:
    int _tag = kInvalidTag;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

protected:
    FiniteTimeAction() = default;
    float _duration = 0.0f;
};

// An action that happens over its duration: step() accumulates the elapsed
// time and calls update(elapsed / duration).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double getElapsed() const { return _elapsed; }

protected:
    ActionInterval() = default;
    // Duration 0 is allowed (done at the first step).
    bool initWithDuration(float duration);

private:
    double _elapsed = 0.0;
    bool _firstStep = true;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    void step(float dt) override;

private:
    bool _done = false;
};

}  // namespace engine
