/*
 * Serves a table view with rows of gift slots made from a borrowed list. The layer is the table's
 * data source and delegate, so the table calls back into the methods here for row size, count and
 * content. Cells the table offers for reuse are emptied and filled again.
 */
#include "GiftLayerTableView.h"

#include "GiftStoreRules.h"
#include "GiftTableScrollViewTouchHandler.h"
#include "engine/core/Director.h"

GiftLayerTableView* GiftLayerTableView::createGiftView(const std::vector<VirtualGift>& gifts) {
  auto* grid = new GiftLayerTableView(gifts);
  if (!grid->build()) {
    delete grid;
    return nullptr;
  }
  grid->autorelease();
  return grid;
}

bool GiftLayerTableView::build() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  W = visible.width;
  H = visible.height;
  // W and H are set before the table is created because cellSizeForTable computes from them.
  if (!initWithColor({0, 0, 0, 0}, W, H)) return false;
  table = engine::extension::TableView::create(this, engine::Size(0.7f * W, 0.875f * H));
  if (!table) return false;
  table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table->setDelegate(this);
  table->setPosition(0.3f * W, 0);
  addChild(table, 0, kTableTag);
  table->reloadData();
  return true;
}

engine::Size GiftLayerTableView::cellSizeForTable(engine::extension::TableView*) {
  return engine::Size(2 * W / 9, 0.3f * H);
}

ssize_t GiftLayerTableView::numberOfCellsInTableView(engine::extension::TableView*) {
  return table_widgets::giftRowCount(static_cast<int>(gifts.size()));
}

engine::extension::TableViewCell* GiftLayerTableView::tableCellAtIndex(engine::extension::TableView* view,
                                                                       ssize_t idx) {
  engine::extension::TableViewCell* cell = view ? view->dequeueCell() : nullptr;
  if (cell) {
    // A reused cell still holds another row's slots. All three tags are cleared, since a partial
    // last row would otherwise keep old gifts beside its own.
    for (int tag = 1; tag <= 3; ++tag) cell->removeChildByTag(tag, true);
  } else {
    cell = engine::extension::TableViewCell::create();
  }
  const int row = static_cast<int>(idx);
  // With W = 1000 a slot is 175 wide and the x positions are 87.5, 262.5 and 437.5, in a table 700
  // wide.
  const float slot = 0.175f * W;
  const float cellHeight = 0.3f * H;
  const float slotHeight = GiftTableScrollViewTouchHandler::kHeight;
  const int count = table_widgets::giftsInRow(row, static_cast<int>(gifts.size()));
  for (int c = 0; c < count; ++c) {
    // giftsInRow keeps the index in range: of 7 gifts, row 2 holds one, at index 6. The slot keeps
    // a pointer to that element.
    auto* handler = GiftTableScrollViewTouchHandler::createGiftLayerHandler(gifts[3 * row + c], slot, slotHeight);
    if (!handler) continue;
    // A slot standing at half the cell's height would reach above its row, and the
    // first row's pictures above the grid's top edge, where the grid clips them.
    handler->setPosition(slot * static_cast<float>(2 * c + 1) / 2,
                         table_widgets::giftSlotBottom(cellHeight, slotHeight));
    cell->addChild(handler, 0, c + 1);
  }
  return cell;
}
