// SettingsPopup: building on first entry, closing by touch and back key.
#include "SettingsPopup.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"

namespace {
// Gives popups their shared life cycle: content is built on the first entry, and listeners and
// timers are dropped on exit. A subclass's build can call listenForClosing, which turns outside
// touches and the back key into tappedOutside and backPressed. closeDialog takes the popup off its
// parent.
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

void SettingsPopup::onEnter() {
  Layer::onEnter();
  if (built_) return;
  // onEnter runs again if the popup is added again; the flag keeps its content from being built
  // twice.
  built_ = true;
  build();
}

void SettingsPopup::onExit() {
  dispatcher()->removeEventListenersForTarget(this, true);
  unscheduleAllCallbacks();
  Layer::onExit();
}

void SettingsPopup::listenForClosing(engine::Node* panel, engine::Node* touchTarget) {
  panel_ = panel;
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    if (!panel_) return;
    const engine::Vec2 point = panel_->convertTouchToNodeSpace(touch);
    const engine::Size size = panel_->getContentSize();
    // Tested in the panel's own space, where its edges count as inside.
    if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height) tappedOutside();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, touchTarget ? touchTarget : this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) backPressed();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void SettingsPopup::closeDialog() {
  // Keeps the popup alive until this method returns.
  engine::RefPtr<SettingsPopup> hold(this);
  removeFromParentAndCleanup(true);
}
