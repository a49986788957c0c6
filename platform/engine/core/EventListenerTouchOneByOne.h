// Touch listener that hears one touch at a time.
//
// onTouchBegan decides: returning true claims the touch, and only a claiming
// listener hears that touch's moved, ended and cancelled phases. With
// swallowing on, a claimed touch reaches no listener after this one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    // Needs onTouchBegan.
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool claims(const Touch* touch) const;
    void releaseTouch(const Touch* touch);

    bool _swallow = false;
    std::vector<const Touch*> _claimed;
};

}  // namespace engine
