// Listener of one named custom event.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/EventListener.h"

namespace engine {

// Pairs an event name with one callback and reports itself unavailable while that callback is
// empty. The constructor is private, so code outside gets its listeners from create, while the
// friend EventDispatcher can reach the callback directly.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return _eventName; }
    bool checkAvailable() const override { return static_cast<bool>(_callback); }

private:
    friend class EventDispatcher;
    EventListenerCustom() : EventListener(Type::CUSTOM) {}
    std::string _eventName;
    std::function<void(EventCustom*)> _callback;
};

}  // namespace engine
