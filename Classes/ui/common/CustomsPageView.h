#pragma once
// CustomsPageView: a page view whose fast fling forward on the last page
// lands on the first page at once; every other release is the page view's
// usual snap or one-page step. A release slower than 500 points per second,
// or one moving back toward the page it left, snaps to the nearest page.
//
// Main thread. The release speed is the finger's travel along the view's
// direction over the gesture's time on the engine's clock (at least one
// frame, so a gesture within one tick counts as fast).
//
// Page dots (for this view and for the engine's plain page view alike): one
// dot per page in a row centred along the bottom of the view, the current
// page's dot opaque and the others faint. The row is the view's own child,
// beside the scrolled container, so it stays put while the pages move; it
// follows the page count and the current page every frame.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/Types.h"
#include "engine/ui/PageView.h"

// How the dots sit: `spacing` lies between two dot nodes of kDotSize
// before scaling (it may be negative), `bottom` is the row's height above
// the view's bottom edge.
struct PageDotsStyle {
  engine::Color3B colour{255, 255, 255};
  float spacing = -10;
  float scale = 0.3f;
  float bottom = 6;
  // The banner strips' look: portrait spacing 3.5, scale 0.5, 10 above the
  // bottom; landscape spacing -10, scale 0.3, 6 above the bottom.
  static PageDotsStyle forScreen(bool portrait);
};

class CustomsPageView : public engine::ui::PageView {
 public:
  static constexpr float kFlingSpeed = 500;
  static constexpr int kPageDotsTag = 7301;  // the row (a child of the view, outside the container)
  static constexpr float kDotSize = 40;
  static constexpr std::uint8_t kFaintDot = 90;

  // Shows the row of dots on the view (replacing one shown before) and
  // marks the view's indicator on; hidePageDots removes it and marks it off.
  static void showPageDots(engine::ui::PageView* view, const PageDotsStyle& style);
  static void hidePageDots(engine::ui::PageView* view);
  static engine::Node* pageDots(const engine::ui::PageView* view);
  // The x of dot i of n from the row's centre.
  static float dotOffset(std::size_t index, std::size_t count, const PageDotsStyle& style);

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
