/*
 * Holds the callback and enabled flag that menu items share, and runs the callback when an enabled
 * item is activated.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create() { return create(ccMenuCallback()); }

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
  auto* item = new MenuItem();
  item->initWithCallback(callback);
  item->autorelease();
  return item;
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  callback_ = callback;
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  RefPtr<MenuItem> keep(this);
  ccMenuCallback callback = callback_;  // the callback may replace itself
  callback(this);
}

Rect MenuItem::rect() const {
  const Size& size = getContentSize();
  const Vec2 anchor = getAnchorPoint();
  // Works from the unscaled size: position (100, 50), size 40 by 20 and a middle anchor give an
  // origin of (80, 40).
  return Rect(getPosition().x - size.width * anchor.x, getPosition().y - size.height * anchor.y, size.width,
              size.height);
}

}  // namespace engine
