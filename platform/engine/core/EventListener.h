// EventListener: the base of the listeners an EventDispatcher calls.
//
// Main thread only. A listener is a Ref; the dispatcher retains it while it is
// registered. Register it once, with either a scene-graph priority (a node:
// the listener follows the node's draw order and is heard only while the
// node runs and is visible) or a fixed priority (a non-zero number: below 0
// before every scene-graph listener, above 0 after them, lower first).
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class EventDispatcher;
class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return _type; }
    // A disabled listener hears nothing until enabled again.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isPaused() const { return _paused; }
    // Registered with a dispatcher and not removed.
    bool isRegistered() const { return _registered; }
    // The node of a scene-graph listener, else null.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    // False when the callbacks it needs are not set; such a listener is
    // refused by the dispatcher.
    virtual bool checkAvailable() const = 0;

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
};

}  // namespace engine
