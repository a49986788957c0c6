/*
 * Tests a hit in the button's own space, where the origin is its lower left corner: a 40 by 40
 * button takes points from -20 to 60 on both axes.
 */
#include "RadioButton.h"

RadioButton* RadioButton::create() {
  auto* button = new RadioButton();
  if (!button->init()) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool RadioButton::hitTest(const engine::Vec2& worldPoint) const {
  const engine::Vec2 point = convertToNodeSpace(worldPoint);
  const engine::Size size = getContentSize();
  const engine::Rect area(-0.5f * size.width, -0.5f * size.height, 2 * size.width, 2 * size.height);
  return area.containsPoint(point);
}
