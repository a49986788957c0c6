// ActionManager: steps every running action once per tick.
//
// Main thread only: the thread that made it (the Director makes its own on
// the main thread). In Debug and sanitizer builds adding, removing, pausing
// and stepping actions from another thread abort with a message naming the
// fix (see ThreadCheck.h).
//
// Retains each action it runs and each target that has actions, until the
// action is done or removed. Targets are stepped in the
// order they first got an action, each target's actions in the order they
// were added. Removing actions (also of other targets, also by removing a
// node with clean-up) from inside an action's step is safe: the removed
// actions are released after the pass.
//
// Time: with a time source (the Director's scheduler) each action is stepped
// by the time since it was added or last stepped, so an action added by input
// at the start of a tick starts at the tick's time; without one, the
// manager's own time moves on by the dt given to update().
#pragma once

#include <cstddef>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;
class Scheduler;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Borrowed; must outlive this manager (or be reset to null).
    void setTimeSource(const Scheduler* scheduler) { _timeSource = scheduler; }

    // Starts `action` on `target`. `paused` applies when the target has no
    // actions or pause state yet; otherwise the target's state wins.
    // Adding an action that is already running is logged and ignored.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Running;
    struct Element;

    double now() const;
    Element* find(const Node* target) const;
    Element& elementFor(Node* target, bool pausedIfNew);
    void retire(Element& element, std::size_t index);
    void sweep();

    // Read by the thread checks only (compiled out where NDEBUG is set).
    [[maybe_unused]] std::thread::id _ownerThread;
    const Scheduler* _timeSource = nullptr;
    double _ownTime = 0.0;
    bool _updating = false;
    std::vector<Element*> _order;
    std::unordered_map<const Node*, Element*> _elements;
    std::vector<Action*> _graveyard;
};

}  // namespace engine
