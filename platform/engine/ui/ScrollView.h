#pragma once

// ui::ScrollView: a clipping view onto an inner container that can be larger
// than the view and is moved by dragging (vertically, horizontally or both).
//
// Geometry (view space, y up): the inner container sits at its bottom-left
// corner, between (view - inner) and 0 on each axis. A new or resized inner
// container shows its top-left corner. Percent positions: vertical 0 is the
// top, 100 the bottom; horizontal 0 is the left, 100 the right.
//
// Touches: a drag that starts on the view, or on a child widget (offered
// through interceptTouchEvent), moves the container; once a drag on a child
// goes beyond a small distance, the child loses its highlight so it does not
// click. With bounce on, a drag may pull the container past its bounds and it
// slides back when released; without, it stops at them. Automatic scrolls
// (scrollTo*, bounce back) run on the engine's timers, stepped by the
// scheduler; there is no inertia after a release.
//
// Events: SCROLLING_BEGAN and SCROLLING_ENDED around a drag; SCROLLING for
// each drag step or automatic step; CONTAINER_MOVED for every change of the
// container's position; SCROLL_TO_TOP/BOTTOM/LEFT/RIGHT on arriving at a
// bound; BOUNCE_* when a bounce back ends at a bound; AUTOSCROLL_ENDED when an
// automatic scroll finishes. Main thread only.

#include <functional>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

class ScrollView : public Layout {
 public:
  enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
  enum class EventType {
    SCROLL_TO_TOP, SCROLL_TO_BOTTOM, SCROLL_TO_LEFT, SCROLL_TO_RIGHT, SCROLLING,
    BOUNCE_TOP, BOUNCE_BOTTOM, BOUNCE_LEFT, BOUNCE_RIGHT, CONTAINER_MOVED,
    SCROLLING_BEGAN, SCROLLING_ENDED, AUTOSCROLL_ENDED
  };
  using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

  static ScrollView* create();
  std::string getDescription() const override { return "ScrollView"; }

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }

  // The node that holds (and moves) the scrolled children.
  Layout* getInnerContainer() const { return inner_; }
  // At least the view's size on each axis.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  // Clamped to the bounds.
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;

  // Children go into the inner container.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  // The inner container's children (these hide Node's versions).
  std::vector<Node*> getChildren() const;
  std::size_t getChildrenCount() const;
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;

  // ---- moving -----------------------------------------------------------
  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  void jumpToTopLeft();
  void jumpToTopRight();
  void jumpToBottomLeft();
  void jumpToBottomRight();
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  void jumpToPercentBothDirection(const Vec2& percent);
  // Over `timeInSec` seconds (at once when 0); `attenuated` slows down at the end.
  void scrollToTop(float timeInSec, bool attenuated);
  void scrollToBottom(float timeInSec, bool attenuated);
  void scrollToLeft(float timeInSec, bool attenuated);
  void scrollToRight(float timeInSec, bool attenuated);
  void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
  void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
  void scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated);
  // 0 when the container does not move on that axis.
  float getScrolledPercentVertical() const;
  float getScrolledPercentHorizontal() const;
  Vec2 getScrolledPercentBothDirection() const;
  void stopAutoScroll();
  void stopScroll() { stopAutoScroll(); }

  // A drag is in progress (the finger moved since it went down).
  bool isScrolling() const { return scrolling_; }
  bool isAutoScrolling() const { return autoScrolling_; }

  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isBounceEnabled() const { return bounceEnabled_; }
  // Kept for callers; releases never fling on this build.
  void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
  // Scroll bars are not drawn; the settings are kept.
  void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  void setScrollBarAutoHideEnabled(bool) {}
  void setScrollBarWidth(float) {}
  void setScrollBarColor(const Color3B&) {}
  void setScrollBarOpacity(std::uint8_t) {}
  void setScrollBarPositionFromCorner(const Vec2&) {}

  void addEventListener(const ccScrollViewCallback& callback) { callback_ = callback; }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

  // Lowest position of the container (view size minus inner size, at most 0).
  Vec2 minContainerPosition() const;

 protected:
  ScrollView() = default;
  bool init() override;
  void onSizeChanged() override;
  // Brings a lazily laid out container up to date; called before every
  // jump, scroll and touch. List views lay out their items here.
  virtual void refreshIfDirty() {}
  // The finger lifted (or the touch was cancelled) after a press on the view
  // or a child: ends the drag and bounces back when out of bounds.
  virtual void handleReleaseLogic();
  // Ends the drag state; false when no press was in progress.
  bool endDrag();
  // An automatic scroll reached its target.
  virtual void onAutoScrollFinished() {}
  // Called after every change of the container's position.
  virtual void onContainerMoved() {}
  void sendEvent(EventType type);
  // Moves the container by `delta`, limited per the direction and bounds
  // (beyond the bounds only when `allowOutside`).
  void moveInnerContainer(const Vec2& delta, bool allowOutside);
  void startAutoScrollTo(const Vec2& target, float timeInSec, bool attenuated);
  Vec2 clampToBounds(const Vec2& position) const;

 private:
  struct AutoScroll {
    Vec2 start, target;
    float duration = 0.0f, elapsed = 0.0f;
    bool attenuated = false, bounceBack = false;
  };

  void handlePress(Touch* touch);
  void handleMove(Touch* touch);
  void stepAutoScroll(float dt);
  void setPositionAndReport(const Vec2& position);
  void reportEdgesReached(const Vec2& before, const Vec2& after);
  Vec2 percentPosition(float percentX, float percentY) const;
  bool isOutOfBounds() const;

  Layout* inner_ = nullptr;  // child of this view
  Direction direction_ = Direction::VERTICAL;
  bool bounceEnabled_ = false;
  bool inertiaEnabled_ = true;
  bool scrollBarEnabled_ = true;
  bool pressed_ = false;
  bool scrolling_ = false;
  bool autoScrolling_ = false;
  AutoScroll auto_;
  ccScrollViewCallback callback_;
};

}  // namespace ui
}  // namespace engine
