// Node: actions, timers, pause and drawing.
#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/DrawQueue_internal.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"
#include "engine/core/ThreadCheck.h"

namespace engine {

Action* Node::runAction(Action* action) {
    ENGINE_DCHECK_MAIN_THREAD("Node::runAction");
    if (!action) {
        ENGINE_LOG_ERROR("Node::runAction: null action");
        return nullptr;
    }
    // The last argument asks for a paused start when the node is not running. enterTree() later
    // calls resume(), which sets such actions going.
    _actionManager->addAction(action, this, !_running);
    return action;
}

// Takes no target, unlike the tag versions below, so the action is looked up by itself and not
// through this node.
void Node::stopAction(Action* action) { _actionManager->removeAction(action); }
void Node::stopActionByTag(int tag) { _actionManager->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { _actionManager->removeAllActionsByTag(tag, this); }
void Node::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }
Action* Node::getActionByTag(int tag) const { return _actionManager->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

std::size_t Node::getNumberOfRunningActionsByTag(int tag) const {
    return _actionManager->getNumberOfRunningActionsByTag(this, tag);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    // Both short overloads fill in endless repetition and no delay, then use the full overload, so
    // the paused start and the key space are decided in one place.
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // Game timers and engine timers have separate key spaces, so the same key can be in use in
    // both for one node. `repeat` counts firings after the first: 2 gives three in all.
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key, TimerSpace::Game);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat of 0 means no firing after the first, so the callback runs once.
    _scheduler->schedule(callback, this, 0.0f, 0, delay, !_running, key, TimerSpace::Game);
}

void Node::unschedule(const std::string& key) { _scheduler->unschedule(key, this, TimerSpace::Game); }

bool Node::isScheduled(const std::string& key) const {
    return _scheduler->isScheduled(key, const_cast<Node*>(this), TimerSpace::Game);
}

// Limited to the game's space, so widget timers keep running. cleanup() uses the scheduler's wider
// call, which stops both.
void Node::unscheduleAllCallbacks() { _scheduler->unscheduleAllForTarget(this, TimerSpace::Game); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a plain `this` and does not keep the node alive; the destructor unschedules
    // everything for the node, so the pointer is not used after that. The call is virtual and
    // reaches a subclass's update().
    _scheduler->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running);
}

void Node::unscheduleUpdate() { _scheduler->unscheduleUpdate(this); }

void Node::scheduleEngineTimer(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                               float delay, const std::string& key) {
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key, TimerSpace::Engine);
}

void Node::unscheduleEngineTimer(const std::string& key) { _scheduler->unschedule(key, this, TimerSpace::Engine); }

bool Node::isEngineTimerScheduled(const std::string& key) const {
    return _scheduler->isScheduled(key, const_cast<Node*>(this), TimerSpace::Engine);
}

// Affects this node alone, not its children. A whole subtree is paused only because exitTree()
// visits each running child and calls this for each one.
void Node::pause() {
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::drawSelf(Renderer* renderer, const AffineTransform& world) {
    internal::DrawQueue& queue = internal::DrawQueue::instance();
    // Outside an active queue a node with a global z is drawn at once, in its tree position. When
    // deferred, the world transform goes along, because it is computed during the walk and not
    // stored in the node.
    if (_globalZOrder != 0.0f && queue.isActive()) {
        queue.defer(this, world);
    } else {
        draw(renderer, world, _displayedOpacity);
    }
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    // Returning here skips the children as well, so hiding a node hides its whole subtree.
    if (!_visible) return;
    // The node's own transform is applied first, then the parent's, the same order as in
    // getNodeToWorldTransform().
    AffineTransform world = getNodeToParentTransform().concat(parentToWorld);
    // Must come before the copy below, since the split at z 0 relies on ascending z.
    sortAllChildren();
    if (_children.empty()) {
        drawSelf(renderer, world);
        return;
    }
    // A retained copy: a draw that changes the tree cannot break the walk.
    std::vector<Node*> children(_children);
    for (Node* child : children) child->retain();
    std::size_t i = 0;
    // Draws children below z 0, then the node, then the rest from where `i` stopped. With z values
    // -2, -1, 0, 3 the first two are drawn behind the node and the last two over it.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i) children[i]->visit(renderer, world);
    drawSelf(renderer, world);
    for (; i < children.size(); ++i) children[i]->visit(renderer, world);
    // Released only after the whole walk, since a child removed during a draw may be held by
    // nothing else.
    for (Node* child : children) child->release();
}

}  // namespace engine
