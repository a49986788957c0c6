/*
 * Keeps an ordered list of widgets in a scroll view and lays them out in a column or row. items_
 * sets the order and holds a reference to each item, while the scroll view has the same widgets as
 * children, so adding and removing go through both. Such changes request a layout; doLayout() then
 * sizes the inner container and places the items with itemOrigin(), which positionShowingItem()
 * also uses to find scroll targets. Touches on items are turned into list events.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {
namespace ui {
namespace {

Size scaledSize(const Node* node) {
  return Size(node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY());
}

}  // namespace

ListView* ListView::create() {
  auto* list = new ListView();
  if (!list->init()) {
    delete list;
    return nullptr;
  }
  list->autorelease();
  return list;
}

bool ListView::init() {
  if (!ScrollView::init()) return false;
  setDirection(Direction::VERTICAL);
  return true;
}

void ListView::setDirection(Direction direction) {
  // Gravity works across the scroll direction, so a value meant for the other direction is
  // replaced by the centre.
  if (direction == Direction::VERTICAL && (gravity_ == Gravity::TOP || gravity_ == Gravity::BOTTOM ||
                                           gravity_ == Gravity::CENTER_VERTICAL)) {
    gravity_ = Gravity::CENTER_HORIZONTAL;
  }
  if (direction == Direction::HORIZONTAL && (gravity_ == Gravity::LEFT || gravity_ == Gravity::RIGHT ||
                                             gravity_ == Gravity::CENTER_HORIZONTAL)) {
    gravity_ = Gravity::CENTER_VERTICAL;
  }
  ScrollView::setDirection(direction);
  requestDoLayout();
}

void ListView::track(Widget* item, ssize_t index) {
  if (!item) return;
  // A negative index or one past the end appends: with 3 items, index 5 goes last and index 1
  // before the second.
  auto at = index < 0 || static_cast<std::size_t>(index) > items_.size()
                ? items_.end()
                : items_.begin() + index;
  items_.insert(at, RefPtr<Widget>(item));
  requestDoLayout();
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, static_cast<ssize_t>(items_.size())); }

void ListView::insertCustomItem(Widget* item, ssize_t index) {
  if (!item || getIndex(item) >= 0) return;
  track(item, index);
  ScrollView::addChild(item, 0, item->getTag());
}

void ListView::addChild(Node* child) { addChild(child, child ? child->getLocalZOrder() : 0); }
void ListView::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->getTag() : 0); }

void ListView::addChild(Node* child, int localZOrder, int tag) {
  ScrollView::addChild(child, localZOrder, tag);
  auto* widget = dynamic_cast<Widget*>(child);
  // Nodes that are not widgets become children without a slot in the list. The index test keeps a
  // widget from being entered twice.
  if (widget && getIndex(widget) < 0) track(widget, -1);
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
  ScrollView::addChild(child, localZOrder, name);
  auto* widget = dynamic_cast<Widget*>(child);
  if (widget && getIndex(widget) < 0) track(widget, -1);
}

void ListView::removeChild(Node* child, bool cleanup) {
  auto* widget = dynamic_cast<Widget*>(child);
  ssize_t index = widget ? getIndex(widget) : -1;
  // Dropping the entry in items_ and then the child itself may release the last other references,
  // so this one keeps the child alive to the end.
  RefPtr<Node> keep(child);
  if (index >= 0) {
    items_.erase(items_.begin() + index);
    if (selectedIndex_ == index) selectedIndex_ = -1;
    requestDoLayout();
  }
  ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
  items_.clear();
  selectedIndex_ = -1;
  ScrollView::removeAllChildrenWithCleanup(cleanup);
  requestDoLayout();
}

void ListView::removeLastItem() {
  if (!items_.empty()) removeItem(static_cast<ssize_t>(items_.size()) - 1);
}

void ListView::removeItem(ssize_t index) {
  if (Widget* item = getItem(index)) removeChild(item, true);
}

void ListView::removeAllItems() { removeAllChildrenWithCleanup(true); }

Widget* ListView::getItem(ssize_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return nullptr;
  return items_[static_cast<std::size_t>(index)].get();
}

std::vector<Widget*> ListView::getItems() const {
  std::vector<Widget*> out;
  for (const auto& item : items_) out.push_back(item.get());
  return out;
}

ssize_t ListView::getIndex(Widget* item) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].get() == item) return static_cast<ssize_t>(i);
  }
  return -1;
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  requestDoLayout();
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  requestDoLayout();
}

void ListView::onSizeChanged() {
  ScrollView::onSizeChanged();
  requestDoLayout();
}

Vec2 ListView::itemOrigin(std::size_t index) const {
  const Size& view = getContentSize();
  // Every direction other than HORIZONTAL is laid out as a column.
  const bool vertical = getDirection() != Direction::HORIZONTAL;
  const Size inner = getInnerContainerSize();
  float along = 0.0f;
  for (std::size_t i = 0; i < index && i < items_.size(); ++i) {
    const Size s = scaledSize(items_[i].get());
    along += (vertical ? s.height : s.width) + margin_;
  }
  // Requires index < items_.size(); doLayout() and positionShowingItem() both ensure it.
  const Size size = scaledSize(items_[index].get());
  if (vertical) {
    float x = 0.0f;
    if (gravity_ == Gravity::RIGHT) x = view.width - size.width;
    if (gravity_ == Gravity::CENTER_HORIZONTAL) x = (view.width - size.width) * 0.5f;
    // The first item sits at the top of the inner container. With inner height 100, margin 10 and
    // items 30 and 20 high, the second has along = 40 and y = 100 - 40 - 20 = 40.
    return Vec2(x, inner.height - along - size.height);
  }
  float y = 0.0f;
  if (gravity_ == Gravity::TOP) y = view.height - size.height;
  if (gravity_ == Gravity::CENTER_VERTICAL) y = (view.height - size.height) * 0.5f;
  return Vec2(along, y);
}

void ListView::doLayout() {
  if (!layoutDirty_) return;
  layoutDirty_ = false;
  const bool vertical = getDirection() != Direction::HORIZONTAL;
  float total = 0.0f;
  for (const auto& item : items_) {
    const Size s = scaledSize(item.get());
    total += vertical ? s.height : s.width;
  }
  // The margin lies only between items: three items with margin 10 add 20.
  if (items_.size() > 1) total += margin_ * static_cast<float>(items_.size() - 1);
  const Size& view = getContentSize();
  // Must come before the placing loop, because itemOrigin() measures a column down from the inner
  // container's top.
  setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Widget* item = items_[i].get();
    const Size s = scaledSize(item);
    const Vec2 origin = itemOrigin(i);
    const Vec2 anchor = item->getAnchorPoint();
    item->setPosition(Vec2(origin.x + anchor.x * s.width, origin.y + anchor.y * s.height));
  }
}

Vec2 ListView::positionShowingItem(ssize_t index, const Vec2& ratio, const Vec2& anchor) {
  // Applies pending changes first; otherwise the origin would be measured in an inner container of
  // outdated size.
  doLayout();
  Widget* item = getItem(index);
  // An unknown index yields the present position, so a jump or scroll goes nowhere.
  if (!item) return getInnerContainerPosition();
  const Size s = scaledSize(item);
  const Vec2 origin = itemOrigin(static_cast<std::size_t>(index));
  const Vec2 point(origin.x + anchor.x * s.width, origin.y + anchor.y * s.height);
  const Size& view = getContentSize();
  // Finds the container position at which the item's point meets the view's point: view height
  // 100, ratio 0.5 and a point at 180 give 50 - 180 = -130, before clamping.
  return clampToBounds(Vec2(view.width * ratio.x - point.x, view.height * ratio.y - point.y));
}

void ListView::jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchor) {
  stopAutoScroll();
  setInnerContainerPosition(positionShowingItem(index, positionRatioInView, itemAnchor));
}

void ListView::scrollToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchor,
                            float timeInSec) {
  startAutoScrollTo(positionShowingItem(index, positionRatioInView, itemAnchor), timeInSec, true);
}

ssize_t ListView::itemIndexOf(Node* node) const {
  for (; node && node != getInnerContainer(); node = node->getParent()) {
    // The climb stops at the direct child of the inner container, so a touch on a button inside an
    // item finds that item. A child that is no widget yields -1.
    if (node->getParent() == getInnerContainer()) return getIndex(dynamic_cast<Widget*>(node));
  }
  return -1;
}

void ListView::sendListEvent(EventType type) {
  if (!listCallback_) return;
  // Called through a copy, so the callback may replace listCallback_ while it runs.
  auto callback = listCallback_;
  callback(this, type);
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // A callback may release the list; this reference keeps it alive until the method returns.
  RefPtr<ListView> keep(this);
  ScrollView::interceptTouchEvent(event, sender, touch);
  if (event == TouchEventType::BEGAN) {
    ssize_t index = itemIndexOf(sender);
    if (index >= 0) {
      selectedIndex_ = index;
      sendListEvent(EventType::ON_SELECTED_ITEM_START);
    }
  } else if (event != TouchEventType::MOVED && itemIndexOf(sender) >= 0) {
    // Events other than BEGAN and MOVED end the touch for the item; selectedIndex_ keeps its
    // value.
    sendListEvent(EventType::ON_SELECTED_ITEM_END);
  }
}

}  // namespace ui
}  // namespace engine
