/*
 * Changes one property of a node from its value at start towards a goal. Each create stores the
 * duration and goal, startWithTarget() captures the starting value and derives the change, and
 * update(t) sets start + change * t. The result therefore depends on t and not on the number of
 * steps; only the moves also look at what happened since their last update. startWithTarget() has
 * to run before update(), or the captured values are still defaults.
 */
#include "engine/core/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {

// Works in float so that a falling channel cannot wrap: 200 to 100 at t = 0.25 gives 175. The
// clamp matters when an easing passes t above 1, where 255 to 0 would otherwise go negative.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

}  // namespace

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->_delta = delta;
    return autoreleased(action);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start equal, so the first update sees no outside shift unless the node has really moved
    // in between.
    _previousPosition = _startPosition = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Stacking: whatever moved the node since our last step moves our path too.
    Vec2 current = _target->getPosition();
    // Example: start 0, delta 100, and t = 0.5 wrote 50. If other code then moves the node to 60,
    // the start becomes 10 and the move ends at 110.
    _startPosition += current - _previousPosition;
    Vec2 next = _startPosition + _delta * t;
    _target->setPosition(next);
    // Must be the value just written; otherwise our own step would count as an outside shift next
    // time.
    _previousPosition = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->_endPosition = position;
    return autoreleased(action);
}

// Only the delta is computed here; the stepping is inherited from MoveBy. An outside shift during
// the move therefore also shifts the end away from _endPosition.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    _delta = _endPosition - target->getPosition();
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->_endScaleX = scaleX;
    action->_endScaleY = scaleY;
    return autoreleased(action);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
    // Taken from the scale at start, so the same goal gives a different speed for a different
    // starting scale.
    _deltaX = _endScaleX - _startScaleX;
    _deltaY = _endScaleY - _startScaleY;
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(_startScaleX + _deltaX * t, _startScaleY + _deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->_endScaleX = scaleX;
    action->_endScaleY = scaleY;
    return autoreleased(action);
}

// Here the _end fields hold factors, not final scales. Scale 2 with factor 1.5 gives a delta of 1
// and ends at 3. The inherited update() needs only the start and the delta.
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
    _deltaX = _startScaleX * _endScaleX - _startScaleX;
    _deltaY = _startScaleY * _endScaleY - _startScaleY;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->_end = degrees;
    return autoreleased(action);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Drops whole turns, so a node at 730 degrees starts from 10. The first update writes the
    // reduced angle back.
    _start = std::fmod(target->getRotation(), 360.0f);
    _delta = std::fmod(_end - _start, 360.0f);
    // From 350 to 10 the raw difference is -340, which becomes +20: the node turns through 360 to
    // 370 rather than back. A difference of exactly 180 keeps its sign.
    if (_delta > 180.0f) _delta -= 360.0f;
    if (_delta < -180.0f) _delta += 360.0f;
}

void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->_delta = deltaDegrees;
    return autoreleased(action);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not reduced, unlike RotateTo: a delta of 720 makes two full turns and the angle keeps
    // growing.
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->_toOpacity = opacity;
    return autoreleased(action);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerpByte(_fromOpacity, _toOpacity, t));
}

// Sets only the goal; the starting opacity is still read when the action starts.
FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->_toOpacity = 255;
    return autoreleased(action);
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->_toOpacity = 0;
    return autoreleased(action);
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->_to = color;
    return autoreleased(action);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(Color3B(lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t), lerpByte(_from.b, _to.b, t)));
}

TintBy* TintBy::create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue) {
    auto* action = new TintBy();
    action->initWithDuration(duration);
    action->_deltaR = deltaRed;
    action->_deltaG = deltaGreen;
    action->_deltaB = deltaBlue;
    return autoreleased(action);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Stored as signed 16-bit values so that negative deltas can be added to them.
    const Color3B& c = target->getColor();
    _fromR = c.r;
    _fromG = c.g;
    _fromB = c.b;
}

void TintBy::update(float t) {
    if (!_target) return;
    // Clamps the result, not the delta: 200 with +100 reaches 255 at t = 0.55 and stays there
    // until the end.
    auto channel = [t](std::int16_t from, std::int16_t delta) {
        long v = std::lround(static_cast<float>(from) + static_cast<float>(delta) * t);
        return static_cast<std::uint8_t>(std::clamp(v, 0L, 255L));
    };
    _target->setColor(Color3B(channel(_fromR, _deltaR), channel(_fromG, _deltaG), channel(_fromB, _deltaB)));
}

// Overrides neither start nor update, so all it contributes is its duration.
DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    return autoreleased(action);
}

}  // namespace engine
