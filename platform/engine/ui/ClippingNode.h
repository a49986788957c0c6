#pragma once

// A node whose children are drawn only where its stencil is. The stencil is a
// node of its own (retained, never added as a child) placed in this node's
// space; on this renderer the clip is the stencil's bounding rectangle (for a
// DrawNode, the rectangle around its shapes). An inverted clipping node cannot
// be expressed by a rectangle clip and draws its children unclipped. The alpha
// threshold is kept for callers; the rectangle clip does not use it. The
// stencil is not part of the tree: it does not run actions or timers.
//
// Main thread only.

#include "engine/core/Node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  ~ClippingNode() override;
  std::string getDescription() const override { return "ClippingNode"; }

  Node* getStencil() const { return stencil_.get(); }
  void setStencil(Node* stencil);
  bool hasContent() const { return !getChildren().empty(); }
  // 1 (the default) clips by the stencil's shape; lower values are kept only.
  float getAlphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  bool isInverted() const { return inverted_; }
  void setInverted(bool inverted) { inverted_ = inverted; }

  // The clip rectangle in this node's space (empty when there is no stencil).
  Rect getStencilBounds() const;

  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

 protected:
  ClippingNode() = default;

 private:
  RefPtr<Node> stencil_;
  float alphaThreshold_ = 1.0f;
  bool inverted_ = false;
};

}  // namespace engine
