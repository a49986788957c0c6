/*
 * Moves an inner Layout under a clipping view by drags, jumps and timed scrolls. Each of these
 * works out a target for the container and hands it to setPositionAndReport, which moves it and
 * sends the events. Presses on the view and presses passed on by child widgets share handlePress,
 * handleMove and handleReleaseLogic, with pressed_ and scrolling_ holding the state between them.
 * One AutoScroll record, stepped by a named timer, serves both scrollTo* and the bounce back, so
 * starting a scroll, jumping or pressing first stops the one that is running. The bounds are
 * worked out from the current sizes on each use.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

namespace engine {
namespace ui {
namespace {

// Scheduling and unscheduling must use the same key, or a stopped scroll would go on stepping.
constexpr char kAutoScrollTimer[] = "ui.ScrollView.autoScroll";
// A drag on a child beyond this many points makes it a scroll, not a tap.
constexpr float kChildFocusCancelOffset = 8.0f;
constexpr float kBounceBackDuration = 0.3f;

// Maps 0..1 to 0..1, fast at first and slow at the end: t = 0.5 gives u = -0.5 and a result of
// 0.96875, so half the time covers almost the whole way.
float easeOut(float t) {
  float u = t - 1.0f;
  return u * u * u * u * u + 1.0f;
}

}  // namespace

ScrollView* ScrollView::create() {
  auto* view = new ScrollView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool ScrollView::init() {
  // Made before the base init, so an override reached from there already has a container to work
  // on.
  inner_ = Layout::create();
  if (!inner_ || !Layout::init()) return false;
  inner_->setAnchorPoint(Vec2());
  // The base version is named on purpose: this class's own addChild would add the container to
  // itself.
  Layout::addChild(inner_, 1, kInvalidTag);
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

// ---- children: all into the inner container --------------------------------

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  inner_->addChild(child, localZOrder, name);
}

// Children of the container are removed from it, and other nodes go to the base class. The
// container itself is refused because the rest of the class uses inner_ without a null check.
void ScrollView::removeChild(Node* child, bool cleanup) {
  if (child == inner_) return;  // the container stays
  if (child && child->getParent() == inner_) {
    inner_->removeChild(child, cleanup);
  } else {
    Layout::removeChild(child, cleanup);
  }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

std::vector<Node*> ScrollView::getChildren() const { return inner_->getChildren(); }
std::size_t ScrollView::getChildrenCount() const { return inner_->getChildrenCount(); }
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }

// ---- geometry ---------------------------------------------------------------

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }
const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// Keeps the container's top edge and left edge where they were relative to
// the view (a new container shows its top-left corner), within the bounds.
void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  // A copy, because the old height is still needed as a value apart from the live size that
  // setContentSize changes below.
  const Size old = inner_->getContentSize();
  const Vec2 pos = inner_->getPosition();
  // How far the container's top edge lies above the view's. With a view height of 100 and a
  // container of 300 at y = -150, this is 50; growing to 400 gives y = 100 + 50 - 400 = -250,
  // which leaves the top edge at 150 as before. A container without height yet starts with the two
  // tops aligned.
  const float topAbove = old.height > 0.0f ? pos.y + old.height - view.height : 0.0f;
  // The argument may refer to the container's own live size, as it does from onSizeChanged, so it
  // is read here before the resize and not afterwards.
  inner_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
  setPositionAndReport(clampToBounds(Vec2(pos.x, view.height + topAbove - inner_->getContentSize().height)));
}

void ScrollView::onSizeChanged() {
  Layout::onSizeChanged();
  // Applying the container's own size again stretches it when the view has outgrown it and clamps
  // its position to the new bounds. The size can also change before init has made the container,
  // hence the check.
  if (inner_) setInnerContainerSize(inner_->getContentSize());
}

Vec2 ScrollView::minContainerPosition() const {
  const Size& view = getContentSize();
  const Size& inner = getInnerContainerSize();
  return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

// With a view height of 100 and a container height of 300 the range for y is -200 to 0: -250
// becomes -200 and 30 becomes 0. If the container is no larger than the view, both ends are 0.
Vec2 ScrollView::clampToBounds(const Vec2& position) const {
  const Vec2 low = minContainerPosition();
  return Vec2(std::min(0.0f, std::max(low.x, position.x)), std::min(0.0f, std::max(low.y, position.y)));
}

// Exact comparison works here because clamping returns a coordinate within the range unchanged. A
// container resting on a bound counts as inside.
bool ScrollView::isOutOfBounds() const { return clampToBounds(getInnerContainerPosition()) != getInnerContainerPosition(); }

// Unlike the jumps, this leaves a running automatic scroll going, and its next step sets the
// position again.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
  refreshIfDirty();
  setPositionAndReport(clampToBounds(position));
}

// Does not clamp: callers do that, or deliberately pass a position outside the bounds. An
// unchanged position sends nothing. The container has already moved when the hook and the listener
// run, so both can read the new position.
void ScrollView::setPositionAndReport(const Vec2& position) {
  const Vec2 before = inner_->getPosition();
  if (position == before) return;
  inner_->setPosition(position);
  onContainerMoved();
  sendEvent(EventType::CONTAINER_MOVED);
  reportEdgesReached(before, position);
}

// SCROLL_TO_* when the container arrives at a bound it was not at.
void ScrollView::reportEdgesReached(const Vec2& before, const Vec2& after) {
  const Vec2 low = minContainerPosition();
  const bool vertical = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
  const bool horizontal = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
  // Where the container does not exceed the view, both bounds are 0 and there is no edge to arrive
  // at.
  if (vertical && low.y < 0.0f) {
    // Testing both positions reports an arrival once: with low.y = -200, going from -150 to -200
    // sends the event, while going on from -200 to -210 does not.
    if (after.y <= low.y && before.y > low.y) sendEvent(EventType::SCROLL_TO_TOP);
    if (after.y >= 0.0f && before.y < 0.0f) sendEvent(EventType::SCROLL_TO_BOTTOM);
  }
  if (horizontal && low.x < 0.0f) {
    if (after.x >= 0.0f && before.x < 0.0f) sendEvent(EventType::SCROLL_TO_LEFT);
    if (after.x <= low.x && before.x > low.x) sendEvent(EventType::SCROLL_TO_RIGHT);
  }
}

void ScrollView::sendEvent(EventType type) {
  if (!callback_) return;
  // Calls a copy, so a listener that replaces itself through addEventListener does not destroy the
  // function while it runs.
  auto callback = callback_;
  callback(this, type);
}

void ScrollView::moveInnerContainer(const Vec2& delta, bool allowOutside) {
  Vec2 d = delta;
  if (direction_ == Direction::VERTICAL) d.x = 0.0f;
  if (direction_ == Direction::HORIZONTAL) d.y = 0.0f;
  if (direction_ == Direction::NONE) return;
  Vec2 target = inner_->getPosition() + d;
  if (!allowOutside) {
    target = clampToBounds(target);
  } else {
    // Resist beyond the bounds, and never further than the view's size.
    const Vec2 inside = clampToBounds(target);
    const Size& view = getContentSize();
    Vec2 over = target - inside;
    // Caps the overshoot at one view size. With a view height of 100 and a lower bound of -200, a
    // target of -350 is over by -150, which is cut to -100 and gives -300.
    over.x = std::max(-view.width, std::min(view.width, over.x));
    over.y = std::max(-view.height, std::min(view.height, over.y));
    target = inside + over;
  }
  setPositionAndReport(target);
}

// ---- percent positions ------------------------------------------------------

Vec2 ScrollView::percentPosition(float percentX, float percentY) const {
  const Vec2 low = minContainerPosition();
  const float px = std::min(100.0f, std::max(0.0f, percentX)) / 100.0f;
  const float py = std::min(100.0f, std::max(0.0f, percentY)) / 100.0f;
  // The vertical part is inverted because y points up and the top is shown at the lowest position:
  // with low.y = -200, 25 percent gives -200 * 0.75 = -150.
  return Vec2(low.x * px, low.y * (1.0f - py));
}

void ScrollView::jumpToTop() { jumpToPercentVertical(0.0f); }
void ScrollView::jumpToBottom() { jumpToPercentVertical(100.0f); }
void ScrollView::jumpToLeft() { jumpToPercentHorizontal(0.0f); }
void ScrollView::jumpToRight() { jumpToPercentHorizontal(100.0f); }
void ScrollView::jumpToTopLeft() { jumpToPercentBothDirection(Vec2(0.0f, 0.0f)); }
void ScrollView::jumpToTopRight() { jumpToPercentBothDirection(Vec2(100.0f, 0.0f)); }
void ScrollView::jumpToBottomLeft() { jumpToPercentBothDirection(Vec2(0.0f, 100.0f)); }
void ScrollView::jumpToBottomRight() { jumpToPercentBothDirection(Vec2(100.0f, 100.0f)); }

// The layout is refreshed first because the percent is measured against the container's current
// size, and a running scroll is stopped so that its next step does not move the container away
// again. The x position is kept.
void ScrollView::jumpToPercentVertical(float percent) {
  refreshIfDirty();
  stopAutoScroll();
  Vec2 pos = percentPosition(0.0f, percent);
  setPositionAndReport(Vec2(getInnerContainerPosition().x, pos.y));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
  refreshIfDirty();
  stopAutoScroll();
  Vec2 pos = percentPosition(percent, 0.0f);
  setPositionAndReport(Vec2(pos.x, getInnerContainerPosition().y));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
  refreshIfDirty();
  stopAutoScroll();
  setPositionAndReport(percentPosition(percent.x, percent.y));
}

void ScrollView::scrollToTop(float timeInSec, bool attenuated) { scrollToPercentVertical(0.0f, timeInSec, attenuated); }
void ScrollView::scrollToBottom(float timeInSec, bool attenuated) {
  scrollToPercentVertical(100.0f, timeInSec, attenuated);
}
void ScrollView::scrollToLeft(float timeInSec, bool attenuated) {
  scrollToPercentHorizontal(0.0f, timeInSec, attenuated);
}
void ScrollView::scrollToRight(float timeInSec, bool attenuated) {
  scrollToPercentHorizontal(100.0f, timeInSec, attenuated);
}

// The target is fixed as a position when the scroll starts; the steps do not work it out again
// from the percent.
void ScrollView::scrollToPercentVertical(float percent, float timeInSec, bool attenuated) {
  refreshIfDirty();
  Vec2 pos = percentPosition(0.0f, percent);
  startAutoScrollTo(Vec2(getInnerContainerPosition().x, pos.y), timeInSec, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated) {
  refreshIfDirty();
  Vec2 pos = percentPosition(percent, 0.0f);
  startAutoScrollTo(Vec2(pos.x, getInnerContainerPosition().y), timeInSec, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated) {
  refreshIfDirty();
  startAutoScrollTo(percentPosition(percent.x, percent.y), timeInSec, attenuated);
}

// The inverse of percentPosition: low.y = -200 and y = -150 give 25. The result is not clamped, so
// a container pulled past its top to -250 reads -25. The check also avoids dividing by zero.
float ScrollView::getScrolledPercentVertical() const {
  const float low = minContainerPosition().y;
  if (low >= 0.0f) return 0.0f;
  return (1.0f - getInnerContainerPosition().y / low) * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const {
  const float low = minContainerPosition().x;
  if (low >= 0.0f) return 0.0f;
  return getInnerContainerPosition().x / low * 100.0f;
}

Vec2 ScrollView::getScrolledPercentBothDirection() const {
  return Vec2(getScrolledPercentHorizontal(), getScrolledPercentVertical());
}

// ---- automatic scrolling ----------------------------------------------------

void ScrollView::startAutoScrollTo(const Vec2& target, float timeInSec, bool attenuated) {
  stopAutoScroll();
  // Without a duration everything happens before this method returns: the move, AUTOSCROLL_ENDED
  // and the hook, with no SCROLLING event and no timer.
  if (timeInSec <= 0.0f) {
    setPositionAndReport(target);
    sendEvent(EventType::AUTOSCROLL_ENDED);
    onAutoScrollFinished();
    return;
  }
  auto_ = AutoScroll{getInnerContainerPosition(), target, timeInSec, 0.0f, attenuated, false};
  autoScrolling_ = true;
  scheduleEngineTimer([this](float dt) { stepAutoScroll(dt); }, 0.0f, kRepeatForever, 0.0f, kAutoScrollTimer);
}

// An interrupted scroll ends silently: AUTOSCROLL_ENDED and onAutoScrollFinished belong to scrolls
// that reach their target.
void ScrollView::stopAutoScroll() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  unscheduleEngineTimer(kAutoScrollTimer);
}

void ScrollView::stepAutoScroll(float dt) {
  // A listener may drop the last reference to the view, so it is held until this step is done.
  RefPtr<ScrollView> keep(this);
  auto_.elapsed += dt;
  // Capped so that a long frame does not overshoot: 0.5 s into a 0.3 s scroll still gives 1.
  float t = std::min(1.0f, auto_.elapsed / auto_.duration);
  float eased = auto_.attenuated ? easeOut(t) : t;
  setPositionAndReport(auto_.start + (auto_.target - auto_.start) * eased);
  sendEvent(EventType::SCROLLING);
  if (t < 1.0f) return;
  // Stopped before the closing events, so isAutoScrolling() is already false for their listeners
  // and a scroll started by one is not cancelled here.
  stopAutoScroll();
  if (auto_.bounceBack) {
    // The side is judged by where the slide began, as the container is back in bounds by now. With
    // low.y = -200, a start at -230 had been pulled past the top. A pull past a corner reports
    // both sides.
    const Vec2 low = minContainerPosition();
    if (auto_.start.y < low.y) sendEvent(EventType::BOUNCE_TOP);
    if (auto_.start.y > 0.0f) sendEvent(EventType::BOUNCE_BOTTOM);
    if (auto_.start.x > 0.0f) sendEvent(EventType::BOUNCE_LEFT);
    if (auto_.start.x < low.x) sendEvent(EventType::BOUNCE_RIGHT);
  }
  sendEvent(EventType::AUTOSCROLL_ENDED);
  onAutoScrollFinished();
}

// ---- touches ----------------------------------------------------------------

void ScrollView::handlePress(Touch*) {
  refreshIfDirty();
  // The press catches a moving container, even in the middle of a bounce back.
  stopAutoScroll();
  pressed_ = true;
  scrolling_ = false;
}

void ScrollView::handleMove(Touch* touch) {
  if (!pressed_) return;
  // Both points are converted before subtracting, so the container follows the finger in a scaled
  // view too: at scale 2, a drag of 20 world points moves it by 10.
  const Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
  if (delta.x == 0.0f && delta.y == 0.0f) return;
  if (!scrolling_) {
    scrolling_ = true;
    sendEvent(EventType::SCROLLING_BEGAN);
  }
  moveInnerContainer(delta, bounceEnabled_);
  sendEvent(EventType::SCROLLING);
}

// SCROLLING_ENDED is sent just for a press that moved, which pairs it with SCROLLING_BEGAN. The
// flags are cleared before the listener runs.
bool ScrollView::endDrag() {
  if (!pressed_) return false;
  pressed_ = false;
  if (scrolling_) {
    scrolling_ = false;
    sendEvent(EventType::SCROLLING_ENDED);
  }
  return true;
}

void ScrollView::handleReleaseLogic() {
  if (!endDrag()) return;
  // Checked even when the finger did not move, since the press may have stopped a bounce back
  // halfway; the container then slides back from there.
  if (isOutOfBounds()) {
    startAutoScrollTo(clampToBounds(getInnerContainerPosition()), kBounceBackDuration, true);
    // Set afterwards because startAutoScrollTo replaces the whole record, with this flag false.
    auto_.bounceBack = true;
  }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Layout::onTouchBegan(touch, event)) return false;
  if (direction_ != Direction::NONE) handlePress(touch);
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Layout::onTouchMoved(touch, event);
  if (direction_ != Direction::NONE) handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  Layout::onTouchEnded(touch, event);
  if (direction_ != Direction::NONE) handleReleaseLogic();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  Layout::onTouchCancelled(touch, event);
  if (direction_ != Direction::NONE) handleReleaseLogic();
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  if (!isTouchEnabled()) {
    Layout::interceptTouchEvent(event, sender, touch);
    return;
  }
  if (direction_ == Direction::NONE) return;
  // The listener called from these handlers may release the view.
  RefPtr<ScrollView> keep(this);
  switch (event) {
    case TouchEventType::BEGAN:
      handlePress(touch);
      break;
    case TouchEventType::MOVED:
      // Measured from the point of the press, on every move: from (100, 100), a finger at (105,
      // 106) is about 7.8 away and moves nothing, while (106, 106) is about 8.5 away and scrolls.
      // The container then moves by the latest step, without catching up on the distance before
      // it.
      if ((sender->getTouchBeganPosition() - touch->getLocation()).length() > kChildFocusCancelOffset) {
        sender->setHighlighted(false);
        handleMove(touch);
      }
      break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
      handleReleaseLogic();
      break;
  }
}

}  // namespace ui
}  // namespace engine
