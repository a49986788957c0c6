// Node: the tree, identity and lifecycle. Geometry and looks are in
// Node_Transform.cpp; actions, timers and drawing in Node_Schedule.cpp.
#include "engine/core/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/ThreadCheck.h"

namespace engine {

namespace {

// Numbers start at 1 and increase with each call, so no two calls give the same number. The
// counter has no lock, so nodes must be made and added on one thread.
std::uint64_t nextOrderOfArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Arrival numbers settle equal z values. std::sort does not keep equal elements in place, so
// without this tie-break siblings with the same z could swap at each sort. With (z, arrival) pairs
// (0, 1), (-1, 2), (0, 3) the order is (-1, 2), (0, 1), (0, 3).
bool childBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Retained copy of a child list, so callbacks may change the real one.
class ChildSnapshot {
public:
    // The references keep each pointer valid until the snapshot goes out of scope, even if a
    // callback removes the child. Membership can still change meanwhile, so loops over a snapshot
    // check _parent again before acting on a child.
    explicit ChildSnapshot(const std::vector<Node*>& children) : _nodes(children) {
        for (Node* n : _nodes) n->retain();
    }
    ~ChildSnapshot() {
        for (Node* n : _nodes) n->release();
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    const std::vector<Node*>& nodes() const { return _nodes; }

private:
    std::vector<Node*> _nodes;
};

}  // namespace

Node* Node::create() {
    auto* node = new Node();
    // Gives the creating reference to the autorelease mechanism, so a caller who wants to keep the
    // node must retain it or add it to a parent.
    node->autorelease();
    return node;
}

Node::Node() {
    // The three managers are cached as plain pointers and used again in the destructor, so they
    // must outlive the node.
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
    _orderOfArrival = nextOrderOfArrival();
}

Node::~Node() {
    for (Node* child : _children) {
        // A child retained elsewhere survives this loop, so its parent pointer is cleared before
        // the release; otherwise it would point at a destroyed node.
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    // The managers know this node by its address, so its actions, timers and listeners have to be
    // gone before the memory is freed.
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleEverythingForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
}

std::string Node::getDescription() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a buffer allocated with malloc, hence std::free as the deleter. A
    // status other than 0 means failure, and the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::string prefix = "engine::";
    // Strips only a leading prefix: "engine::Node" becomes "Node", and a class outside the
    // namespace keeps its full name.
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

// ---- tree -------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

// Passes on the tag the child already has, so storing it again changes nothing. Null goes through
// with kInvalidTag and is reported by the tag overload.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : kInvalidTag); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    ENGINE_DCHECK_MAIN_THREAD("Node::addChild");
    if (!child) {
        ENGINE_LOG_ERROR("Node::addChild: null child");
        return;
    }
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    ENGINE_DCHECK_MAIN_THREAD("Node::addChild");
    if (!child) {
        ENGINE_LOG_ERROR("Node::addChild: null child");
        return;
    }
    child->_name = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    if (child == this) {
        ENGINE_LOG_ERROR("Node::addChild: a node cannot be its own child");
        return;
    }
    if (child->_parent) {
        ENGINE_LOG_ERROR("Node::addChild: %s already has a parent; remove it first",
                         child->getDescription().c_str());
        return;
    }
    // The child has no parent by now, so the only ancestor it can be is the root of this tree.
    // Linking it would close a loop, and every walk up the _parent pointers, such as getScene(),
    // would never end.
    for (const Node* up = this; up; up = up->_parent) {
        if (up == child) {
            ENGINE_LOG_ERROR("Node::addChild: the child is an ancestor of this node");
            return;
        }
    }
    child->retain();
    child->_localZOrder = localZOrder;
    // A fresh number on each insertion puts the child last among siblings of equal z, even when
    // the node was created long before them.
    child->_orderOfArrival = nextOrderOfArrival();
    child->_parent = this;
    _children.push_back(child);
    _childrenDirty = true;
    // Done before the child enters, so its onEnter() already sees the displayed opacity and colour
    // it gets from this parent.
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
    if (_running) {
        // onEnter() may remove the child and drop the parent's reference, so this one keeps it
        // valid for the check below. The second notification is sent only if the child is still
        // here and running.
        RefPtr<Node> keep(child);
        child->enterTree();
        if (child->_parent == this && child->_running) child->enterTransitionDidFinishTree();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    ENGINE_DCHECK_MAIN_THREAD("Node::removeChild");
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit callbacks and the release below may drop the other references; this one keeps the
    // child usable until the function returns.
    RefPtr<Node> keep(child);
    if (child->_running) {
        child->exitTransitionDidStartTree();
        child->exitTree();
    }
    if (cleanup) child->cleanup();
    // Callbacks may have changed the list: find the child again.
    if (child->_parent != this) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    _children.erase(it);
    child->_parent = nullptr;
    // With 255, and white below, the displayed values return to the child's own, as the old parent
    // no longer dims or tints it.
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(255);
    if (_cascadeColorEnabled) child->updateDisplayedColor(Color3B::WHITE);
    child->release();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    ENGINE_DCHECK_MAIN_THREAD("Node::removeAllChildren");
    // Works in two passes: all children get their exit callbacks and clean-up while the list is
    // still intact, then they are detached. A child that a callback adds is not in the snapshot
    // and stays.
    ChildSnapshot snapshot(_children);
    for (Node* child : snapshot.nodes()) {
        if (child->_parent != this) continue;
        if (child->_running) {
            child->exitTransitionDidStartTree();
            child->exitTree();
        }
        if (cleanup) child->cleanup();
    }
    for (Node* child : snapshot.nodes()) {
        if (child->_parent != this) continue;
        auto it = std::find(_children.begin(), _children.end(), child);
        if (it == _children.end()) continue;
        _children.erase(it);
        child->_parent = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    ENGINE_DCHECK_MAIN_THREAD("Node::removeChildByTag");
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        // Screens remove panels that may not be open: no news.
        ENGINE_LOG_DEBUG("Node::removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    ENGINE_DCHECK_MAIN_THREAD("Node::removeChildByName");
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    ENGINE_DCHECK_MAIN_THREAD("Node::removeFromParent");
    // If the parent held the last reference, this node is destroyed before the call returns, so
    // nothing here may touch members afterwards.
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getSortedChildren()) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getSortedChildren()) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

std::vector<Node*> Node::getChildren() const {
    sortAllChildren();
    return _children;
}

const std::vector<Node*>& Node::getSortedChildren() const {
    sortAllChildren();
    return _children;
}

void Node::sortAllChildren() const {
    // Sorting is lazy: adding or reordering only sets the flag, so many additions in a row cost
    // one sort at the next read. The list and flag are mutable so that const getters can do this.
    if (!_childrenDirty) return;
    std::sort(_children.begin(), _children.end(), childBefore);
    _childrenDirty = false;
}

Scene* Node::getScene() const {
    const Node* top = this;
    while (top->_parent) top = top->_parent;
    // Null when the topmost node is not a Scene, as in a subtree that has not been added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

void Node::reorderChild(Node* child, int localZOrder) {
    ENGINE_DCHECK_MAIN_THREAD("Node::reorderChild");
    if (!child || child->_parent != this) {
        ENGINE_LOG_ERROR("Node::reorderChild: not a child of this node");
        return;
    }
    child->_localZOrder = localZOrder;
    // The new number is taken even when z is unchanged, so calling this with the same z moves the
    // child behind its equals. setLocalZOrder() returns early in that case and keeps the place.
    child->_orderOfArrival = nextOrderOfArrival();
    _childrenDirty = true;
}

void Node::setLocalZOrder(int z) {
    ENGINE_DCHECK_MAIN_THREAD("Node::setLocalZOrder");
    if (z == _localZOrder) return;
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

// ---- lifecycle --------------------------------------------------------------

void Node::enterTree() {
    // Set before onEnter(), so actions and timers started there are not added paused, and children
    // added there are entered at once by insertChild(). The loop below skips those because they
    // are already running.
    _running = true;
    resume();
    onEnter();
    ChildSnapshot snapshot(getSortedChildren());
    for (Node* child : snapshot.nodes()) {
        // Each condition is read again per child, since an earlier sibling's onEnter() may have
        // removed this child or taken this node out of the tree.
        if (child->_parent == this && _running && !child->_running) child->enterTree();
    }
}

void Node::enterTransitionDidFinishTree() {
    onEnterTransitionDidFinish();
    ChildSnapshot snapshot(getSortedChildren());
    for (Node* child : snapshot.nodes()) {
        if (child->_parent == this && child->_running) child->enterTransitionDidFinishTree();
    }
}

void Node::exitTransitionDidStartTree() {
    ChildSnapshot snapshot(getSortedChildren());
    for (Node* child : snapshot.nodes()) {
        if (child->_parent == this && child->_running) child->exitTransitionDidStartTree();
    }
    onExitTransitionDidStart();
}

void Node::exitTree() {
    ChildSnapshot snapshot(getSortedChildren());
    for (Node* child : snapshot.nodes()) {
        if (child->_parent == this && child->_running) child->exitTree();
    }
    // The node is still running and not yet paused inside onExit(); the flag falls last, after the
    // children have left.
    onExit();
    pause();
    _running = false;
}

void Node::cleanup() {
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleEverythingForTarget(this);
    ChildSnapshot snapshot(getSortedChildren());
    for (Node* child : snapshot.nodes()) {
        if (child->_parent == this) child->cleanup();
    }
}

}  // namespace engine
