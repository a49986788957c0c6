/*
 * Checks where list views, stacking layouts and page views put their children, and how they scroll
 * and report touches. Positions count from the bottom left, so a vertical list's first item has
 * the highest y, and its container sits at view height minus container height when the top shows.
 * Adding or removing items leaves the layout to be done later, so the tests call forceDoLayout, or
 * a jump that does it, before reading positions. The page view tests drag with a simulated finger
 * and then advance time to let the page settle.
 */
#include "engine/ui/ListView.h"

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/PageView.h"

namespace engine {
namespace ui {
namespace {

using testing_support::UiTest;

// Makes a plain item of a fixed size, used both as a list item and as a child of a stacking
// layout.
Layout* block(float width, float height) {
  Layout* item = Layout::create();
  item->setContentSize(Size(width, height));
  return item;
}

class ListViewTest : public UiTest {
 protected:
  // A 200 x 100 vertical list at the origin.
  void SetUp() override {
    UiTest::SetUp();
    list_ = ListView::create();
    list_->setContentSize(Size(200, 100));
    scene()->addChild(list_);
  }
  ListView* list_ = nullptr;
};

TEST_F(ListViewTest, StacksItemsFromTheTopWithMarginAndGravity) {
  for (int i = 0; i < 3; ++i) list_->pushBackCustomItem(block(100, 40));
  list_->setItemsMargin(10);
  list_->forceDoLayout();
  // Three items of 40 and two gaps of 10 make 140. The first item's bottom edge is at 140 - 40 =
  // 100 and each next one is 50 lower. The x of 50 centres a width of 100 in 200.
  EXPECT_EQ(list_->getInnerContainerSize(), Size(200, 140));
  EXPECT_EQ(list_->getItem(0)->getPosition(), Vec2(50, 100));
  EXPECT_EQ(list_->getItem(1)->getPosition(), Vec2(50, 50));
  EXPECT_EQ(list_->getItem(2)->getPosition(), Vec2(50, 0));
  list_->setGravity(ListView::Gravity::RIGHT);
  list_->forceDoLayout();
  // Right gravity moves the item's left edge to 200 - 100 = 100.
  EXPECT_EQ(list_->getItem(0)->getPositionX(), 100);
  EXPECT_FLOAT_EQ(list_->getInnerContainerPosition().y, -40);  // showing the top
}

TEST_F(ListViewTest, ChangesAreLaidOutBeforeTheNextJump) {
  list_->pushBackCustomItem(block(200, 60));
  list_->pushBackCustomItem(block(200, 60));
  list_->jumpToBottom();  // lays out first: the container is 120 high
  EXPECT_FLOAT_EQ(list_->getInnerContainerPosition().y, 0);
  Widget* first = block(200, 30);
  list_->insertCustomItem(first, 0);
  EXPECT_EQ(list_->getIndex(first), 0);
  // This drops the second 60-high block, leaving the new 30-high one above the first 60-high one.
  list_->removeLastItem();
  list_->forceDoLayout();
  EXPECT_EQ(list_->getItems().size(), 2u);
  EXPECT_EQ(list_->getInnerContainerSize(), Size(200, 100));  // 90 of items, grown to the view
  // Stacking starts at the top of the grown container: 100 - 30 - 60 = 10, so the spare 10 points
  // are left at the bottom.
  EXPECT_EQ(list_->getItem(1)->getPosition(), Vec2(0, 10));
  list_->removeAllItems();
  EXPECT_TRUE(list_->getItems().empty());
  // The items must leave the list's children as well as its item array, and both are empty without
  // another layout.
  EXPECT_EQ(list_->getChildrenCount(), 0u);
}

TEST_F(ListViewTest, JumpToItemPutsItAtTheRatioOfTheView) {
  for (int i = 0; i < 10; ++i) list_->pushBackCustomItem(block(200, 50));
  // The first ratio picks a point in the view and the second a point in the item; here the two
  // centres are brought together.
  list_->jumpToItem(4, Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
  // Item 4's centre is 225 below the top of a 500-high container, at y 275.
  EXPECT_FLOAT_EQ(list_->getInnerContainerPosition().y, 50 - 275);
  // Item 9 has its top at y 50, so lining it up with the view's top at 100 would need a container
  // y of 50, which is past the limit of 0.
  list_->jumpToItem(9, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f));
  EXPECT_FLOAT_EQ(list_->getInnerContainerPosition().y, 0);  // clamped at the bottom
}

TEST_F(ListViewTest, TouchOnAnItemSelectsIt) {
  std::vector<ListView::EventType> events;
  list_->addEventListener([&](Ref*, ListView::EventType e) { events.push_back(e); });
  for (int i = 0; i < 2; ++i) {
    Layout* item = block(200, 50);
    item->setTouchEnabled(true);
    list_->pushBackCustomItem(item);
  }
  list_->forceDoLayout();
  // Two items of 50 fill the view exactly, so item 1 covers y 0 to 50. One tap gives both a start
  // and an end event.
  finger_.tap(Vec2(100, 25));  // the second item, at the bottom
  EXPECT_EQ(list_->getCurSelectedIndex(), 1);
  EXPECT_EQ(events, (std::vector<ListView::EventType>{ListView::EventType::ON_SELECTED_ITEM_START,
                                                      ListView::EventType::ON_SELECTED_ITEM_END}));
}

TEST_F(ListViewTest, LayoutStacksChildrenOnceBeforeDrawing) {
  Layout* column = Layout::create();
  column->setContentSize(Size(100, 100));
  column->setLayoutType(Layout::Type::VERTICAL);
  Layout* a = block(100, 30);
  Layout* b = block(100, 20);
  column->addChild(a);
  column->addChild(b);
  column->forceDoLayout();
  // The first child hangs from the top, 100 - 30 = 70, and the next goes right under it, 70 - 20 =
  // 50.
  EXPECT_EQ(a->getPosition(), Vec2(0, 70));
  EXPECT_EQ(b->getPosition(), Vec2(0, 50));
  column->setLayoutType(Layout::Type::HORIZONTAL);
  column->forceDoLayout();
  // Side by side, the second child starts at the first one's width of 100, while its y is still
  // the 50 from the vertical pass.
  EXPECT_EQ(b->getPosition(), Vec2(100, 50));
}

class PageViewTest : public UiTest {
 protected:
  // Three 200 x 100 pages side by side.
  void SetUp() override {
    UiTest::SetUp();
    pages_ = PageView::create();
    pages_->setContentSize(Size(200, 100));
    // The pages are made without a size, since the page view gives them its own.
    for (int i = 0; i < 3; ++i) pages_->addPage(Layout::create());
    pages_->addEventListener([this](Ref*, PageView::EventType) { ++turns_; });
    scene()->addChild(pages_);
    pages_->forceDoLayout();
  }
  PageView* pages_ = nullptr;
  int turns_ = 0;
};

TEST_F(PageViewTest, PagesTakeTheViewSizeAndJumpByIndex) {
  EXPECT_EQ(pages_->getPageCount(), 3u);
  EXPECT_EQ(pages_->getItem(2)->getContentSize(), Size(200, 100));
  // Page n starts at n times the view width, so page 2 is at 400 and showing it puts the container
  // at -400.
  EXPECT_EQ(pages_->getItem(2)->getPosition(), Vec2(400, 0));
  EXPECT_EQ(pages_->getCurrentPageIndex(), 0);
  pages_->setCurrentPageIndex(2);
  EXPECT_FLOAT_EQ(pages_->getInnerContainerPosition().x, -400);
  EXPECT_EQ(pages_->getCurrentPageIndex(), 2);
  // There is no page 9, and the view stays on the last page, 2.
  pages_->setCurrentPageIndex(9);
  EXPECT_EQ(pages_->getCurrentPageIndex(), 2);
}

TEST_F(PageViewTest, ALongDragTurnsOnePageAndAShortOneSnapsBack) {
  finger_.down(Vec2(150, 50));
  // A quarter of the 200-wide page is 50. This drag passes it and turns the page, while the drag
  // of 20 further down falls short.
  finger_.moveSteps(Vec2(90, 50), 4);  // 60 points: more than a quarter page
  finger_.up();
  // Half a second is enough for the page to glide into place; the position is exact only after
  // that.
  driver_.advance(0.5);
  EXPECT_EQ(pages_->getCurrentPageIndex(), 1);
  EXPECT_FLOAT_EQ(pages_->getInnerContainerPosition().x, -200);
  EXPECT_EQ(turns_, 1);

  finger_.down(Vec2(150, 50));
  finger_.moveSteps(Vec2(130, 50), 4);  // 20 points: back to page 1
  finger_.up();
  driver_.advance(0.5);
  EXPECT_EQ(pages_->getCurrentPageIndex(), 1);
  EXPECT_FLOAT_EQ(pages_->getInnerContainerPosition().x, -200);

  pages_->scrollToPage(0);
  driver_.advance(0.5);
  EXPECT_EQ(pages_->getCurrentPageIndex(), 0);
  // One event came from the first turn. The snap back and the scroll to page 0 add two more, so an
  // event does not always mean that the page changed.
  EXPECT_EQ(turns_, 3);
}

}  // namespace
}  // namespace ui
}  // namespace engine
