#pragma once

// ui::Widget: the base of the touchable widgets (buttons, check boxes, sliders,
// scroll, list and page views, edit boxes, web views).
//
// Main thread only. Touch phases, for a touch-enabled widget (off by default):
//   - began: claimed only when the widget, every widget ancestor, are enabled,
//     the point hits the widget and every clipping ancestor contains it. The
//     widget becomes highlighted and its listener hears BEGAN.
//   - moved: the highlight follows whether the point is still on the widget;
//     MOVED is reported.
//   - ended: ENDED then the click callback when still highlighted, else
//     CANCELED. cancelled: CANCELED.
// Each phase is also offered to the widget ancestors (interceptTouchEvent),
// which is how a scroll view scrolls under a button. A claimed touch is
// swallowed (setSwallowTouches(false) lets it reach listeners below too).
// Callbacks may remove the widget: it is kept alive until the phase is done.

#include <functional>

#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Event;
class Touch;

namespace ui {

class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  enum class TextureResType { LOCAL, PLIST };
  enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
  using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ccWidgetClickCallback = std::function<void(Ref*)>;

  static Widget* create();
  ~Widget() override;
  std::string getDescription() const override { return "Widget"; }

  // ---- touches --------------------------------------------------------
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  // Whether touch phases are offered to the widget ancestors (on by default).
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
  void addTouchEventListener(ccWidgetTouchCallback callback) { touchCallback_ = std::move(callback); }
  void addClickEventListener(ccWidgetClickCallback callback) { clickCallback_ = std::move(callback); }

  // True when the world point lies on the widget's content rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // True unless a clipping widget ancestor leaves the point outside.
  bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
  const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
  const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

  // Touch handlers of the widget's listener; public so containers (and the
  // test driver through the dispatcher) can drive them.
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  // A descendant's touch phase offered to this widget; the base passes it up.
  virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

  // ---- state ----------------------------------------------------------
  // A disabled widget claims no touch and shows its disabled look.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setBrightStyle(BrightStyle style);
  BrightStyle getBrightStyle() const { return brightStyle_; }
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }

  // When on, the widget takes the size of its picture or text
  // (getVirtualRendererSize) and setContentSize only records the size asked
  // for, used again when this is turned off. Off by default; buttons, check
  // boxes and sliders turn it on.
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  void setContentSize(const Size& size) override;
  // The size asked for by the last setContentSize.
  const Size& getCustomSize() const { return customSize_; }
  // The natural size of what the widget shows.
  virtual Size getVirtualRendererSize() const { return getContentSize(); }

  // The nearest ancestor that is a widget, or null.
  Widget* getWidgetParent() const;
  // Clipping widgets (layouts, scroll views) override this.
  virtual bool isClippingEnabled() const { return false; }

 protected:
  Widget();
  bool init() override;

  // Called after the content size changed; widgets lay out their parts here.
  virtual void onSizeChanged() {}
  // Look of each state; called when it changes.
  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  // The phases, after the widget's own state changed.
  virtual void pushDownEvent();
  virtual void moveEvent();
  virtual void releaseUpEvent();
  virtual void cancelUpEvent();
  void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
  bool ancestorsEnabled() const;

  ccWidgetTouchCallback touchCallback_;
  ccWidgetClickCallback clickCallback_;

 private:
  bool touchEnabled_ = false;
  bool swallowTouches_ = true;
  bool propagateTouchEvents_ = true;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool ignoreSize_ = false;
  Size customSize_;
  BrightStyle brightStyle_ = BrightStyle::NONE;
  // The widget's touch listener, registered while touch is enabled.
  RefPtr<EventListener> touchListener_;
  EventListenerTouchOneByOne* touchListener() const {
    return static_cast<EventListenerTouchOneByOne*>(touchListener_.get());
  }
  Vec2 touchBeganPosition_;
  Vec2 touchMovePosition_;
  Vec2 touchEndPosition_;
};

}  // namespace ui
}  // namespace engine
