#pragma once
// DimBackdrop: the translucent layer over the whole visible area behind a dialog (the
// popup's, the loading box's, the forced popup's). Main thread; owned by the tree.
//
// It covers the visible area it was made in. When the frame changes size while it shows (a
// live window resize that does not rebuild the screen), it takes the new visible size at the
// next draw and moves its children by half the change, so a panel that stood centred on it
// stays centred; it stands where it was put (the dialog's origin, the scene layer's).

#include "engine/ui/LayerColor.h"

class DimBackdrop : public engine::LayerColor {
 public:
  static DimBackdrop* create(const engine::Color4B& colour);

  void visit(engine::Renderer* renderer, const engine::AffineTransform& parentToWorld) override;

 private:
  DimBackdrop() = default;
  // Follows a change of the visible size since it last looked.
  void followVisibleSize();

  engine::Size covered_;  // the visible size it covers
};
