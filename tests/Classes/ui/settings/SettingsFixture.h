#pragma once
// The fixture of the settings screen tests: the screen harness with the two
// orientations, taps outside a popup's panel and label texts by tag path.

#include <string>

#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "tests/Classes/support/ScreenHarness.h"

class SettingsFixture : public ScreenHarness {
 protected:
  void TearDown() override {
    if (engine::Node* layer = sceneLayer()) layer->removeAllChildrenWithCleanup(true);
    orient(false);
    ScreenHarness::TearDown();
  }
  // A touch in the screen's lower left corner, outside every centred panel.
  void tapOutside() { driver_->tap(engine::Vec2(4, 4)); }
  static std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : "<no label>";
  }
};
