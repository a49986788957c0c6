#pragma once

// extension::TableView: a scroll view that shows a list of cells, asking its
// data source for them and keeping only the visible ones in the container.
//
// Cells: when a cell scrolls out of sight it is taken out of the container
// and queued for reuse (the delegate hears tableCellWillRecycle first);
// tableCellAtIndex should call dequeueCell() and refill what it gets, making
// a new cell only when the queue is empty. reloadData() recycles every cell,
// asks for the count and sizes again and shows the cells now visible (the
// offset is kept, within the new bounds; the first load shows the start:
// the top for TOP_DOWN).
//
// Layout: vertical tables stack cells top-down (index 0 at the top, the
// default) or bottom-up; horizontal tables run left to right. Cell sizes come
// from tableCellSizeForIndex (by default cellSizeForTable).
//
// Touches: a touch that ends without dragging on a cell calls
// tableCellTouched; tableCellHighlight/Unhighlight bracket it.
// The data source and delegate are borrowed and must outlive the table (or
// be replaced). Main thread only.

#include <set>
#include <vector>

#include "engine/ui/extension/ScrollView.h"
#include "engine/ui/extension/TableViewCell.h"

namespace engine {
namespace extension {

class TableView;

class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
  virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
  virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
  virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
  virtual Size cellSizeForTable(TableView* table) { return Size(); }
  // A filled cell for the index; the table adds it to its container.
  virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
  virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableView : public ScrollView {
 public:
  enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

  // Lays out the data source's cells at once (reloadData shows changes).
  static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container = nullptr);
  std::string getDescription() const override { return "TableView"; }

  void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
  TableViewDataSource* getDataSource() const { return dataSource_; }
  // Also the scroll view's delegate.
  void setDelegate(TableViewDelegate* delegate);
  TableViewDelegate* getDelegate() const { return tableDelegate_; }
  void setVerticalFillOrder(VerticalFillOrder order);
  VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

  void reloadData();
  // Asks the data source for that cell again (when it is shown).
  void updateCellAtIndex(ssize_t idx);
  // The count changed around `idx`: everything is laid out again.
  void insertCellAtIndex(ssize_t idx);
  void removeCellAtIndex(ssize_t idx);
  // A recycled cell, or null when none is waiting. The caller owns what it
  // returns until it hands it back from tableCellAtIndex.
  TableViewCell* dequeueCell();
  // The shown cell with that index, or null.
  TableViewCell* cellAtIndex(ssize_t idx) const;

  // Cells now in the container, and cells waiting for reuse.
  std::size_t usedCellCountForTesting() const { return cellsUsed_.size(); }
  std::size_t freedCellCountForTesting() const { return cellsFreed_.size(); }
  // Where a cell's bottom-left corner goes in the container.
  Vec2 offsetFromIndex(ssize_t idx) const;
  // The index of the cell at a container point; -1 when none.
  ssize_t indexFromOffset(const Vec2& offset) const;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 protected:
  TableView() = default;
  void onScrolled() override;

 private:
  void updateCellPositions();
  void updateContentSize();
  void showVisibleCells();
  void moveCellOutOfSight(TableViewCell* cell);
  void placeCell(ssize_t idx, TableViewCell* cell);
  bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }
  ssize_t cellCount() const;
  TableViewCell* cellUnderTouch(Touch* touch) const;

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* tableDelegate_ = nullptr;
  VerticalFillOrder fillOrder_ = VerticalFillOrder::TOP_DOWN;
  std::vector<float> positions_;  // cell starts along the direction, plus the end
  std::vector<RefPtr<TableViewCell>> cellsUsed_;
  std::vector<RefPtr<TableViewCell>> cellsFreed_;
  std::set<ssize_t> indices_;
  RefPtr<TableViewCell> touchedCell_;
  bool loadedOnce_ = false;
  bool reloading_ = false;
};

}  // namespace extension
}  // namespace engine
