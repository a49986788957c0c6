#pragma once
// The gift store's grid of one category: a vertical table view, three gift
// slots (GiftTableScrollViewTouchHandler, tags 1 to 3) per row, filled from
// the top. The gift list is borrowed from the store data, which outlives the
// grid. Main thread only.

#include <vector>

#include "engine/ui/LayerColor.h"
#include "engine/ui/extension/TableView.h"
#include "xmpp/records/VirtualGift.h"

class GiftLayerTableView : public engine::LayerColor,
                           public engine::extension::TableViewDataSource,
                           public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTableTag = 1;

  static GiftLayerTableView* createGiftView(const std::vector<VirtualGift>& gifts);
  engine::extension::TableView* getTableView() const { return table; }

  engine::Size cellSizeForTable(engine::extension::TableView* view) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* view, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* view) override;

 private:
  explicit GiftLayerTableView(const std::vector<VirtualGift>& giftsArg) : gifts(giftsArg) {}
  bool build();

  const std::vector<VirtualGift>& gifts;
  float W = 0, H = 0;
  engine::extension::TableView* table = nullptr;
};
