#pragma once

// A node whose children are drawn only inside a rectangle of its own space.
// Main thread only.

#include "engine/core/Node.h"

namespace engine {

class ClippingRectangleNode : public Node {
 public:
  static ClippingRectangleNode* create();
  static ClippingRectangleNode* create(const Rect& clippingRegion);
  std::string getDescription() const override { return "ClippingRectangleNode"; }

  const Rect& getClippingRegion() const { return clippingRegion_; }
  void setClippingRegion(const Rect& region) { clippingRegion_ = region; }
  bool isClippingEnabled() const { return clippingEnabled_; }
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }

  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

 protected:
  ClippingRectangleNode() = default;

 private:
  Rect clippingRegion_;
  bool clippingEnabled_ = true;
};

}  // namespace engine
