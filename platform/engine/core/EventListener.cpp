/*
 * Creates the listener kinds, each handed to autorelease so that a caller who wants to keep one
 * must retain or register it, and keeps the touch claims that decide who hears the later phases.
 */
#include <algorithm>

#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

// Claims are matched by pointer, so the same Touch object must carry a touch through all its
// phases.
bool EventListenerTouchOneByOne::claims(const Touch* touch) const {
    return std::find(_claimed.begin(), _claimed.end(), touch) != _claimed.end();
}

// Removes every matching entry, and does nothing if the touch was not claimed.
void EventListenerTouchOneByOne::releaseTouch(const Touch* touch) {
    _claimed.erase(std::remove(_claimed.begin(), _claimed.end(), touch), _claimed.end());
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new EventListenerCustom();
    listener->_eventName = eventName;
    listener->_callback = std::move(callback);
    listener->autorelease();
    return listener;
}

}  // namespace engine
