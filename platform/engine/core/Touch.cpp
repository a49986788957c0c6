/*
 * Tracks a touch as three world positions, all equal at the start so the first delta is zero; each
 * later move shifts current into previous.
 */
#include "engine/core/Touch.h"

#include "engine/core/Director.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch();
    touch->setTouchInfo(id, location);
    // The pool holds the creating reference, so a caller that keeps the touch must take its own.
    touch->autorelease();
    return touch;
}

void Touch::setTouchInfo(int id, const Vec2& location) {
    _id = id;
    _location = _previousLocation = _startLocation = location;
}

void Touch::moveTo(const Vec2& location) {
    _previousLocation = _location;
    _location = location;
}

Vec2 Touch::getLocationInView() const { return Director::getInstance()->convertToUI(_location); }
Vec2 Touch::getPreviousLocationInView() const { return Director::getInstance()->convertToUI(_previousLocation); }
Vec2 Touch::getStartLocationInView() const { return Director::getInstance()->convertToUI(_startLocation); }

}  // namespace engine
