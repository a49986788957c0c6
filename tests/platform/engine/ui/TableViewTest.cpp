/*
 * Checks which cells a table keeps alive as it scrolls, where it puts them and how it reuses them.
 * One object serves as data source and delegate: it supplies cells, taking a used one from the
 * table before making a new one, and counts what the table asks for. The tests change its row
 * count or the table's offset and then compare those counts with the cells still shown. In the
 * fixture, 10 rows of 40 make a container 400 high in a view of 100, so the offset runs from -300
 * at the top to 0 at the bottom.
 */
#include "engine/ui/extension/TableView.h"

#include <vector>

#include "UiTestSupport.h"

namespace engine {
namespace extension {
namespace {

using testing_support::UiTest;

// Rows 40 high; counts the cells it had to make and the indexes asked for.
class Rows : public TableViewDataSource, public TableViewDelegate {
 public:
  Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(200, 40); }
  TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
    asked.push_back(idx);
    // The queue gives null when it has no spare cell. Only then is one made, so `made` stays level
    // while reuse works.
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
      cell = TableViewCell::create();
      ++made;
    }
    cell->setContentSize(Size(200, 40));
    return cell;
  }
  ssize_t numberOfCellsInTableView(TableView*) override { return count; }
  void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
  void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
  void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }

  // Tests change this directly; the table takes up the new number at the next reloadData.
  ssize_t count = 10;
  int made = 0, scrolls = 0, recycled = 0;
  std::vector<ssize_t> asked, touched;
};

class TableViewTest : public UiTest {
 protected:
  // A 200 x 100 table at (100, 100): three rows show at a time.
  void SetUp() override {
    UiTest::SetUp();
    table_ = TableView::create(&rows_, Size(200, 100));
    table_->setDelegate(&rows_);
    table_->setPosition(Vec2(100, 100));
    scene()->addChild(table_);
    table_->reloadData();
  }
  // Lists the rows that have a live cell now, since cellAtIndex gives null for the rest.
  std::vector<ssize_t> shown() const {
    std::vector<ssize_t> out;
    for (ssize_t i = 0; i < rows_.count; ++i) {
      if (table_->cellAtIndex(i)) out.push_back(i);
    }
    return out;
  }
  Rows rows_;
  TableView* table_ = nullptr;
};

TEST_F(TableViewTest, ShowsTheTopRowsFirstInTopDownOrder) {
  EXPECT_EQ(shown(), (std::vector<ssize_t>{0, 1, 2}));
  EXPECT_EQ(table_->getContentSize(), Size(200, 400));
  EXPECT_EQ(table_->getContentOffset(), Vec2(0, -300));
  // Row 0 is at the top of the container, 400 - 40 = 360. Row 2 at 280 is cut by the view's bottom
  // edge at 300 but still needs a cell.
  EXPECT_EQ(table_->cellAtIndex(0)->getPosition(), Vec2(0, 360));
  EXPECT_EQ(table_->cellAtIndex(2)->getPosition(), Vec2(0, 280));
}

TEST_F(TableViewTest, CellsLeavingTheViewAreReusedForCellsComingIn) {
  const int madeAtStart = rows_.made;
  const int recycledAtStart = rows_.recycled;
  EXPECT_EQ(madeAtStart, 3);
  // The view now shows container y 100 to 200, which is 200 to 300 from the top; row 7 starts at
  // 280 and shows in part.
  table_->setContentOffset(Vec2(0, -100));  // rows 5..7 from the top
  EXPECT_EQ(shown(), (std::vector<ssize_t>{5, 6, 7}));
  EXPECT_EQ(rows_.made, madeAtStart);  // all three came from the reuse queue
  EXPECT_EQ(table_->usedCellCountForTesting(), 3u);
  EXPECT_EQ(table_->freedCellCountForTesting(), 0u);

  // The view shows 180 to 280 from the top. Row 7 begins exactly at 280, so it is let go and its
  // cell serves row 4.
  table_->setContentOffset(Vec2(0, -120));  // rows 4..6
  EXPECT_EQ(shown(), (std::vector<ssize_t>{4, 5, 6}));
  EXPECT_EQ(rows_.made, madeAtStart);
  // Rows 0, 1 and 2 left in the first scroll and row 7 in the second.
  EXPECT_EQ(rows_.recycled - recycledAtStart, 4);
  // Every scroll reached the delegate.
  EXPECT_GE(rows_.scrolls, 2);
  // Cells are never left in the container beyond the shown ones.
  EXPECT_EQ(table_->getContainer()->getChildrenCount(), 3u);
}

