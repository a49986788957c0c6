/*
 * Limits the drawing of a node's children to the bounding rectangle of a separate stencil node. On
 * each visit the stencil's bounds are worked out afresh in this node's space, pushed on the canvas
 * as a clip, and popped after the children are drawn. Moving or redrawing the stencil therefore
 * takes effect on the next visit.
 */
#include "engine/ui/ClippingNode.h"

#include <algorithm>

#include "engine/gfx/Canvas.h"
#include "engine/ui/DrawNode.h"

namespace engine {
namespace {

AffineTransform worldOf(const Node* node, const AffineTransform& parentToWorld) {
  return node->getNodeToParentTransform().concat(parentToWorld);
}

// Bounds of a draw node's shapes in its own space.
Rect shapesBounds(const DrawNode* drawNode) {
  bool any = false;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const auto& p : drawNode->getPrimitives()) {
    // Half the line width is added on all sides, ends included. A line from (0,0) to (10,0) of
    // width 4 gives the rectangle (-2,-2) with size 14 by 4.
    float pad = p.kind == DrawNode::Primitive::Kind::Line ? p.width * 0.5f : 0.0f;
    for (const auto& v : p.points) {
      // The first point seeds all four limits. Starting from zero instead would wrongly pull the
      // origin into the bounds.
      if (!any) {
        minX = maxX = v.x;
        minY = maxY = v.y;
        any = true;
      }
      minX = std::min(minX, v.x - pad);
      maxX = std::max(maxX, v.x + pad);
      minY = std::min(minY, v.y - pad);
      maxY = std::max(maxY, v.y + pad);
    }
  }
  return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

}  // namespace

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new ClippingNode();
  node->stencil_ = stencil;
  node->autorelease();
  return node;
}

ClippingNode::~ClippingNode() = default;

void ClippingNode::setStencil(Node* stencil) { stencil_ = stencil; }

Rect ClippingNode::getStencilBounds() const {
  if (!stencil_) return Rect();
  Rect local;
  if (auto* drawNode = dynamic_cast<const DrawNode*>(stencil_.get())) {
    local = shapesBounds(drawNode);
  } else {
    local = Rect(Vec2(), stencil_->getContentSize());
  }
  // The result is in this node's space, which is why visit pairs it with this node's world
  // transform and not the stencil's.
  return stencil_->getNodeToParentTransform().apply(local);
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  // The pointer is also the record that a clip was pushed. The pop depends on it alone, so push
  // and pop stay paired even if the stencil or the inverted flag changes while the children are
  // visited.
  Canvas* canvas = (stencil_ && !inverted_) ? Canvas::of(renderer) : nullptr;
  if (canvas) canvas->pushClipRect(getStencilBounds(), worldOf(this, parentToWorld));
  Node::visit(renderer, parentToWorld);
  if (canvas) canvas->popClipRect();
}

}  // namespace engine
