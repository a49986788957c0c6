/*
 * Adds page snapping to the list by converting between container positions and page indexes. A
 * release compares the container with the page in settledIndex_ and starts a scroll to the chosen
 * page; when that scroll finishes, settledIndex_ is updated and the callback runs. Jumps and
 * scrolls lay the list out first, since page positions depend on the container's bounds.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace ui {
namespace {

// Share of a page a drag must cover to turn it.
constexpr float kTurnThreshold = 0.25f;

}  // namespace

PageView* PageView::create() {
  auto* view = new PageView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool PageView::init() {
  if (!ListView::init()) return false;
  setDirection(Direction::HORIZONTAL);
  setBounceEnabled(true);
  return true;
}

void PageView::addPage(Widget* page) { insertPage(page, static_cast<int>(items_.size())); }

void PageView::insertPage(Widget* page, int index) {
  if (!page) return;
  // Lets the page keep the size set on the next line rather than one taken from its content.
  page->ignoreContentAdaptWithSize(false);
  page->setContentSize(getContentSize());
  insertCustomItem(page, index);
}

void PageView::removePage(Widget* page) { removeChild(page, true); }

void PageView::removePageAtIndex(ssize_t index) { removeItem(index); }

void PageView::doLayout() {
  if (!layoutDirty_) return;
  // The view may have been resized since a page was inserted, so pages are sized again before the
  // base stacks them.
  for (const auto& page : items_) page->setContentSize(getContentSize());
  ListView::doLayout();
}

float PageView::pageLength() const {
  return getDirection() == Direction::VERTICAL ? getContentSize().height : getContentSize().width;
}

// Distance travelled from the first page, in points.
float PageView::along(const Vec2& position) const {
  // The first vertical page shows at the container's lowest y, and y rises from there;
  // horizontally x starts at 0 and falls.
  if (getDirection() == Direction::VERTICAL) return position.y - minContainerPosition().y;
  return -position.x;
}

// The inverse of along(): with pages 300 wide, page 2 sits at x = -600, which along() turns back
// into 600.
Vec2 PageView::pagePosition(ssize_t index) const {
  const float length = pageLength();
  if (getDirection() == Direction::VERTICAL) return Vec2(0.0f, minContainerPosition().y + index * length);
  return Vec2(-index * length, 0.0f);
}

ssize_t PageView::getCurrentPageIndex() const {
  const float length = pageLength();
  if (items_.empty() || length <= 0.0f) return -1;
  // Rounds to the nearest page: 430 / 300 gives 1 and 460 / 300 gives 2. The clamp covers
  // positions pulled past either end.
  const long index = std::lround(along(getInnerContainerPosition()) / length);
  return std::min<ssize_t>(static_cast<ssize_t>(items_.size()) - 1, std::max<ssize_t>(0, index));
}

void PageView::setCurrentPageIndex(ssize_t index) {
  doLayout();
  if (items_.empty()) return;
  index = std::min<ssize_t>(static_cast<ssize_t>(items_.size()) - 1, std::max<ssize_t>(0, index));
  stopAutoScroll();
  setInnerContainerPosition(pagePosition(index));
  // The next drag is measured from this page.
  settledIndex_ = index;
}

void PageView::scrollToPage(ssize_t index, float timeInSec) {
  doLayout();
  if (items_.empty()) return;
  index = std::min<ssize_t>(static_cast<ssize_t>(items_.size()) - 1, std::max<ssize_t>(0, index));
  startAutoScrollTo(pagePosition(index), timeInSec, true);
}

void PageView::handleReleaseLogic() {
  if (!endDrag() || items_.empty()) return;
  // Measured from the settled page, not from where the finger went down. With 300-wide pages the
  // limit is 75: from page 1, releasing at x = -380 has moved 80 and turns to page 2, while -370
  // goes back.
  const float moved = along(getInnerContainerPosition()) - along(pagePosition(settledIndex_));
  ssize_t target = settledIndex_;
  if (moved > pageLength() * kTurnThreshold) target = settledIndex_ + 1;
  if (moved < -pageLength() * kTurnThreshold) target = settledIndex_ - 1;
  // The target may be one past either end; scrollToPage() clamps it.
  scrollToPage(target);
}

void PageView::onAutoScrollFinished() {
  settledIndex_ = getCurrentPageIndex();
  if (!pageCallback_) return;
  // The copy stays valid if the callback sets a new listener while it runs.
  auto callback = pageCallback_;
  callback(this, EventType::TURNING);
}

}  // namespace ui
}  // namespace engine
