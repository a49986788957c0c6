// SocialDialog: building on first entry, closing by touch and back key.
#include "SocialDialog.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"

namespace {
// Gives derived dialogs their life cycle: the first onEnter calls build, which sets the panel and
// calls listenForClosing, and closeDialog takes the dialog off its parent. Leaving the stage drops
// the listeners and scheduled callbacks, which capture or target this object.
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

void SocialDialog::onEnter() {
  Layer::onEnter();
  if (built_) return;
  built_ = true;
  build();
}

void SocialDialog::onExit() {
  dispatcher()->removeEventListenersForTarget(this, true);
  unscheduleAllCallbacks();
  Layer::onExit();
}

void SocialDialog::listenForClosing(engine::Node* target) {
  engine::Node* owner = target ? target : this;
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    if (!panel_) return;
    engine::Node* parent = panel_->getParent();
    // The panel's bounding box is in its parent's coordinates, so the touch has to be converted to
    // that space before the two are compared.
    const engine::Vec2 point = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    if (!panel_->getBoundingBox().containsPoint(point)) closeDialog();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, owner);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void SocialDialog::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) closeDialog();
}

void SocialDialog::closeDialog() {
  // Removal may drop the last outside reference; this one keeps the object alive until the
  // function returns.
  engine::RefPtr<SocialDialog> hold(this);
  removeFromParentAndCleanup(true);
}
