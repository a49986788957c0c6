// Keyboard listener (the back key arrives as KeyCode::KEY_BACK). A listener
// that calls event->stopPropagation() keeps the key from later listeners.
#pragma once

#include <functional>

#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    // Needs one of the two callbacks.
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
