/*
 * Turns raw touches into one tap report. The handler for a touch's start claims it when it falls
 * inside the sprite and clears the drag state, the move handler records the latest point and step,
 * and the end handler lets isTap judge them before it runs the callback. The handlers share
 * lastPoint_, lastStep_ and moved_, so without that reset one gesture would colour the next.
 */
#include "LeaderBordAdsSprite.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/Texture2D.h"

LeaderBordAdsSprite* LeaderBordAdsSprite::createAdSprite(const engine::Size& size) {
  auto* sprite = new LeaderBordAdsSprite();
  if (!sprite->init()) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  sprite->setContentSize(size);
  sprite->addEvents();
  return sprite;
}

bool LeaderBordAdsSprite::isTap(bool moved, const engine::Vec2& lastStep) {
  return !moved || std::fabs(lastStep.x) < 5 || std::fabs(lastStep.y) < 5;
}

void LeaderBordAdsSprite::addEvents() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(false);
  auto inParent = [this](engine::Touch* touch) {
    return getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
  };
  listener->onTouchBegan = [this, inParent](engine::Touch* touch, engine::Event*) {
    if (!getBoundingBox().containsPoint(inParent(touch))) return false;
    lastPoint_ = engine::Vec2::ZERO;
    lastStep_ = engine::Vec2::ZERO;
    moved_ = false;
    return true;
  };
  listener->onTouchMoved = [this, inParent](engine::Touch* touch, engine::Event*) {
    moved_ = true;
    const engine::Vec2 point = inParent(touch);
    if (lastPoint_ == engine::Vec2::ZERO) {
      // The first move has no earlier point to measure from, so the step stays zero and a touch
      // with a single move still counts as a tap. Moves to (10, 10) and then (30, 40) give the
      // step (20, 30), which is a drag.
      lastPoint_ = point;
      return;
    }
    lastStep_ = point - lastPoint_;
    lastPoint_ = point;
  };
  listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    if (!isTap(moved_, lastStep_)) return;
    bool onMark = false;
    if (engine::Node* mark = getChildByTag(kMarkTag)) {
      // The mark's box is in this sprite's own space, while the hit test at the start of the touch
      // works in the parent's.
      onMark = mark->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
    }
    if (callback_) callback_(this, engine::ui::Widget::TouchEventType::ENDED, onMark);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
