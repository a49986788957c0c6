/*
 * Keeps the running actions grouped by target and steps them in a fixed order. addAction() files
 * an action under its target's element, update() steps it, and retire() empties its slot when it
 * is done or removed. While _updating is set, slots and elements stay where they are, so loops up
 * the call stack keep valid indices; sweep() then compacts the lists and does the releases. The
 * map serves lookups by target, while _order decides the stepping order, and both must list the
 * same elements.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/ThreadCheck.h"

namespace engine {

struct ActionManager::Running {
    Action* action = nullptr;  // retained; null once removed
    double steppedTo = 0.0;    // manager time of the last step (or the add)
};

// State of one target. It lives while it has live actions or is paused, so a paused target can
// have an element with no actions at all.
struct ActionManager::Element {
    Node* target = nullptr;  // retained while it has actions
    // One reference to the target per element, however many actions it has.
    bool retained = false;
    bool paused = false;
    std::vector<Running> actions;
    // Number of slots with a non-null action. It can be lower than actions.size() until the next
    // sweep.
    std::size_t live = 0;
};

ActionManager::ActionManager() : _ownerThread(std::this_thread::get_id()) {}

ActionManager::~ActionManager() {
    removeAllActions();
    for (Element* element : _order) delete element;
}

double ActionManager::now() const { return _timeSource ? _timeSource->getCurrentTime() : _ownTime; }

ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = _elements.find(target);
    return it == _elements.end() ? nullptr : it->second;
}

// pausedIfNew has no effect on an element that already exists.
ActionManager::Element& ActionManager::elementFor(Node* target, bool pausedIfNew) {
    if (Element* element = find(target)) return *element;
    auto* element = new Element();
    element->target = target;
    element->paused = pausedIfNew;
    _elements[target] = element;
    _order.push_back(element);
    return *element;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::addAction");
    if (!action || !target) {
        ENGINE_LOG_ERROR("ActionManager::addAction: needs an action and a target");
        return;
    }
    // Searches every target, because an action holds the state of a single run. Removed actions do
    // not match, as their slots are null.
    for (const Element* element : _order) {
        for (const Running& running : element->actions) {
            if (running.action == action) {
                ENGINE_LOG_ERROR("ActionManager::addAction: the action is already running; make a new one");
                return;
            }
        }
    }
    Element& element = elementFor(target, paused);
    if (!element.retained) {
        target->retain();
        element.retained = true;
    }
    action->retain();
    // Counting from now means the first step covers only the time since the add.
    element.actions.push_back({action, now()});
    element.live++;
    // Runs even when the target is paused, since pausing only holds back steps. A MoveBy added to
    // a paused node takes its start position here, not on resume.
    action->startWithTarget(target);
}

// Empties the slot instead of erasing it, so indices in running loops stay right. The slot is
// cleared before stop(), so a nested removal from stop() finds nothing to retire twice.
void ActionManager::retire(Element& element, std::size_t index) {
    Running& running = element.actions[index];
    if (!running.action) return;
    Action* action = running.action;
    running.action = nullptr;
    element.live--;
    action->stop();
    // Released after the pass: the action may be the one running right now.
    _graveyard.push_back(action);
    // The sweep may delete the element, so callers must not touch it after this call unless they
    // have set _updating.
    if (!_updating) sweep();
}

void ActionManager::removeAction(Action* action) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::removeAction");
    if (!action) return;
    for (Element* element : _order) {
        for (std::size_t i = 0; i < element->actions.size(); ++i) {
            if (element->actions[i].action == action) {
                retire(*element, i);
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::removeActionByTag");
    Element* element = find(target);
    if (!element) return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i].action;
        if (action && action->getTag() == tag) {
            // Only the first match goes, in the order added. Return at once, as the element may be
            // gone.
            retire(*element, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::removeAllActionsByTag");
    Element* element = find(target);
    if (!element) return;
    // Setting the flag holds off sweeps so that the element survives the loop. The old value is
    // restored because this may be called from inside an update, which does its own sweep.
    bool wasUpdating = _updating;
    _updating = true;  // one sweep at the end
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i].action;
        if (action && action->getTag() == tag) retire(*element, i);
    }
    _updating = wasUpdating;
    if (!_updating) sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::removeAllActionsFromTarget");
    Element* element = find(target);
    if (!element) return;
    bool wasUpdating = _updating;
    _updating = true;
    for (std::size_t i = 0; i < element->actions.size(); ++i) retire(*element, i);
    // Also forgets the pause, so the sweep can drop the element. The next addAction() then decides
    // the pause state anew.
    element->paused = false;
    _updating = wasUpdating;
    if (!_updating) sweep();
}

void ActionManager::removeAllActions() {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::removeAllActions");
    bool wasUpdating = _updating;
    _updating = true;
    // Indexed, because stop() may run code that adds targets and makes _order grow.
    for (std::size_t e = 0; e < _order.size(); ++e) {
        Element* element = _order[e];
        for (std::size_t i = 0; i < element->actions.size(); ++i) retire(*element, i);
        element->paused = false;
    }
    _updating = wasUpdating;
    if (!_updating) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* element = find(target);
    if (!element) return nullptr;
    for (const Running& running : element->actions) {
        // No reference is added for the caller; the action can be released once it is done or
        // removed.
        if (running.action && running.action->getTag() == tag) return running.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* element = find(target);
    return element ? element->live : 0;
}

std::size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                  [tag](const Running& r) {
                                                      return r.action && r.action->getTag() == tag;
                                                  }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    std::size_t total = 0;
    for (const Element* element : _order) total += element->live;
    return total;
}

void ActionManager::pauseTarget(Node* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::pauseTarget");
    // Creates an element even for a target without actions, so that actions added later start out
    // paused.
    if (target) elementFor(target, true).paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::resumeTarget");
    Element* element = find(target);
    if (!element || !element->paused) return;
    element->paused = false;
    // Paused time does not count.
    double t = now();
    // Last stepped at 5 s and resumed at 9 s, an action continues from 9 and does not jump ahead
    // by 4 s.
    for (Running& running : element->actions) running.steppedTo = t;
    // Drops the element if it existed only to remember the pause.
    if (!_updating) sweep();
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    ENGINE_DCHECK_ON_OWNER_THREAD(_ownerThread, "ActionManager::update");
    if (_updating) {
        ENGINE_LOG_ERROR("ActionManager: update called from inside an update; ignored");
        return;
    }
    // Own time never runs backwards: a zero or negative dt is ignored.
    if (!_timeSource && dt > 0.0f) _ownTime += dt;
    double t = now();
    _updating = true;
    // Targets and actions added during the pass wait for the next one.
    std::size_t targets = _order.size();
    for (std::size_t e = 0; e < targets; ++e) {
        Element* element = _order[e];
        if (element->paused || element->live == 0) {
            if (element->paused) {
                // Keeps the clocks of paused actions current, so no backlog builds up.
                for (Running& running : element->actions) running.steppedTo = t;
            }
            continue;
        }
        std::size_t count = element->actions.size();
        // The pause is checked before each action, so one that pauses its own target also holds
        // back those after it in this pass.
        for (std::size_t i = 0; i < count && !element->paused; ++i) {
            Action* action = element->actions[i].action;
            if (!action) continue;
            double step = t - element->actions[i].steppedTo;
            // Set before the step, and through the index each time: a step may add actions and
            // move the vector's storage. With steppedTo 10.00 and t 10.25 the step is 0.25.
            element->actions[i].steppedTo = t;
            // Keeps the action alive through its step and the check after it, whatever the step
            // removes.
            action->retain();
            action->step(static_cast<float>(std::max(0.0, step)));
            // The step may have removed it (or everything of this target).
            if (element->actions[i].action == action && action->isDone()) retire(*element, i);
            action->release();
        }
    }
    _updating = false;
    sweep();
}

// Must not run during a pass, since it moves slots and deletes elements. Targets are only noted in
// the loop and released at the end, when the lists are consistent again.
void ActionManager::sweep() {
    std::vector<Node*> toRelease;
    for (auto it = _order.begin(); it != _order.end();) {
        Element* element = *it;
        element->actions.erase(std::remove_if(element->actions.begin(), element->actions.end(),
                                              [](const Running& r) { return r.action == nullptr; }),
                               element->actions.end());
        if (element->live == 0 && element->retained) {
            // A paused element stays listed but gives up its reference; the next addAction() for
            // it retains the target again.
            element->retained = false;
            toRelease.push_back(element->target);
        }
        if (element->live == 0 && !element->paused) {
            _elements.erase(element->target);
            delete element;
            it = _order.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<Action*> graveyard;
    // Taken into a local list, because a release may retire more actions and start another sweep
    // while this one is still looping.
    graveyard.swap(_graveyard);
    // Releases last: destructors may come back here.
    for (Action* action : graveyard) action->release();
    for (Node* target : toRelease) target->release();
}

}  // namespace engine
