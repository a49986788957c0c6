/*
 * Turns raw touches into highlight changes, offers to parent widgets and listener callbacks, and
 * keeps the widget's look and size in step with its state. The dispatcher calls the four onTouch
 * handlers through a listener whose lambdas hold a bare this. A claimed touch updates
 * highlighted_, and that flag alone decides at the end between a click and a cancel. Looks go
 * through setBright, setBrightStyle and setHighlighted, which call the onPressStateChanged hooks
 * that subclasses override.
 */
#include "engine/ui/Widget.h"

#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace engine {
namespace ui {

Widget* Widget::create() {
  auto* widget = new Widget();
  if (!widget->init()) {
    delete widget;
    return nullptr;
  }
  widget->autorelease();
  return widget;
}

Widget::Widget() = default;

Widget::~Widget() {
  // The listener's lambdas point at this widget, so it must not stay registered once the widget is
  // gone.
  if (touchListener_ && getEventDispatcher()) getEventDispatcher()->removeEventListener(touchListener_.get());
}

bool Widget::init() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  // brightStyle_ starts as NONE, so this call does reach the normal-look hook. It sits here and
  // not in the constructor, where a subclass's override would not be called.
  setBrightStyle(BrightStyle::NORMAL);
  return true;
}

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  EventDispatcher* dispatcher = getEventDispatcher();
  if (!dispatcher) return;
  if (!enabled) {
    dispatcher->removeEventListener(touchListener_.get());
    touchListener_ = nullptr;
    return;
  }
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallowTouches_);
  listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  touchListener_ = listener;
  dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (touchListener_) touchListener()->setSwallowTouches(swallow);
}

Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(getParent()); }

bool Widget::hitTest(const Vec2& worldPoint) const {
  // Testing in the widget's own space makes its position, scale and rotation count.
  Vec2 local = convertToNodeSpace(worldPoint);
  return Rect(Vec2(), getContentSize()).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
  // Walks plain nodes as well, so a clipping widget is found even with ordinary nodes in between.
  for (Node* node = getParent(); node; node = node->getParent()) {
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint)) return false;
  }
  return true;
}

bool Widget::ancestorsEnabled() const {
  for (Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent()) {
    if (!parent->isEnabled()) return false;
  }
  return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  // Recorded before the checks, so a refused touch also updates getTouchBeganPosition.
  touchBeganPosition_ = touch->getLocation();
  if (!isVisible() || !enabled_ || !ancestorsEnabled()) return false;
  if (!hitTest(touchBeganPosition_) || !isClippingParentContainsPoint(touchBeganPosition_)) return false;
  RefPtr<Widget> keep(this);
  setHighlighted(true);
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
  pushDownEvent();
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  touchMovePosition_ = touch->getLocation();
  setHighlighted(hitTest(touchMovePosition_));
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::MOVED, this, touch);
  moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  touchEndPosition_ = touch->getLocation();
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::ENDED, this, touch);
  // Read after the parents were offered ENDED: one that clears the highlight in
  // interceptTouchEvent turns the click into a cancel. The point is not hit-tested again, so the
  // last move decides.
  bool wasHighlighted = highlighted_;
  setHighlighted(false);
  if (wasHighlighted) {
    releaseUpEvent();
  } else {
    cancelUpEvent();
  }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  setHighlighted(false);
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
  cancelUpEvent();
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // Starts at the parent, so the sender's own interceptTouchEvent is skipped. An override that
  // does not call the base stops the climb.
  if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::pushDownEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::BEGAN);
}

void Widget::moveEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::MOVED);
}

void Widget::releaseUpEvent() {
  // Copies: a callback may replace the listeners or remove the widget.
  auto touchCallback = touchCallback_;
  // Taken before ENDED is sent, so a click listener installed by that callback first hears the
  // next tap.
  auto clickCallback = clickCallback_;
  if (touchCallback) touchCallback(this, TouchEventType::ENDED);
  if (clickCallback) clickCallback(this);
}

void Widget::cancelUpEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::CANCELED);
}

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  if (bright) {
    // The disabled look leaves brightStyle_ untouched, so it may still be NORMAL. Without this
    // reset setBrightStyle would return early and the disabled look would stay.
    brightStyle_ = BrightStyle::NONE;
    setBrightStyle(BrightStyle::NORMAL);
  } else {
    onPressStateChangedToDisabled();
  }
}

void Widget::setBrightStyle(BrightStyle style) {
  if (brightStyle_ == style) return;
  brightStyle_ = style;
  if (style == BrightStyle::NORMAL) onPressStateChangedToNormal();
  if (style == BrightStyle::HIGHLIGHT) onPressStateChangedToPressed();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  // A widget that is not bright keeps its disabled look whether highlighted or not.
  if (!bright_) {
    onPressStateChangedToDisabled();
  } else if (highlighted) {
    setBrightStyle(BrightStyle::HIGHLIGHT);
  } else {
    setBrightStyle(BrightStyle::NORMAL);
  }
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  ignoreSize_ = ignore;
  // Calls the Node version so that customSize_ survives. With 200x50 asked for and a 120x40
  // picture, turning this on gives 120x40 and turning it off gives 200x50 again.
  Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
  onSizeChanged();
}

void Widget::setContentSize(const Size& size) {
  customSize_ = size;
  Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
  onSizeChanged();
}

}  // namespace ui
}  // namespace engine
