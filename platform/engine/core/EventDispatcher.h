// EventDispatcher: hands touches, keys and custom events to listeners.
//
// Main thread only. Order of listeners for one event: fixed priorities below
// 0 (ascending), then scene-graph listeners by their node's draw order, top
// first (higher global z first, then later in the draw order first; only
// nodes that are running and visible together with all their ancestors),
// then fixed priorities above 0 (ascending); equal fixed priorities in the
// order they were added.
//
// During a dispatch: a listener removed (also by name, also itself) is marked
// dead at once, hears nothing more, and is released after the outermost
// dispatch; a listener added first hears the next event. Callbacks may change
// the tree freely (the dispatcher works on a retained copy of its listeners).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;
class Touch;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // `node` is borrowed; its listeners are removed when it is destroyed.
    // A null listener or node, an unavailable listener or one already
    // registered is logged and ignored.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // `priority` must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // Fixed priority 1. Returns the listener (owned by the dispatcher).
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    // Registered, live listeners (for tests and diagnostics).
    std::size_t getListenerCount() const;

    // Calls the listeners for `event` (touch events carry their touches).
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    // One touch phase of one touch.
    void dispatchTouch(EventTouch::EventCode code, Touch* touch);
    void dispatchKey(KeyCode key, bool pressed);

    // A disabled dispatcher drops every event.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

private:
    struct DepthGuard;

    void addListener(EventListener* listener);
    std::vector<RefPtr<EventListener>> listenersInOrder(EventListener::Type type) const;
    bool hears(const EventListener* listener) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchKeyEvent(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);
    void markDead(EventListener* listener);
    void sweep();

    std::vector<EventListener*> _listeners;
    std::vector<EventListener*> _pendingAdds;
    int _depth = 0;
    bool _needsSweep = false;
    bool _enabled = true;
};

}  // namespace engine
