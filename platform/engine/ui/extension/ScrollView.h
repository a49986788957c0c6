#pragma once

// extension::ScrollView: a view of `viewSize` onto a container node that is
// moved by dragging, the base of TableView (this is not ui::ScrollView).
//
// Geometry (view space, y up): the content offset is the container's
// position; it ranges from minContainerOffset() (view size minus container
// size) to maxContainerOffset() (0, 0). A container lower than the view is
// held with its top at the view's top, a narrower one at the left. The node's own content
// size is the view size; setContentSize/getContentSize (through this class)
// are the container's size, as callers of the classic view expect.
//
// Touches: one finger; a touch that goes down inside the view is claimed
// (and swallowed). It becomes a drag once it moved a few points; a drag moves
// the offset (within the bounds unless bounceable; a bounceable view slides
// back when released). Every change of the offset calls scrollViewDidScroll
// on the delegate (borrowed; it must outlive the view or be cleared).
// Main thread only.

#include <cstdint>

#include "engine/core/EventListener.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Event;
class Touch;

namespace extension {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) {}
  virtual void scrollViewDidZoom(ScrollView* view) {}
};

class ScrollView : public Layer {
 public:
  enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

  // A null container gets a new empty node.
  static ScrollView* create(const Size& viewSize, Node* container = nullptr);
  ~ScrollView() override;
  std::string getDescription() const override { return "ScrollView"; }

  void setViewSize(const Size& size);
  const Size& getViewSize() const { return viewSize_; }
  Node* getContainer() const { return container_; }
  void setContainer(Node* container);
  // The container's size.
  void setContentSize(const Size& size) override;
  const Size& getContentSize() const;

  void setContentOffset(const Vec2& offset, bool animated = false);
  void setContentOffsetInDuration(const Vec2& offset, float duration);
  Vec2 getContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const { return Vec2(); }

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }
  void setClippingToBounds(bool clipping) { clipping_ = clipping; }
  bool isClippingToBounds() const { return clipping_; }
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return listener_ != nullptr; }
  void setSwallowTouches(bool swallow);
  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }
  // True when part of the node's bounding box lies inside the view.
  bool isNodeVisible(Node* node) const;

  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

 protected:
  ScrollView() = default;
  bool initWithViewSize(const Size& viewSize, Node* container);
  // Called after every change of the offset; tells the delegate.
  virtual void onScrolled();
  // The view rectangle in world space.
  Rect viewRectInWorld() const;
  Vec2 clampOffset(const Vec2& offset) const;
  // Moves the container (no clamping) and reports it.
  void moveContainerTo(const Vec2& offset);
  // Slides back inside the bounds when the container is out of them.
  void relocateContainer(bool animated);

 private:
  void stepAnimatedScroll(float dt);

  Node* container_ = nullptr;  // child of the view
  Size viewSize_;
  Direction direction_ = Direction::BOTH;
  bool bounceable_ = true;
  bool clipping_ = true;
  bool dragging_ = false;
  bool touchMoved_ = false;
  Touch* touch_ = nullptr;  // the finger being followed (borrowed for its phases)
  ScrollViewDelegate* delegate_ = nullptr;
  RefPtr<EventListener> listener_;
  bool swallow_ = true;
  // Animated offset change.
  Vec2 animStart_, animTarget_;
  float animDuration_ = 0.0f, animElapsed_ = 0.0f;
};

}  // namespace extension
}  // namespace engine
