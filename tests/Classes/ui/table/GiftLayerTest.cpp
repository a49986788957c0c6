// The gift store over the table: its category column, the grid of gifts, the
// purchase confirmation and closing, on the engine's virtual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/CPPGiftStoreItemSuccess.h"
#include "Classes/ui/table/GiftBuyLayer.h"
#include "Classes/ui/table/GiftCatagories.h"
#include "Classes/ui/table/GiftLayer.h"
#include "Classes/ui/table/GiftLayerTableView.h"
#include "Classes/ui/table/GiftStoreRules.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/ui/table/GiftSheet.h"
#include "tests/Classes/ui/table/TableWidgetsFixture.h"
#include "xmpp/records/VirtualGiftStore.h"

namespace table_screen {
namespace {

using namespace table_widgets;

TEST(GiftStoreRulesTest, RowsPricesAndTabs) {
  const struct { int gifts; int rows; int last; } grids[] = {{0, 0, 0}, {1, 1, 1}, {3, 1, 3}, {7, 3, 1}, {9, 3, 3}};
  for (const auto& c : grids) {
    EXPECT_EQ(giftRowCount(c.gifts), c.rows) << c.gifts;
    if (c.rows) {
      EXPECT_EQ(giftsInRow(c.rows - 1, c.gifts), c.last) << c.gifts;
    }
    EXPECT_EQ(giftsInRow(c.rows, c.gifts), 0) << c.gifts;
  }
  const struct { const char* text; long long value; } prices[] = {
      {"250", 250}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 7", 7}, {"-5", -5}};
  for (const auto& c : prices) EXPECT_EQ(giftCostValue(c.text), c.value) << c.text;
  // A slot stands in the middle of its cell, never below the cell's bottom.
  const struct { float cell; float slot; float bottom; } slots[] = {{192, 150, 21}, {288, 150, 69}, {150, 150, 0},
                                                                     {120, 150, 0}};
  for (const auto& c : slots) EXPECT_FLOAT_EQ(giftSlotBottom(c.cell, c.slot), c.bottom) << c.cell;
  // A category's picture higher than its tab is shrunk to the tab's height.
  const struct { float picture; float tab; float scale; } pictures[] = {{96, 76.8f, 0.8f}, {60, 76.8f, 1}, {96, 96, 1},
                                                                        {0, 76.8f, 1}, {96, 0, 1}};
  for (const auto& c : pictures) EXPECT_FLOAT_EQ(giftTabPictureScale(c.picture, c.tab), c.scale) << c.picture;
  // Three tabs: the first on top, a tab-high strip empty under the third.
  EXPECT_FLOAT_EQ(giftTabBottom(0, 3, 50), 150);
  EXPECT_FLOAT_EQ(giftTabBottom(2, 3, 50), 50);
  // Tabs that fill less of the column than its height are lifted to its top; more of them scroll.
  const struct { int n; float tab; float column; float lift; } lifts[] = {
      {2, 76.8f, 496, 265.6f}, {3, 50, 200, 0}, {3, 50, 200.5f, 0.5f}, {0, 50, 100, 50}, {9, 76.8f, 496, 0}};
  for (const auto& c : lifts) {
    EXPECT_NEAR(giftTabLift(c.n, c.tab, c.column), c.lift, 1e-3) << c.n << " tabs in " << c.column;
  }
}

TEST(GiftStoreRulesTest, TapOrDrag) {
  // Moves of one touch that began at (100, 100); then whether it is a tap.
  const struct { std::vector<std::pair<float, float>> moves; bool tap; } cases[] = {
      {{}, true},
      {{{101, 102}}, true},
      {{{101, 102}, {103, 101}}, true},          // one or two small moves
      {{{101, 102}, {102, 103}, {103, 104}}, true},  // many small moves stay a tap
      {{{100, 120}, {100, 160}, {100, 220}}, false},  // a long vertical drag
      {{{130, 100}}, false},
      {{{100, 95}}, false},
  };
  for (const auto& c : cases) {
    GiftTouchTracker tracker;
    tracker.begin(100, 100);
    for (const auto& [x, y] : c.moves) tracker.move(x, y);
    EXPECT_EQ(tracker.isTap(), c.tap) << c.moves.size();
  }
}

class GiftLayerTest : public TableWidgetsFixture {
 protected:
  void giveStore() {
    auto item = std::make_unique<CPPGiftStoreItemSuccess>();
    item->store = std::make_unique<VirtualGiftStore>();
    item->store->count = "4";
    item->store->url = "http://127.0.0.1:9/gifts.png";
    VirtualGiftCategory flowers{"Flowers", {}};
    for (int i = 0; i < 7; ++i) {
      flowers.giftitem.push_back({"Rose " + std::to_string(i), "25" + std::to_string(i), std::to_string(i)});
    }
    item->store->category = {flowers, {"Drinks", {{"Tea", "10", "7"}, {"Coffee", "12x", "8"}}}, {"Empty", {}}};
    app->OnGetGiftStoreItemsSuccess(item.release());
    loadGiftSheet(app.get(), folder_, 12);
  }
  GiftLayer* open() {
    show(snapshot());
    GiftLayer* store = GiftLayer::createGiftLayer();
    store->buyGiftCallBack([this](bool forAll, const VirtualGift& gift) {
      bought.push_back(std::string(forAll ? "all " : "one ") + gift.name);
    });
    layer()->addChild(store, GiftLayer::kTag, GiftLayer::kTag);
    advance(0.1);
    return store;
  }
  static engine::Node* tab(GiftLayer* store, int tag) {
    auto* column = dynamic_cast<engine::ui::ScrollView*>(store->getChildByTag(GiftLayer::kCategoryListTag));
    return column ? column->getInnerContainer()->getChildByTag(tag) : nullptr;
  }
  static GiftLayerTableView* grid(GiftLayer* store) {
    return dynamic_cast<GiftLayerTableView*>(store->getChildByTag(GiftLayer::kGridTag));
  }
  // The slot (1 to 3) of the grid's row, or null.
  static engine::Node* slot(GiftLayer* store, int row, int tag) {
    GiftLayerTableView* view = grid(store);
    if (!view) return nullptr;
    for (engine::Node* cell : view->getTableView()->getContainer()->getChildren()) {
      auto* tableCell = dynamic_cast<engine::extension::TableViewCell*>(cell);
      if (tableCell && tableCell->getIdx() == row) return tableCell->getChildByTag(tag);
    }
    return nullptr;
  }
  // The grid's shown cells by row.
  static std::vector<engine::extension::TableViewCell*> cells(GiftLayer* store) {
    std::vector<engine::extension::TableViewCell*> shown;
    for (engine::Node* node : grid(store)->getTableView()->getContainer()->getChildren()) {
      if (auto* cell = dynamic_cast<engine::extension::TableViewCell*>(node)) shown.push_back(cell);
    }
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->getIdx() < b->getIdx(); });
    return shown;
  }
  static engine::Rect inWorld(const engine::Node* node) {
    return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
  }
  static bool inside(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kSlack = 0.01f;
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
  }
  static engine::Node* picture(engine::Node* giftSlot) {
    for (engine::Node* part : giftSlot->getChildren()) {
      if (dynamic_cast<engine::Sprite*>(part)) return part;
    }
    return nullptr;
  }
  static engine::Node* buyButton(GiftLayer* store, int tag) {
    engine::Node* confirmation = store->getChildByTag(GiftLayer::kBuyLayerTag);
    engine::Node* dialog = confirmation ? confirmation->getChildByTag(GiftBuyLayer::kDialogTag) : nullptr;
    if (!dialog) return nullptr;
    for (engine::Node* part : dialog->getChildren()) {
      if (auto* menu = dynamic_cast<engine::Menu*>(part->getChildByTag(tag))) return menu->getChildren()[0];
    }
    return nullptr;
  }
  std::vector<std::string> bought;
};

TEST_F(GiftLayerTest, CategoriesStandTopDownAndTheGridHoldsThreePerRow) {
  giveStore();
  GiftLayer* store = open();
  ASSERT_NE(tab(store, 1), nullptr);
  const float tabHeight = tab(store, 1)->getContentSize().height;
  // Top down, the first tab's top at the column's top (under its header), however few tabs there are.
  EXPECT_FLOAT_EQ(tab(store, 1)->getPositionY() - tab(store, 3)->getPositionY(), 2 * tabHeight);
  auto* column = dynamic_cast<engine::ui::ScrollView*>(store->getChildByTag(GiftLayer::kCategoryListTag));
  ASSERT_NE(column, nullptr);
  EXPECT_FLOAT_EQ(tab(store, 1)->getPositionY() + tabHeight, column->getContentSize().height);
  EXPECT_EQ(store->getCurrentTab(), 1);
  ASSERT_NE(grid(store), nullptr);
  EXPECT_EQ(grid(store)->numberOfCellsInTableView(nullptr), 3);
  EXPECT_NE(slot(store, 2, 1), nullptr);
  EXPECT_EQ(slot(store, 2, 2), nullptr);
  screenshot("gift_store");

  GiftLayerTableView* first = grid(store);
  ASSERT_TRUE(driver->tap(tab(store, 1)));  // the current tab again keeps its grid
  EXPECT_EQ(grid(store), first);
  ASSERT_TRUE(driver->tap(tab(store, 2)));
  EXPECT_EQ(store->getCurrentTab(), 2);
  EXPECT_EQ(grid(store)->numberOfCellsInTableView(nullptr), 1);
  store->showScrollView(3);
  EXPECT_EQ(grid(store)->numberOfCellsInTableView(nullptr), 0);  // an empty category, an empty grid
}

TEST_F(GiftLayerTest, PurchaseAnswersTheCallbackAndClosesTheStoreAfterATenth) {
  giveStore();
  GiftLayer* store = open();
  engine::RefPtr<GiftLayer> hold(store);
  ASSERT_TRUE(driver->tap(slot(store, 0, 2)));
  ASSERT_NE(store->getChildByTag(GiftLayer::kBuyLayerTag), nullptr);
  ASSERT_NE(buyButton(store, GiftBuyLayer::kForAllTag), nullptr);
  EXPECT_FLOAT_EQ(buyButton(store, GiftBuyLayer::kForAllTag)->getContentSize().width,
                  buyButton(store, GiftBuyLayer::kPurchaseTag)->getContentSize().width);
  screenshot("gift_store_confirmation");
  ASSERT_TRUE(driver->tap(buyButton(store, GiftBuyLayer::kForAllTag)));
  EXPECT_EQ(bought, std::vector<std::string>{"all Rose 1"});
  EXPECT_EQ(store->getChildByTag(GiftLayer::kBuyLayerTag), nullptr);
  EXPECT_EQ(store->getParent(), layer());
  advance(0.15);
  EXPECT_EQ(store->getParent(), nullptr);
}

TEST_F(GiftLayerTest, BackClosesTheConfirmationFirstAndATapOutsideOnlyIt) {
  giveStore();
  GiftLayer* store = open();
  engine::RefPtr<GiftLayer> hold(store);
  ASSERT_TRUE(driver->tap(slot(store, 0, 1)));
  tapTable({3, 3});
  advance(0.1);
  EXPECT_EQ(store->getChildByTag(GiftLayer::kBuyLayerTag), nullptr);
  EXPECT_EQ(store->getParent(), layer());
  ASSERT_TRUE(driver->tap(slot(store, 0, 3)));
  ASSERT_TRUE(driver->tap(buyButton(store, GiftBuyLayer::kPurchaseTag)));
  EXPECT_EQ(bought, std::vector<std::string>{"one Rose 2"});
  advance(0.15);

  GiftLayer* again = open();
  engine::RefPtr<GiftLayer> holdAgain(again);
  ASSERT_TRUE(driver->tap(slot(again, 0, 1)));
  driver->pressBack();
  EXPECT_EQ(again->getChildByTag(GiftLayer::kBuyLayerTag), nullptr);
  EXPECT_EQ(again->getParent(), layer());
  driver->pressBack();
  EXPECT_EQ(again->getParent(), nullptr);
}

TEST_F(GiftLayerTest, WithoutStoreDataTheStoreCloses) {
  show(snapshot());
  // Held from the start: the store takes itself down within the first frames.
  engine::RefPtr<GiftLayer> store(GiftLayer::createGiftLayer());
  layer()->addChild(store.get(), GiftLayer::kTag, GiftLayer::kTag);
  advance(0.2);
  EXPECT_EQ(store->getParent(), nullptr);
}

TEST_F(GiftLayerTest, EveryGiftStandsInsideItsRowAndTheFirstRowUnderTheTitleBar) {
  giveStore();
  GiftLayer* store = open();
  engine::Node* title = store->getChildByTag(GiftLayer::kTitleTag);
  ASSERT_NE(title, nullptr);
  for (int t = 1; t <= 2; ++t) {  // a category's picture stays in its own tab
    ASSERT_NE(picture(tab(store, t)), nullptr) << t;
    EXPECT_TRUE(inside(inWorld(tab(store, t)), inWorld(picture(tab(store, t))))) << t;
  }
  // Flowers: three rows, more than the grid shows at once; Drinks: one part row.
  const struct { int tab; std::size_t rows; const char* shot; } categories[] = {{1, 3, "gift_store_grid"},
                                                                               {2, 1, "gift_store_drinks"}};
  for (const auto& c : categories) {
    store->showScrollView(c.tab);
    advance(0.1);
    engine::extension::TableView* table = grid(store)->getTableView();
    const engine::Rect view = table->getNodeToWorldTransform().apply(engine::Rect({0, 0}, table->getViewSize()));
    EXPECT_FLOAT_EQ(view.getMaxY(), inWorld(title).getMinY()) << "the grid begins under the title bar";
    const auto shown = cells(store);
    ASSERT_EQ(shown.size(), c.rows) << c.tab;
    ASSERT_EQ(shown[0]->getIdx(), 0);
    for (auto* cell : shown) {
      // A cell has no size of its own: its row is the table's cell size from its corner.
      const engine::Rect row = table->getContainer()->getNodeToWorldTransform().apply(
          engine::Rect(cell->getPosition(), grid(store)->cellSizeForTable(table)));
      for (int tag = 1; tag <= 3; ++tag) {
        engine::Node* gift = cell->getChildByTag(tag);
        if (!gift) continue;
        ASSERT_NE(picture(gift), nullptr) << "row " << cell->getIdx() << " slot " << tag;
        // The slot, its picture on top, stays in its own row: the first row's wholly in sight.
        EXPECT_GE(inWorld(gift).getMinY(), row.getMinY()) << "tab " << c.tab << " row " << cell->getIdx();
        EXPECT_LE(inWorld(gift).getMaxY(), row.getMaxY()) << "tab " << c.tab << " row " << cell->getIdx();
        if (cell->getIdx() == 0) {
          EXPECT_TRUE(inside(view, inWorld(gift))) << "tab " << c.tab << " slot " << tag;
          EXPECT_TRUE(inside(view, inWorld(picture(gift)))) << "tab " << c.tab << " slot " << tag;
          EXPECT_LE(inWorld(picture(gift)).getMaxY(), inWorld(title).getMinY()) << "tab " << c.tab;
        }
      }
    }
    screenshot(c.shot);
  }

  // Scrolled to its end, the last row of Flowers is wholly in sight too.
  store->showScrollView(1);
  advance(0.1);
  engine::extension::TableView* table = grid(store)->getTableView();
  const engine::Rect view = table->getNodeToWorldTransform().apply(engine::Rect({0, 0}, table->getViewSize()));
  // The finger goes down on a gift of the middle row and pushes the grid up.
  driver->drag({view.getMidX(), view.getMinY() + 260}, {view.getMidX(), view.getMinY() + 460}, 8);
  advance(0.5);
  const auto shown = cells(store);
  ASSERT_FALSE(shown.empty());
  ASSERT_EQ(shown.back()->getIdx(), 2);
  engine::Node* last = shown.back()->getChildByTag(1);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(inside(view, inWorld(last)));
  EXPECT_EQ(store->getChildByTag(GiftLayer::kBuyLayerTag), nullptr) << "a drag opens nothing";
  screenshot("gift_store_scrolled");
}

TEST_F(GiftLayerTest, TheCloseCrossStandsInTheTitleBarAboveItAndClosesTheStore) {
  giveStore();
  GiftLayer* store = open();
  engine::RefPtr<GiftLayer> hold(store);
  engine::Node* title = store->getChildByTag(GiftLayer::kTitleTag);
  auto* menu = dynamic_cast<engine::Menu*>(store->getChildByTag(GiftLayer::kCloseMenuTag));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(menu->getChildren().empty());
  auto* cross = dynamic_cast<engine::MenuItem*>(menu->getChildren()[0]);
  ASSERT_NE(cross, nullptr);
  EXPECT_TRUE(inside(inWorld(title), inWorld(cross)));
  EXPECT_GT(menu->getLocalZOrder(), title->getLocalZOrder()) << "drawn over the title bar";
  // Kept hidden as the store's other overlays keep theirs; the back key closes the store.
  EXPECT_FALSE(menu->isVisible());
  cross->activate();
  EXPECT_EQ(store->getParent(), nullptr);
}

}  // namespace
}  // namespace table_screen
