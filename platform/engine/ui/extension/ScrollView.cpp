/*
 * Shows a window of viewSize_ onto a container node and scrolls by moving that container, whose
 * position is the content offset. Drags, direct offsets and timed scrolls all end in
 * moveContainerTo, which tells the delegate. One named timer drives timed scrolls, so starting one
 * replaces the one before. A drag may leave the limits when bounceable_ is set; lifting the finger
 * then slides the container back through relocateContainer. The node's own size is the view size,
 * while getContentSize reports the container's.
 */
#include "engine/ui/extension/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Canvas.h"

namespace engine {
namespace extension {
namespace {

constexpr char kAnimatedScrollTimer[] = "extension.ScrollView.animatedScroll";
// A finger must move this many points before a touch becomes a drag.
constexpr float kMoveThreshold = 7.0f;
constexpr float kBounceDuration = 0.15f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  auto* view = new ScrollView();
  if (!view->initWithViewSize(viewSize, container)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

ScrollView::~ScrollView() {
  if (listener_ && getEventDispatcher()) getEventDispatcher()->removeEventListener(listener_.get());
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
  if (!Layer::init()) return false;
  setContainer(container ? container : Node::create());
  setViewSize(viewSize);
  setTouchEnabled(true);
  return true;
}

void ScrollView::setViewSize(const Size& size) {
  viewSize_ = size;
  // The override in this class would resize the container instead, so the Node version is called
  // by name.
  Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_) return;
  if (container_) removeChild(container_, true);
  container_ = container;
  container->setIgnoreAnchorPointForPosition(false);
  // With the anchor at the lower left corner, the container's position can be used directly as the
  // offset, even when it is scaled.
  container->setAnchorPoint(Vec2());
  addChild(container);
}

void ScrollView::setContentSize(const Size& size) {
  if (!container_) {
    Node::setContentSize(size);  // during Layer::init, before the container exists
    return;
  }
  container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const {
  return container_ ? container_->getContentSize() : Node::getContentSize();
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::minContainerOffset() const {
  const Size& inner = container_->getContentSize();
  // The offset that lines up the far edges: a view 100 high over content 150 high at scale 2 gives
  // 100 - 300 = -200.
  return Vec2(viewSize_.width - inner.width * container_->getScaleX(),
              viewSize_.height - inner.height * container_->getScaleY());
}

// A container narrower than the view stays at the left; one lower than the
// view keeps its top at the view's top (its lowest offset is then above 0).
Vec2 ScrollView::clampOffset(const Vec2& offset) const {
  const Vec2 low = minContainerOffset();
  // For a 100x100 view and 300x50 content, low is (-200, 50), so an offset of (20, 0) becomes (0,
  // 50). The inner min on x holds narrow content at 0, where low.x is positive.
  return Vec2(std::max(std::min(0.0f, low.x), std::min(0.0f, offset.x)), std::max(low.y, std::min(0.0f, offset.y)));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kBounceDuration);
    return;
  }
  // A timed scroll still running would overwrite this offset at its next step.
  unscheduleEngineTimer(kAnimatedScrollTimer);
  moveContainerTo(bounceable_ ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
  unscheduleEngineTimer(kAnimatedScrollTimer);
  // Besides jumping at once, this keeps a zero duration out of the division in stepAnimatedScroll.
  if (duration <= 0.0f) {
    moveContainerTo(offset);
    return;
  }
  // Starts from wherever the container is now, so replacing a scroll halfway causes no jump.
  animStart_ = getContentOffset();
  animTarget_ = offset;
  animDuration_ = duration;
  animElapsed_ = 0.0f;
  scheduleEngineTimer([this](float dt) { stepAnimatedScroll(dt); }, 0.0f, kRepeatForever, 0.0f,
                      kAnimatedScrollTimer);
}

void ScrollView::stepAnimatedScroll(float dt) {
  RefPtr<ScrollView> keep(this);
  animElapsed_ += dt;
  float t = std::min(1.0f, animElapsed_ / animDuration_);
  // Stopped before the move, because the delegate may start a new scroll under the same timer
  // name, and stopping afterwards would kill it. The position is linear in time: from 0 to -90 in
  // 0.15 s, it is at -45 after 0.075 s.
  if (t >= 1.0f) unscheduleEngineTimer(kAnimatedScrollTimer);
  moveContainerTo(animStart_ + (animTarget_ - animStart_) * t);
}

void ScrollView::moveContainerTo(const Vec2& offset) {
  // An unchanged offset sends no scroll event.
  if (offset == container_->getPosition()) return;
  container_->setPosition(offset);
  onScrolled();
}

void ScrollView::onScrolled() {
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::relocateContainer(bool animated) {
  const Vec2 inside = clampOffset(getContentOffset());
  if (inside == getContentOffset()) return;
  if (animated) {
    setContentOffsetInDuration(inside, kBounceDuration);
  } else {
    unscheduleEngineTimer(kAnimatedScrollTimer);
    moveContainerTo(inside);
  }
}

Rect ScrollView::viewRectInWorld() const {
  return getNodeToWorldTransform().apply(Rect(Vec2(), viewSize_));
}

bool ScrollView::isNodeVisible(Node* node) const {
  if (!node || !node->getParent()) return false;
  // A bounding box is given in the parent's space, hence the parent's transform. Only overlap with
  // the view counts; visibility flags are not looked at.
  Rect box = node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
  return viewRectInWorld().intersectsRect(box);
}

void ScrollView::setTouchEnabled(bool enabled) {
  EventDispatcher* dispatcher = getEventDispatcher();
  if (enabled == isTouchEnabled() || !dispatcher) return;
  if (!enabled) {
    dispatcher->removeEventListener(listener_.get());
    listener_ = nullptr;
    dragging_ = false;
    touchMoved_ = false;
    // No end phase will arrive for a drag cut off here, and a touch_ left set would make
    // onTouchBegan refuse every later touch.
    touch_ = nullptr;
    return;
  }
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallow_);
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  listener_ = listener;
  dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void ScrollView::setSwallowTouches(bool swallow) {
  swallow_ = swallow;
  if (listener_) static_cast<EventListenerTouchOneByOne*>(listener_.get())->setSwallowTouches(swallow);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
  // One finger at a time: a second touch is refused while the first is held.
  if (touch_ || !isVisible()) return false;
  for (Node* n = getParent(); n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
  // Touching the view stops a running scroll where it is; onTouchEnded pulls the container back if
  // that was outside the limits.
  unscheduleEngineTimer(kAnimatedScrollTimer);
  touch_ = touch;
  dragging_ = true;
  touchMoved_ = false;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
  if (touch != touch_ || !dragging_) return;
  const Vec2 now = convertToNodeSpace(touch->getLocation());
  if (!touchMoved_) {
    const Vec2 start = convertToNodeSpace(touch->getStartLocation());
    // A shift of (3, 4) is 5 points and is ignored; (6, 4) is about 7.2 and starts the drag. Once
    // started, the distance is not checked again for this touch.
    if ((now - start).length() < kMoveThreshold) return;
    touchMoved_ = true;
  }
  // Both points are converted to the view's space, so in a view scaled by 2 a finger moving 10
  // moves the container 5. Only the latest step is applied, so movement made in earlier events
  // below the threshold is not caught up.
  Vec2 delta = now - convertToNodeSpace(touch->getPreviousLocation());
  if (direction_ == Direction::VERTICAL) delta.x = 0.0f;
  if (direction_ == Direction::HORIZONTAL) delta.y = 0.0f;
  if (direction_ == Direction::NONE) return;
  Vec2 target = getContentOffset() + delta;
  moveContainerTo(bounceable_ ? target : clampOffset(target));
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
  if (touch != touch_) return;
  RefPtr<ScrollView> keep(this);
  touch_ = nullptr;
  dragging_ = false;
  // Does nothing when the container is already within its limits.
  relocateContainer(true);
  touchMoved_ = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  Canvas* canvas = clipping_ ? Canvas::of(renderer) : nullptr;
  // The rectangle is in the view's own space, so it needs the full transform to the world. The pop
  // below tests the same pointer, which keeps push and pop paired.
  if (canvas) canvas->pushClipRect(Rect(Vec2(), viewSize_), getNodeToParentTransform().concat(parentToWorld));
  Layer::visit(renderer, parentToWorld);
  if (canvas) canvas->popClipRect();
}

}  // namespace extension
}  // namespace engine
