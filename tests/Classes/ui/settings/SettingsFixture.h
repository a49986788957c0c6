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
  static void orient(bool upright) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(upright ? 640 : 960, upright ? 960 : 640);
    director->setDesignResolutionSize(upright ? 640 : 960, upright ? 960 : 640, engine::ResolutionPolicy::SHOW_ALL);
  }
  static std::string suffix(bool upright) { return upright ? "_portrait" : "_landscape"; }
  // A touch in the screen's lower left corner, outside every centred panel.
  void tapOutside() { driver_->tap(engine::Vec2(4, 4)); }
  static std::string textOf(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : "<no label>";
  }
};
