// Actions made of other actions. Each `create` returns an autoreleased action
// that retains its parts. `create(a, b, c)` skips null parts, so a trailing
// nullptr is accepted.
#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"

namespace engine {

// Runs its parts one after another. Instant parts at a boundary run when the
// sequence reaches that time (a CallFunc at the end runs at update(1)).
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    void finishPart(std::size_t index);
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<double> _startTimes;
    std::size_t _current = 0;
    bool _currentStarted = false;
};

// Runs its parts together; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    std::vector<bool> _finished;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

private:
    RefPtr<FiniteTimeAction> _inner;
    unsigned int _times = 0;
    unsigned int _completed = 0;
};

// Runs an interval action again and again; never done (stop it).
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
