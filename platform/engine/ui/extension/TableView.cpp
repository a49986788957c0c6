/*
 * Turns the data source's cell sizes into running start positions and keeps cells only for the
 * indexes those positions put inside the view. A move of the container reaches onScrolled, which
 * has showVisibleCells recycle what left the range and then fetch what entered it. cellsUsed_ and
 * indices_ describe the same shown cells and must change together, while cellsFreed_ holds the
 * spares. Positions are measured before the content size, which is their last entry. A changed
 * count or direction needs reloadData, since scrolling never measures again.
 */
#include "engine/ui/extension/TableView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Touch.h"

namespace engine {
namespace extension {
namespace {

// The far edge of the view is taken this far inside, so a cell that only
// touches the edge is not made.
constexpr float kEdgeInset = 0.01f;

}  // namespace

TableViewCell* TableViewCell::create() {
  auto* cell = new TableViewCell();
  cell->autorelease();
  return cell;
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size, Node* container) {
  auto* table = new TableView();
  if (!table->initWithViewSize(size, container)) {
    delete table;
    return nullptr;
  }
  table->autorelease();
  table->setDirection(Direction::VERTICAL);
  // Direction and source must be set before measuring. The data source is called from here on,
  // before the caller has the table or can set a delegate.
  table->dataSource_ = dataSource;
  table->updateCellPositions();
  table->updateContentSize();
  return table;
}

// Hides the base setter instead of overriding it, so a delegate set through a ScrollView pointer
// leaves tableDelegate_ as it was.
void TableView::setDelegate(TableViewDelegate* delegate) {
  tableDelegate_ = delegate;
  ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
  if (order == fillOrder_) return;
  fillOrder_ = order;
  // The positions do not depend on the fill order, only the places derived from them do, so shown
  // cells must be placed again.
  if (!cellsUsed_.empty()) reloadData();
}

ssize_t TableView::cellCount() const { return dataSource_ ? dataSource_->numberOfCellsInTableView(const_cast<TableView*>(this)) : 0; }

void TableView::updateCellPositions() {
  const ssize_t n = cellCount();
  // One entry more than there are cells, so back() is valid even for an empty table. Heights 40
  // and 60 give 0, 40, 100.
  positions_.assign(static_cast<std::size_t>(std::max<ssize_t>(n, 0)) + 1, 0.0f);
  float cursor = 0.0f;
  for (ssize_t i = 0; i < n; ++i) {
    positions_[static_cast<std::size_t>(i)] = cursor;
    const Size size = dataSource_->tableCellSizeForIndex(this, i);
    cursor += isVertical() ? size.height : size.width;
  }
  positions_.back() = cursor;
}

void TableView::updateContentSize() {
  const float total = positions_.empty() ? 0.0f : positions_.back();
  const Size& view = getViewSize();
  setContentSize(isVertical() ? Size(view.width, total) : Size(total, view.height));
  if (!loadedOnce_) {
    loadedOnce_ = true;
    const bool top = isVertical() && fillOrder_ == VerticalFillOrder::TOP_DOWN;
    // With y up, the top shows at the lowest offset: a view of 300 over content of 1000 starts at
    // y = -700.
    moveContainerTo(top ? Vec2(0.0f, minContainerOffset().y) : Vec2());
  } else {
    moveContainerTo(clampOffset(getContentOffset()));
  }
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const {
  if (idx < 0 || static_cast<std::size_t>(idx) + 1 >= positions_.size()) return Vec2();
  const float start = positions_[static_cast<std::size_t>(idx)];
  if (!isVertical()) return Vec2(start, 0.0f);
  if (fillOrder_ == VerticalFillOrder::BOTTOM_UP) return Vec2(0.0f, start);
  const float end = positions_[static_cast<std::size_t>(idx) + 1];
  // Top-down places count from the content's top: with heights 40 and 60, cell 0 lies at y = 60
  // and cell 1 at y = 0. A new total height therefore moves every cell.
  return Vec2(0.0f, getContentSize().height - end);
}

ssize_t TableView::indexFromOffset(const Vec2& offset) const {
  const ssize_t n = static_cast<ssize_t>(positions_.size()) - 1;
  if (n <= 0) return kInvalidCellIndex;
  float value = isVertical() ? offset.y : offset.x;
  if (isVertical() && fillOrder_ == VerticalFillOrder::TOP_DOWN) value = getContentSize().height - value;
  if (value < 0.0f) return 0;
  if (value >= positions_.back()) return kInvalidCellIndex;
  // Finds the first start beyond the value and steps back one, so a shared edge belongs to the
  // later cell: with 0, 40, 100, the value 40 gives index 1.
  auto it = std::upper_bound(positions_.begin(), positions_.end(), value);
  return static_cast<ssize_t>(it - positions_.begin()) - 1;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
  if (!indices_.count(idx)) return nullptr;
  for (const auto& cell : cellsUsed_) {
    if (cell->getIdx() == idx) return cell.get();
  }
  return nullptr;
}

TableViewCell* TableView::dequeueCell() {
  if (cellsFreed_.empty()) return nullptr;
  TableViewCell* cell = cellsFreed_.front().get();
  cell->retain();
  cell->autorelease();  // alive until the caller hands it back this tick
  cellsFreed_.erase(cellsFreed_.begin());
  return cell;
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
  RefPtr<TableViewCell> keep(cell);
  if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
  // Queued before it leaves cellsUsed_, and its index is erased before reset() overwrites it. The
  // delegate above still sees the cell with its index.
  cellsFreed_.emplace_back(cell);
  cellsUsed_.erase(std::remove(cellsUsed_.begin(), cellsUsed_.end(), cell), cellsUsed_.end());
  indices_.erase(cell->getIdx());
  cell->reset();
  if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::placeCell(ssize_t idx, TableViewCell* cell) {
  cell->setAnchorPoint(Vec2());
  cell->setPosition(offsetFromIndex(idx));
  cell->setIdx(idx);
  if (cell->getParent() != getContainer()) {
    if (cell->getParent()) cell->removeFromParentAndCleanup(false);
    getContainer()->addChild(cell);
  }
  // Covers a data source that returns a cell still waiting in the queue, which could otherwise be
  // handed out again while shown.
  cellsFreed_.erase(std::remove(cellsFreed_.begin(), cellsFreed_.end(), cell), cellsFreed_.end());
  cellsUsed_.emplace_back(cell);
  indices_.insert(idx);
}

void TableView::updateCellAtIndex(ssize_t idx) {
  if (idx < 0 || idx >= cellCount() || !dataSource_) return;
  // Recycled first, so the data source can dequeue this very cell and refill it.
  if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
  TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
  if (!cell) {
    ENGINE_LOG_ERROR("TableView: the data source gave no cell for index %ld", static_cast<long>(idx));
    // The index stays out of indices_, so the next pass over the visible range asks for it again.
    return;
  }
  placeCell(idx, cell);
}

void TableView::reloadData() {
  RefPtr<TableView> keep(this);
  // Holds back the showVisibleCells call in onScrolled while the content size and offset change;
  // one call at the end fills the view.
  reloading_ = true;
  // A copy, because moveCellOutOfSight erases from cellsUsed_.
  auto used = cellsUsed_;
  for (const auto& cell : used) moveCellOutOfSight(cell.get());
  indices_.clear();
  updateCellPositions();
  updateContentSize();
  reloading_ = false;
  showVisibleCells();
}

void TableView::insertCellAtIndex(ssize_t idx) {
  // Checked against the new count, so the data source must already include the cell.
  if (idx < 0 || idx >= cellCount()) return;
  reloadData();
}

void TableView::removeCellAtIndex(ssize_t idx) {
  // No upper check: after removing the last of five cells, index 4 equals the new count.
  if (idx < 0) return;
  reloadData();
}

void TableView::onScrolled() {
  // The base reports only to a delegate other than the table's own, so one set for both hears each
  // scroll once.
  if (ScrollView::getDelegate() && ScrollView::getDelegate() != tableDelegate_) ScrollView::onScrolled();
  if (tableDelegate_) tableDelegate_->scrollViewDidScroll(this);
  if (!reloading_) showVisibleCells();
}

// Recycles the cells out of sight and asks for the ones that came into it.
void TableView::showVisibleCells() {
  const ssize_t n = cellCount();
  // If the count no longer matches the measured positions, nothing is shown or recycled until
  // reloadData.
  if (n <= 0 || static_cast<ssize_t>(positions_.size()) != n + 1) return;
  const Size& view = getViewSize();
  const Vec2 origin = getContentOffset() * -1.0f;  // the view's corner in the container
  const bool topDown = isVertical() && fillOrder_ == VerticalFillOrder::TOP_DOWN;
  Vec2 nearEdge = origin, farEdge = origin;
  if (!isVertical()) {
    farEdge.x += view.width - kEdgeInset;
  } else if (topDown) {
    // Top-down indexes grow downwards, so the near edge is the view's top. With cells of 100,
    // content of 2000 and offset -1700, the edges fall at 0 and 299.99 from the top, giving cells
    // 0 to 2; without the inset, cell 3 would be made too.
    nearEdge.y += view.height;
    farEdge.y += kEdgeInset;
  } else {
    farEdge.y += view.height - kEdgeInset;
  }
  ssize_t start = indexFromOffset(nearEdge);
  ssize_t end = indexFromOffset(farEdge);
  if (start == kInvalidCellIndex) start = n - 1;
  // The content can end before the view does, so a far edge past it means the last cell.
  if (end == kInvalidCellIndex) end = n - 1;

  auto used = cellsUsed_;
  // Recycling comes before fetching, so cells that just left can serve the new indexes.
  for (const auto& cell : used) {
    if (cell->getIdx() < start || cell->getIdx() > end) moveCellOutOfSight(cell.get());
  }
  for (ssize_t i = start; i <= end; ++i) {
    if (!indices_.count(i)) updateCellAtIndex(i);
  }
}

TableViewCell* TableView::cellUnderTouch(Touch* touch) const {
  const Vec2 point = getContainer()->convertToNodeSpace(touch->getLocation());
  // A point past the last cell gives the invalid index, which is never in indices_, so the result
  // is null.
  return cellAtIndex(indexFromOffset(point));
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
  if (!ScrollView::onTouchBegan(touch, event)) return false;
  touchedCell_ = cellUnderTouch(touch);
  if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_.get());
  return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
  ScrollView::onTouchMoved(touch, event);
  if (touchedCell_ && isTouchMoved()) {
    if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, touchedCell_.get());
    // Once the touch is a drag the cell is forgotten, so its end cannot count as a tap.
    touchedCell_ = nullptr;
  }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
  // The delegate's callbacks may drop the table or recycle the cell, so both are held and
  // touchedCell_ is cleared before they run.
  RefPtr<TableView> keep(this);
  RefPtr<TableViewCell> cell = touchedCell_;
  touchedCell_ = nullptr;
  if (cell && tableDelegate_ && viewRectInWorld().containsPoint(touch->getLocation())) {
    tableDelegate_->tableCellUnhighlight(this, cell.get());
    tableDelegate_->tableCellTouched(this, cell.get());
  }
  ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
  if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, touchedCell_.get());
  touchedCell_ = nullptr;
  ScrollView::onTouchCancelled(touch, event);
}

}  // namespace extension
}  // namespace engine