TEST_F(TableViewTest, ReloadWithFewerRowsKeepsThemAtTheTop) {
  rows_.count = 2;
  table_->reloadData();
  EXPECT_EQ(shown(), (std::vector<ssize_t>{0, 1}));
  EXPECT_EQ(table_->getContentSize(), Size(200, 80));
  // The short container hangs from the view's top edge.
  EXPECT_EQ(table_->getContentOffset(), Vec2(0, 20));
  EXPECT_EQ(table_->getContainer()->getChildrenCount(), 2u);
  rows_.count = 0;
  table_->reloadData();
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(table_->getContainer()->getChildrenCount(), 0u);
}

TEST_F(TableViewTest, UpdateCellAtIndexAsksOnlyForThatCell) {
  // Loading the table in SetUp already asked for cells, so the list is emptied first.
  rows_.asked.clear();
  table_->updateCellAtIndex(1);
  table_->updateCellAtIndex(99);  // out of range: ignored
  EXPECT_EQ(rows_.asked, (std::vector<ssize_t>{1}));
  EXPECT_EQ(shown(), (std::vector<ssize_t>{0, 1, 2}));
  // The refreshed row gets a recycled cell, so the count stays at the three made at the start.
  EXPECT_EQ(rows_.made, 3);
}

TEST_F(TableViewTest, BottomUpOrderPutsRowZeroAtTheBottom) {
  table_->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
  EXPECT_EQ(table_->offsetFromIndex(0), Vec2(0, 0));
  // Counting from the bottom, row 3 starts above three rows of 40. Offset 0 then shows rows 0 to
  // 2.
  EXPECT_EQ(table_->offsetFromIndex(3), Vec2(0, 120));
  table_->setContentOffset(Vec2(0, 0));
  EXPECT_EQ(shown(), (std::vector<ssize_t>{0, 1, 2}));
}

TEST_F(TableViewTest, TapTouchesTheRowUnderTheFingerAndADragDoesNot) {
  // Row 1 of the top-down table lies 40..80 below the view's top (y 200).
  finger_.tap(Vec2(150, 140));
  EXPECT_EQ(rows_.touched, (std::vector<ssize_t>{1}));

  finger_.down(Vec2(150, 120));
  finger_.moveSteps(Vec2(150, 170), 5);
  finger_.up();
  EXPECT_EQ(rows_.touched, (std::vector<ssize_t>{1}));
  // The drag of 50 takes the offset from -300 to -250 and adds no touched row.
  EXPECT_EQ(table_->getContentOffset(), Vec2(0, -250));
  finger_.tap(Vec2(150, 500));  // outside the view: not claimed
  EXPECT_EQ(rows_.touched.size(), 1u);
}

TEST_F(TableViewTest, DragPastTheEndSlidesBack) {
  finger_.down(Vec2(150, 150));
  finger_.moveSteps(Vec2(150, 100), 5);  // pulls the top row down past the top
  finger_.up();
  // Already at the top, the table can still be pulled beyond -300 while held; how far is not fixed
  // by the test.
  EXPECT_LT(table_->getContentOffset().y, -300);
  driver_.advance(0.5);
  EXPECT_EQ(table_->getContentOffset(), Vec2(0, -300));
  EXPECT_EQ(shown(), (std::vector<ssize_t>{0, 1, 2}));
}

// This test does not use the fixture, so it sets up its own driver and running scene before making
// the table.
TEST(TableViewHorizontalTest, CellsRunLeftToRightAndAreReused) {
  TestDriver driver;
  RefPtr<Scene> scene(Scene::create());
  Director::getInstance()->runWithScene(scene.get());
  driver.tick();
  // Changes just the size reported to the table; making and counting cells stays as in Rows.
  struct Columns : Rows {
    Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(50, 100); }
  } columns;
  TableView* table = TableView::create(&columns, Size(120, 100));
  // The direction is set before reloadData so that the cells are laid out in columns: 10 of 50
  // make the width of 500.
  table->setDirection(ScrollView::Direction::HORIZONTAL);
  table->reloadData();
  scene->addChild(table);
  EXPECT_EQ(table->getContentSize(), Size(500, 100));
  EXPECT_EQ(table->offsetFromIndex(3), Vec2(150, 0));
  table->setContentOffset(Vec2(0, 0));
  EXPECT_NE(table->cellAtIndex(0), nullptr);
  EXPECT_NE(table->cellAtIndex(2), nullptr);  // 100..150 shows in part
  // Cell 3 starts at 150, beyond the view's width of 120.
  EXPECT_EQ(table->cellAtIndex(3), nullptr);
  const int made = columns.made;
  // The view now shows x 300 to 420, which is cells 6 to 8, with the last one in part. Three cells
  // leave and three come in, so none has to be made.
  table->setContentOffset(Vec2(-300, 0));
  EXPECT_NE(table->cellAtIndex(6), nullptr);
  EXPECT_NE(table->cellAtIndex(8), nullptr);
  EXPECT_EQ(table->cellAtIndex(2), nullptr);
  EXPECT_EQ(columns.made, made);
}

}  // namespace
}  // namespace extension
}  // namespace engine
