#include "CustomsPageView.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"

namespace {

double now() {
  const engine::Clock* clock = engine::Director::getInstance()->getClock();
  return clock ? clock->now() : 0;
}

}  // namespace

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
    pressedPage = std::max<ssize_t>(0, getCurrentPageIndex());
    lastTouch = touch;
  }
  return taken;
}

void CustomsPageView::snapToNearest() { scrollToPage(std::max<ssize_t>(0, getCurrentPageIndex())); }

void CustomsPageView::handleReleaseLogic() {
  engine::Touch* touch = lastTouch;
  lastTouch = nullptr;
  ScrollView::handleReleaseLogic();
  const auto pages = static_cast<ssize_t>(getPageCount());
  if (pages == 0 || !touch) return;
  const bool vertical = getDirection() == Direction::VERTICAL;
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
  const engine::Vec2 pageAt = vertical ? engine::Vec2(0, minContainerPosition().y + pressedPage * size.height)
                                       : engine::Vec2(-pressedPage * size.width, 0);
  const engine::Vec2 offset = pageAt - getInnerContainerPosition();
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
  scrollToPage(std::min(pages - 1, std::max<ssize_t>(0, target)));
}
