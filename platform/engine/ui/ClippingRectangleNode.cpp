/*
 * Draws a node's children inside a fixed rectangle by pushing it as a canvas clip around the base
 * visit and popping it afterwards.
 */
#include "engine/ui/ClippingRectangleNode.h"

#include "engine/gfx/Canvas.h"

namespace engine {
namespace {

AffineTransform worldOf(const Node* node, const AffineTransform& parentToWorld) {
  return node->getNodeToParentTransform().concat(parentToWorld);
}

}  // namespace

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect()); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
  auto* node = new ClippingRectangleNode();
  node->clippingRegion_ = clippingRegion;
  node->autorelease();
  return node;
}

void ClippingRectangleNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  // Null means no clip was pushed. Testing this pointer again after the visit, and not the flag,
  // keeps push and pop paired if a child switches clipping meanwhile.
  Canvas* canvas = clippingEnabled_ ? Canvas::of(renderer) : nullptr;
  if (canvas) canvas->pushClipRect(clippingRegion_, worldOf(this, parentToWorld));
  Node::visit(renderer, parentToWorld);
  if (canvas) canvas->popClipRect();
}

}  // namespace engine
