/*
 * Turns a one-by-one touch listener's callbacks into select, unselect and activate calls on the
 * menu's item children, and places those items in a column or a row. A begin that hits an item
 * moves state_ to TRACKING_TOUCH and stores the item in selectedItem_; moves swap that item, and
 * an end or a cancel clears both. The later handlers return at once unless a touch is being
 * tracked.
 */
#include "engine/ui/Menu.h"

#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"

namespace engine {
namespace {

constexpr float kDefaultPadding = 5.0f;

bool visibleWithAncestors(const Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

}  // namespace

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  if (!menu->initWithArray(items)) {
    delete menu;
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

Menu::~Menu() {
  if (listener_ && getEventDispatcher()) getEventDispatcher()->removeEventListener(listener_.get());
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  const Size& size = getContentSize();
  setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  // Rising z values put later items on top, which matches the back-to-front search in
  // getItemForTouch().
  int z = 0;
  for (MenuItem* item : items) addChild(item, z++);

  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
  listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
  listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
  listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
  listener_ = listener;
  if (getEventDispatcher()) getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

MenuItem* Menu::getItemForTouch(const Vec2& worldPoint) const {
  const auto& children = getChildren();
  // Runs from the last child to the first, so the upper item wins where two overlap.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    // Testing in the item's own space takes its scale and rotation into account; there the item
    // spans from (0, 0) to its content size whatever its anchor.
    Vec2 local = item->convertToNodeSpace(worldPoint);
    if (Rect(Vec2(), item->getContentSize()).containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  // A second finger is refused while one is tracked, since state_ is no longer WAITING.
  if (state_ != State::WAITING || !enabled_ || !visibleWithAncestors(this)) return false;
  MenuItem* item = getItemForTouch(touch->getLocation());
  if (!item) return false;
  RefPtr<Menu> keep(this);
  state_ = State::TRACKING_TOUCH;
  selectedItem_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  if (state_ != State::TRACKING_TOUCH) return;
  RefPtr<Menu> keep(this);
  MenuItem* item = getItemForTouch(touch->getLocation());
  // The item is null when the finger is off them all. Tracking goes on, so sliding back onto an
  // item selects it again.
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
  if (state_ != State::TRACKING_TOUCH) return;
  RefPtr<Menu> keep(this);
  // The local reference keeps the item alive, and the state is reset first, so a callback that
  // removes the item or the menu finds no touch in progress.
  RefPtr<MenuItem> item = selectedItem_;
  selectedItem_ = nullptr;
  state_ = State::WAITING;
  if (item) {
    item->unselected();
    item->activate();
  }
}

void Menu::onTouchCancelled(Touch*) {
  if (state_ != State::TRACKING_TOUCH) return;
  RefPtr<MenuItem> item = selectedItem_;
  selectedItem_ = nullptr;
  state_ = State::WAITING;
  if (item) item->unselected();
}

void Menu::onExit() {
  if (state_ == State::TRACKING_TOUCH) onTouchCancelled(nullptr);
  Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
  // Forgetting the child here keeps a later lift from activating an item that has left the menu.
  if (child && child == selectedItem_.get()) selectedItem_ = nullptr;
  Layer::removeChild(child, cleanup);
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
  const auto& children = getChildren();
  // Starts one padding short because the loop adds one per child. Two items 40 high with padding 5
  // give 85, so y starts at 42.5 and the centres land at 22.5 and -22.5.
  float height = -padding;
  for (Node* child : children) height += child->getContentSize().height * child->getScaleY() + padding;
  float y = height / 2.0f;
  for (Node* child : children) {
    float h = child->getContentSize().height * child->getScaleY();
    child->setPosition(Vec2(0.0f, y - h / 2.0f));
    y -= h + padding;
  }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  const auto& children = getChildren();
  float width = -padding;
  for (Node* child : children) width += child->getContentSize().width * child->getScaleX() + padding;
  float x = -width / 2.0f;
  for (Node* child : children) {
    float w = child->getContentSize().width * child->getScaleX();
    // Placing by the centre relies on the middle anchor that MenuItem sets.
    child->setPosition(Vec2(x + w / 2.0f, 0.0f));
    x += w + padding;
  }
}

}  // namespace engine
