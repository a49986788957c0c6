#pragma once
// CustomsPageView: a page view whose fast fling forward on the last page
// lands on the first page at once; every other release is the page view's
// usual snap or one-page step. A release slower than 500 points per second,
// or one moving back toward the page it left, snaps to the nearest page.
//
// Main thread. The release speed is the finger's travel along the view's
// direction over the gesture's time on the engine's clock (at least one
// frame, so a gesture within one tick counts as fast).

#include <sys/types.h>

#include "engine/core/Types.h"
#include "engine/ui/PageView.h"

class CustomsPageView : public engine::ui::PageView {
 public:
  static constexpr float kFlingSpeed = 500;

  static CustomsPageView* create();
  std::string getDescription() const override { return "CustomsPageView"; }

  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

 protected:
  CustomsPageView() = default;
  void handleReleaseLogic() override;

 private:
  void snapToNearest();
  engine::Vec2 pressAt;
  double pressTime = 0;
  ssize_t pressedPage = 0;
  engine::Touch* lastTouch = nullptr;  // borrowed for one gesture
};
