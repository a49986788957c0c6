/*
 * One-shot actions that do their work in update() and ignore the progress value. Each create only
 * stores what the action needs, so the target is looked at when the action runs, not when it is
 * made.
 */
#include "engine/core/ActionInstant.h"

#include "engine/core/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->_function = std::move(function);
    action->autorelease();
    return action;
}

void CallFunc::update(float t) {
    // An empty std::function would throw when called, so it is skipped.
    if (_function) _function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->_function = std::move(function);
    action->autorelease();
    return action;
}

void CallFuncN::update(float t) {
    if (_function) _function(_target);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    action->autorelease();
    return action;
}

void RemoveSelf::update(float t) {
    // The removal can reach the ActionManager and take out this very action; the manager holds a
    // reference across the step, so returning here still works.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float t) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float t) {
    if (_target) _target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    auto* action = new ToggleVisibility();
    action->autorelease();
    return action;
}

void ToggleVisibility::update(float t) {
    // Reads the state at run time, so running it twice restores the first state.
    if (_target) _target->setVisible(!_target->isVisible());
}

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->_position = position;
    action->autorelease();
    return action;
}

void Place::update(float t) {
    if (_target) _target->setPosition(_position);
}

}  // namespace engine
