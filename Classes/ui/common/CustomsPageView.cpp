/*
 * Adds its own release decision and a row of page dots to the engine's page view. onTouchBegan
 * records where, when and on which page a touch began; handleReleaseLogic uses that record once to
 * choose between a snap, a step and the jump to the first page. The dots are separate static
 * functions that work on any page view: the row checks its parent on a schedule and rebuilds
 * itself when it no longer matches.
 */
#include "CustomsPageView.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/ui/DrawNode.h"

namespace {

// Without a clock both ends of a gesture read 0, and the release logic falls back to its one-frame
// minimum.
double now() {
  const engine::Clock* clock = engine::Director::getInstance()->getClock();
  return clock ? clock->now() : 0;
}

constexpr const char* kDotsUpdateKey = "page_dots";

// Redraws the row when the page count or the current page changed.
void refreshDots(engine::Node* row, const PageDotsStyle& style) {
  auto* view = dynamic_cast<engine::ui::PageView*>(row->getParent());
  if (!view) return;
  const std::size_t count = view->getPageCount();
  const ssize_t current = view->getCurrentPageIndex();
  const auto& dots = row->getChildren();
  // The dots themselves hold the last drawn state: their number is the page count and the opaque
  // one is the current page. The count is compared first, so the loop never indexes past the
  // children. The style is not compared; a new one needs showPageDots.
  bool same = dots.size() == count;
  for (std::size_t i = 0; same && i < count; ++i) {
    same = dots[i]->getOpacity() == (static_cast<ssize_t>(i) == current ? 255 : CustomsPageView::kFaintDot);
  }
  if (same) return;
  row->removeAllChildrenWithCleanup(true);
  const float radius = CustomsPageView::kDotSize / 2;
  for (std::size_t i = 0; i < count; ++i) {
    engine::DrawNode* dot = engine::DrawNode::create();
    dot->setContentSize(engine::Size(CustomsPageView::kDotSize, CustomsPageView::kDotSize));
    dot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    dot->drawDot(engine::Vec2(radius, radius), radius, engine::Color4F(engine::Color4B(style.colour.r, style.colour.g,
                                                                                       style.colour.b, 255)));
    dot->setScale(style.scale);
    dot->setOpacity(static_cast<ssize_t>(i) == current ? 255 : CustomsPageView::kFaintDot);
    dot->setPosition(CustomsPageView::dotOffset(i, count, style), 0);
    row->addChild(dot, 0, static_cast<int>(i));
  }
}

}  // namespace

PageDotsStyle PageDotsStyle::forScreen(bool portrait) {
  PageDotsStyle style;
  if (portrait) {
    style.spacing = 3.5f;
    style.scale = 0.5f;
    style.bottom = 10;
  }
  return style;
}

float CustomsPageView::dotOffset(std::size_t index, std::size_t count, const PageDotsStyle& style) {
  // count is unsigned, so count - 1 would wrap round at zero. With 3 dots and spacing -10 the step
  // is 30 and the offsets are -30, 0 and 30.
  if (count == 0) return 0;
  const float step = kDotSize + style.spacing;
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * step;
}

engine::Node* CustomsPageView::pageDots(const engine::ui::PageView* view) {
  // The qualified call searches the view's own children, where showPageDots put the row, rather
  // than the pages.
  return view ? view->engine::Node::getChildByTag(kPageDotsTag) : nullptr;
}

void CustomsPageView::hidePageDots(engine::ui::PageView* view) {
  if (!view) return;
  view->setIndicatorEnabled(false);
  if (engine::Node* row = pageDots(view)) row->removeFromParentAndCleanup(true);
}

// The row goes to the view itself, past the scroll view's forwarding of
// children to its container, so that it does not scroll with the pages.
void CustomsPageView::showPageDots(engine::ui::PageView* view, const PageDotsStyle& style) {
  if (!view) return;
  // An earlier row goes first; otherwise two would share the tag and pageDots could find only one
  // of them.
  hidePageDots(view);
  view->setIndicatorEnabled(true);
  engine::Node* row = engine::Node::create();
  row->setPosition(view->getContentSize().width / 2, style.bottom);
  view->engine::Node::addChild(row, 100, kPageDotsTag);
  // Draws at once instead of leaving the row empty until the first scheduled call. The callback
  // keeps its own copy of the style.
  refreshDots(row, style);
  row->schedule([row, style](float) { refreshDots(row, style); }, kDotsUpdateKey);
}

CustomsPageView* CustomsPageView::create() {
  auto* view = new CustomsPageView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool CustomsPageView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  const bool taken = PageView::onTouchBegan(touch, event);
  if (taken && touch) {
    pressAt = touch->getLocation();
    pressTime = now();
    // The current index can be negative, so it is raised to 0 before it is used as a page number.
    pressedPage = std::max<ssize_t>(0, getCurrentPageIndex());
    lastTouch = touch;
  }
  return taken;
}

void CustomsPageView::snapToNearest() { scrollToPage(std::max<ssize_t>(0, getCurrentPageIndex())); }

void CustomsPageView::handleReleaseLogic() {
  engine::Touch* touch = lastTouch;
  // Cleared before anything else, so a release without a new press gets the base handling only.
  lastTouch = nullptr;
  // Goes straight to the scroll view's handling, past PageView's own; the page is chosen below.
  ScrollView::handleReleaseLogic();
  const auto pages = static_cast<ssize_t>(getPageCount());
  if (pages == 0 || !touch) return;
  const bool vertical = getDirection() == Direction::VERTICAL;
  // 100 points in 0.1 s is 1000 per second, a fling; 40 points is 400 and snaps. Within one tick,
  // 10 points over 1/60 s count as 600.
  const double seconds = std::max(now() - pressTime, 1.0 / 60);
  const engine::Vec2 travel = touch->getLocation() - pressAt;
  const engine::Vec2 velocity(vertical ? 0.f : static_cast<float>(travel.x / seconds),
                              vertical ? static_cast<float>(travel.y / seconds) : 0.f);
  if (velocity.length() < kFlingSpeed) {
    snapToNearest();
    return;
  }
  // From where the container is to where the page it left sits.
  const engine::Size size = getContentSize();
  // Horizontally, page 2 at width 300 sits at -600. Vertically, page 0 sits at the lowest
  // container position and later pages raise the container.
  const engine::Vec2 pageAt = vertical ? engine::Vec2(0, minContainerPosition().y + pressedPage * size.height)
                                       : engine::Vec2(-pressedPage * size.width, 0);
  const engine::Vec2 offset = pageAt - getInnerContainerPosition();
  // Equal signs mean the finger moves back toward the page it left. With that page at -600 and the
  // container at -700 the offset is +100, so a rightward fling snaps and a leftward one steps on.
  if (velocity.x * offset.x > 0 || velocity.y * offset.y > 0) {
    snapToNearest();
    return;
  }
  const ssize_t step = velocity.x < 0 || velocity.y > 0 ? 1 : -1;
  const ssize_t target = pressedPage + step;
  if (target == pages) {
    setCurrentPageIndex(0);
    return;
  }
  // Only a backward fling on page 0 needs the clamp: target -1 becomes 0.
  scrollToPage(std::min(pages - 1, std::max<ssize_t>(0, target)));
}
