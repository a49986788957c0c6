/*
 * Builds a coloured layer the size of the visible area and compares that size again before each
 * draw, so children are already in place when the base class draws them.
 */
#include "DimBackdrop.h"

#include "engine/core/Director.h"

DimBackdrop* DimBackdrop::create(const engine::Color4B& colour) {
  auto* layer = new DimBackdrop();
  if (!layer->initWithColor(colour)) {
    delete layer;
    return nullptr;
  }
  layer->covered_ = engine::Director::getInstance()->getVisibleSize();
  layer->setContentSize(layer->covered_);
  layer->autorelease();
  return layer;
}

void DimBackdrop::followVisibleSize() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  if (visible.width == covered_.width && visible.height == covered_.height) return;
  // Growing from 1000 x 600 to 1200 x 600 shifts each child by (100, 0).
  const engine::Vec2 shift((visible.width - covered_.width) / 2, (visible.height - covered_.height) / 2);
  covered_ = visible;
  setContentSize(visible);
  for (engine::Node* child : getChildren()) child->setPosition(child->getPosition() + shift);
}

void DimBackdrop::visit(engine::Renderer* renderer, const engine::AffineTransform& parentToWorld) {
  followVisibleSize();
  LayerColor::visit(renderer, parentToWorld);
}
