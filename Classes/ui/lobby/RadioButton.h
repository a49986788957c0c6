#pragma once
// RadioButton: the pool picker's player-count button. A point hits it in an
// area twice its size centred on it, so the small round pictures are easy to tap.
//
// Main thread.

#include "engine/ui/Button.h"

class RadioButton : public engine::ui::Button {
 public:
  // An empty button; load its pictures after.
  static RadioButton* create();
  bool hitTest(const engine::Vec2& worldPoint) const override;

 protected:
  RadioButton() = default;
};
