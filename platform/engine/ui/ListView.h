#pragma once

// ui::ListView: a scroll view that stacks its items (vertically from the top,
// or horizontally from the left) with a margin between them, aligned across
// by the gravity. The inner container grows to hold them all. Adding,
// removing or resizing items marks the list dirty; it is laid out once before
// the next draw, jump, scroll or touch, or at once by forceDoLayout().
//
// A touch that goes down on an item (or inside it) selects it:
// ON_SELECTED_ITEM_START when it goes down, ON_SELECTED_ITEM_END when it
// lifts or is cancelled. Only touch-enabled items (or items holding a
// touch-enabled widget) see touches. Main thread only.

#include <functional>
#include <sys/types.h>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

class ListView : public ScrollView {
 public:
  enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
  enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
  using ccListViewCallback = std::function<void(Ref*, EventType)>;

  static ListView* create();
  std::string getDescription() const override { return "ListView"; }

  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, ssize_t index);
  void removeLastItem();
  void removeItem(ssize_t index);
  void removeAllItems();
  Widget* getItem(ssize_t index) const;
  std::vector<Widget*> getItems() const;
  // -1 when the item is not in the list.
  ssize_t getIndex(Widget* item) const;

  void setGravity(Gravity gravity);
  Gravity getGravity() const { return gravity_; }
  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  void setDirection(Direction direction);

  // Puts the item's anchor point (`itemAnchor`, normalised) at
  // `positionRatioInView` of the view, within the bounds.
  void jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchor);
  void scrollToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchor,
                    float timeInSec = 1.0f);

  using ScrollView::addEventListener;
  void addEventListener(const ccListViewCallback& callback) { listCallback_ = callback; }
  // The last item a touch selected; -1 before any.
  ssize_t getCurSelectedIndex() const { return selectedIndex_; }

  void doLayout() override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

  // Items go through pushBackCustomItem; a Widget added as a child becomes
  // the last item too.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

 protected:
  ListView() = default;
  bool init() override;
  void refreshIfDirty() override { doLayout(); }
  void onSizeChanged() override;
  // Where an item of the list would sit, by its bottom-left corner.
  Vec2 itemOrigin(std::size_t index) const;
  // The item that holds `node` (the node itself or an ancestor), or -1.
  ssize_t itemIndexOf(Node* node) const;

  std::vector<RefPtr<Widget>> items_;

 private:
  void track(Widget* item, ssize_t index);
  void sendListEvent(EventType type);
  Vec2 positionShowingItem(ssize_t index, const Vec2& ratio, const Vec2& anchor);

  Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
  float margin_ = 0.0f;
  ssize_t selectedIndex_ = -1;
  ccListViewCallback listCallback_;
};

}  // namespace ui
}  // namespace engine
