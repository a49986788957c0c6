/*
 * Keeps a retained list of listeners and calls the matching ones, in priority order, for each
 * event. The dispatch calls build an event and pass through dispatchEvent, which picks the touch,
 * key or custom path; each path works on a snapshot from listenersInOrder and asks hears() again
 * before a callback. While _depth is above zero, additions wait in _pendingAdds and removals only
 * clear _registered, so the lists keep their shape under running callbacks. When the outermost
 * dispatch ends, sweep() drops the dead and merges the pending.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {

// Draw order of the running scene's visible nodes (later = on top).
void collectDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Returning here leaves out the whole subtree, so a visible child of a hidden node gets no
    // number and its listeners are not called in draw order.
    if (!node->isVisible()) return;
    const auto& children = node->getSortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) collectDrawOrder(children[i], order, next);
}

}  // namespace

// Counts nested dispatches. Being a scope guard, it lowers the count on every way out of a
// dispatch, and only the outermost one sweeps; an inner sweep would change lists that an outer
// dispatch still relies on.
struct EventDispatcher::DepthGuard {
    explicit DepthGuard(EventDispatcher* d) : dispatcher(d) { ++dispatcher->_depth; }
    ~DepthGuard() {
        if (--dispatcher->_depth == 0 && dispatcher->_needsSweep) dispatcher->sweep();
    }
    EventDispatcher* dispatcher;
};

EventDispatcher::EventDispatcher() = default;

// Each held listener sits in just one of the two lists with one reference, so one release per
// entry balances addListener.
EventDispatcher::~EventDispatcher() {
    for (EventListener* l : _listeners) l->release();
    for (EventListener* l : _pendingAdds) l->release();
}

void EventDispatcher::addListener(EventListener* listener) {
    // Set before the search, so a listener marked dead but not yet swept is revived where it
    // stands. The early return then avoids a second entry and a second retain.
    listener->_registered = true;
    // Removed earlier in this dispatch and not swept yet: it is still held.
    for (auto* list : {&_listeners, &_pendingAdds}) {
        if (std::find(list->begin(), list->end(), listener) != list->end()) return;
    }
    listener->retain();
    if (_depth > 0) {
        _pendingAdds.push_back(listener);
        // The sweep is also what moves pending listeners into _listeners, so an addition has to
        // request one even if nothing was removed.
        _needsSweep = true;
    } else {
        _listeners.push_back(listener);
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        ENGINE_LOG_ERROR("EventDispatcher: a scene-graph listener needs a listener and a node");
        return;
    }
    if (listener->_registered || !listener->checkAvailable()) {
        ENGINE_LOG_ERROR("EventDispatcher: listener already registered or missing its callbacks");
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A listener added to a node that is not running starts paused and stays silent until
    // resumeEventListenersForTarget is called for that node.
    listener->_paused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0) {
        ENGINE_LOG_ERROR("EventDispatcher: a fixed-priority listener needs a listener and a non-zero priority");
        return;
    }
    if (listener->_registered || !listener->checkAvailable()) {
        ENGINE_LOG_ERROR("EventDispatcher: listener already registered or missing its callbacks");
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    listener->_paused = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Only flags the listener; its list entry and reference stay until sweep(). That lets callers mark
// entries while looping over the lists, and marking one twice does nothing.
void EventDispatcher::markDead(EventListener* listener) {
    if (!listener->_registered) return;
    listener->_registered = false;
    _needsSweep = true;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    // Compares pointers only, so a listener the dispatcher does not hold is ignored without being
    // dereferenced.
    bool known = std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end() ||
                 std::find(_pendingAdds.begin(), _pendingAdds.end(), listener) != _pendingAdds.end();
    if (!known) return;
    markDead(listener);
    if (_depth == 0) sweep();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* l : *list) {
            if (l->_registered && l->_node == node) markDead(l);
        }
    }
    // The recursion waits until both list loops are done, because at depth zero a nested call may
    // sweep and so rewrite those lists.
    if (recursive) {
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    }
    if (_depth == 0 && _needsSweep) sweep();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* l : *list) {
            if (l->_type == type) markDead(l);
        }
    }
    if (_depth == 0 && _needsSweep) sweep();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* l : *list) {
            // The type test must come first: the cast is valid only for custom listeners.
            if (l->_type == EventListener::Type::CUSTOM &&
                static_cast<EventListenerCustom*>(l)->getEventName() == eventName) {
                markDead(l);
            }
        }
    }
    if (_depth == 0 && _needsSweep) sweep();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* l : *list) markDead(l);
    }
    if (_depth == 0 && _needsSweep) sweep();
}

// Pending listeners are covered too, so one added during this dispatch enters the main list
// already paused. The pause flag is separate from the enabled flag, and resuming does not enable a
// disabled listener.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* l : *list) {
            if (l->_registered && l->_node == node) l->_paused = true;
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* l : *list) {
            if (l->_registered && l->_node == node) l->_paused = false;
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
    }
}

// Counts pending additions and leaves out listeners marked dead, so the number is right even in
// the middle of a dispatch.
std::size_t EventDispatcher::getListenerCount() const {
    std::size_t count = 0;
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (const EventListener* l : *list) count += l->_registered ? 1 : 0;
    }
    return count;
}

// Any callback can change these three flags, which is why the dispatch loops ask again for each
// listener in their snapshot.
bool EventDispatcher::hears(const EventListener* l) const { return l->_registered && l->_enabled && !l->_paused; }

// Builds the call order for one listener type. Fixed priorities 5, -1 and 1 plus one node listener
// come out as -1, the node's, 1, 5. Only _listeners is read, so a listener still pending is not
// called before the outermost dispatch has ended.
std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder(EventListener::Type type) const {
    std::vector<EventListener*> below, graph, above;
    for (EventListener* l : _listeners) {
        if (l->_type != type || !hears(l)) continue;
        if (l->_node) {
            graph.push_back(l);
        } else {
            (l->_fixedPriority < 0 ? below : above).push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);
    // The tree is walked only when some scene-graph listener is a candidate. With no running scene
    // the map stays empty and all of those are dropped.
    if (!graph.empty()) {
        std::unordered_map<const Node*, int> order;
        int next = 0;
        if (Scene* scene = Director::getInstance()->getRunningScene()) collectDrawOrder(scene, order, next);
        // Filtering has to precede the sort: the comparator uses order[], which would insert a
        // zero for a node that has no number.
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&](const EventListener* l) {
                                       return !l->_node->isRunning() || order.count(l->_node) == 0;
                                   }),
                    graph.end());
        // Topmost first: a node numbered 1 with global z 2 comes before a node numbered 4 with
        // global z 0. Listeners of the same node compare equal and keep their list order.
        std::stable_sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
            float za = a->_node->getGlobalZOrder();
            float zb = b->_node->getGlobalZOrder();
            if (za != zb) return za > zb;
            return order[a->_node] > order[b->_node];
        });
    }
    // The references keep each listener alive until the caller drops the result, even if a
    // callback removes it.
    std::vector<RefPtr<EventListener>> result;
    result.reserve(below.size() + graph.size() + above.size());
    for (auto* part : {&below, &graph, &above}) {
        for (EventListener* l : *part) result.emplace_back(l);
    }
    return result;
}

// The casts trust the type tag, so an event must be an instance of the class its tag stands for.
void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !_enabled) return;
    switch (event->getType()) {
        case Event::Type::TOUCH: dispatchTouchEvent(static_cast<EventTouch*>(event)); break;
        case Event::Type::KEYBOARD: dispatchKeyEvent(static_cast<EventKeyboard*>(event)); break;
        case Event::Type::CUSTOM: dispatchCustom(static_cast<EventCustom*>(event)); break;
    }
}

// The event lives on the stack and the listeners run before this returns, so userData need only
// stay valid for the call.
void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch) {
    if (!touch) return;
    EventTouch event;
    event.setEventCode(code);
    event.setTouches({touch});
    dispatchEvent(&event);
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    DepthGuard guard(this);
    const EventTouch::EventCode code = event->getEventCode();
    for (Touch* touch : event->getTouches()) {
        // Holds the touch through its callbacks and the claim cleanup that follows.
        RefPtr<Touch> keepTouch(touch);
        std::vector<RefPtr<EventListener>> listeners;
        if (code == EventTouch::EventCode::BEGAN) {
            listeners = listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE);
        } else {
            // The later phases go to every claimer, in priority order; a
            // claimer that has left the draw order (hidden) still hears them, last.
            auto claimsTouch = [touch](const EventListener* l) {
                return static_cast<const EventListenerTouchOneByOne*>(l)->claims(touch);
            };
            // Starting from the ordered list keeps claimers in priority order; the scan after it
            // adds those the draw-order filter left out.
            for (auto& ref : listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE)) {
                if (claimsTouch(ref.get())) listeners.push_back(ref);
            }
            for (EventListener* l : _listeners) {
                if (l->_type != EventListener::Type::TOUCH_ONE_BY_ONE || !hears(l) || !claimsTouch(l)) continue;
                auto known = std::find_if(listeners.begin(), listeners.end(),
                                          [l](const RefPtr<EventListener>& r) { return r.get() == l; });
                if (known == listeners.end()) listeners.emplace_back(l);
            }
        }
        for (const auto& ref : listeners) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
            if (!hears(l)) continue;  // removed or paused by an earlier callback
            event->setCurrentTarget(l->_node);
            bool swallowed = false;
            if (code == EventTouch::EventCode::BEGAN) {
                bool claimed = l->onTouchBegan(touch, event);
                // A listener that removed itself inside onTouchBegan records no claim, so it gets
                // no later phase, though its swallowing still counts below.
                if (claimed && l->_registered) l->_claimed.push_back(touch);
                swallowed = claimed && l->_swallow;
            } else {
                // Asked again because an earlier callback may have run a nested dispatch that
                // ended this touch and cleared the claim.
                if (!l->claims(touch)) continue;
                if (code == EventTouch::EventCode::MOVED && l->onTouchMoved) l->onTouchMoved(touch, event);
                if (code == EventTouch::EventCode::ENDED && l->onTouchEnded) l->onTouchEnded(touch, event);
                if (code == EventTouch::EventCode::CANCELLED && l->onTouchCancelled) l->onTouchCancelled(touch, event);
                // Swallowing acts at "began": only the listeners that claimed
                // the touch then hear the rest of it, and each of them does.
            }
            if (swallowed || event->isStopped()) break;
        }
        // Claims are dropped after the callbacks, which need them to be chosen. This goes over the
        // whole list, so paused or disabled listeners, and those not reached after a stop, do not
        // keep a claim on a finished touch.
        if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
            for (EventListener* l : _listeners) {
                if (l->_type == EventListener::Type::TOUCH_ONE_BY_ONE) {
                    static_cast<EventListenerTouchOneByOne*>(l)->releaseTouch(touch);
                }
            }
        }
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchKeyEvent(EventKeyboard* event) {
    DepthGuard guard(this);
    for (const auto& ref : listenersInOrder(EventListener::Type::KEYBOARD)) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        if (!hears(l)) continue;
        event->setCurrentTarget(l->_node);
        // Both key callbacks are optional here; a listener without the matching one is passed
        // over, but the stop check below still runs.
        if (event->isPressed()) {
            if (l->onKeyPressed) l->onKeyPressed(event->getKeyCode(), event);
        } else if (l->onKeyReleased) {
            l->onKeyReleased(event->getKeyCode(), event);
        }
        if (event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    DepthGuard guard(this);
    for (const auto& ref : listenersInOrder(EventListener::Type::CUSTOM)) {
        auto* l = static_cast<EventListenerCustom*>(ref.get());
        // The snapshot holds custom listeners of every name, so the name is matched here.
        if (!hears(l) || l->getEventName() != event->getEventName()) continue;
        event->setCurrentTarget(l->_node);
        l->_callback(event);
        if (event->isStopped()) break;
    }
    event->setCurrentTarget(nullptr);
}

// Must run only at depth zero. Survivors keep their order and pending listeners go after them,
// which preserves the order of addition for equal priorities.
void EventDispatcher::sweep() {
    _needsSweep = false;
    std::vector<EventListener*> dead;
    auto split = [&](std::vector<EventListener*>& list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](EventListener* l) {
                                      // Dead listeners are gathered before remove_if overwrites
                                      // their slots; otherwise their pointers would be lost and
                                      // never released.
                                      if (l->_registered) return false;
                                      dead.push_back(l);
                                      return true;
                                  }),
                   list.end());
    };
    split(_listeners);
    split(_pendingAdds);
    _listeners.insert(_listeners.end(), _pendingAdds.begin(), _pendingAdds.end());
    _pendingAdds.clear();
    // Releasing comes last because it may destroy a listener and run code that calls back into the
    // dispatcher; by then both lists are consistent.
    for (EventListener* l : dead) {
        // Someone else may still hold the listener, so its borrowed node pointer is cleared.
        l->_node = nullptr;
        l->release();
    }
}

}  // namespace engine
