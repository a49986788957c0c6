#pragma once
// PreviouslyPlayedTablesInfoLayer: the lobby popup of the player's last
// played hands in five columns, DATE, TABLE, STAKE, HAND ID and RESULT, with
// a replay button on each row; the DATE and STAKE arrows sort the rows
// (PreviouslyPlayedRows.h), ascending on the first tap, then alternating.
// A touch outside the header and the list, or the back key, closes it.
//
// Made by the application on the lobby layer with the application's own
// record: the popup reverses the record's list in place when made and sorts
// that same list, so the record keeps the order the popup leaves (borrowed
// for the popup's life). Main thread. Children: 1 dim, 4 header, 5 list
// background (the heads, arrows 11 DATE and 13 STAKE, and the table view).

#include <string>

#include "engine/core/EventKeyboard.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/extension/TableView.h"

namespace Zuver_Ediriz {
struct ReplayPreviouslyPlayedTablesInfoStruct;
}
namespace engine {
class Event;
class Ref;
}  // namespace engine

class PreviouslyPlayedTablesInfoLayer : public engine::LayerColor,
                                        public engine::extension::TableViewDataSource,
                                        public engine::extension::TableViewDelegate {
 public:
  static constexpr int kDimTag = 1;
  static constexpr int kHeaderTag = 4;
  static constexpr int kBackgroundTag = 5;
  static constexpr int kDateArrowTag = 11;
  static constexpr int kStakeArrowTag = 13;

  static PreviouslyPlayedTablesInfoLayer* createPreviouslyPlayedTables(
      Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* record);
  explicit PreviouslyPlayedTablesInfoLayer(Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* record);

  void dateSortButtonPressed(engine::Ref* sender);
  void stakeSortButtonPressed(engine::Ref* sender);
  void replayButtonPressed(engine::Ref* sender);
  void close();
  engine::extension::TableView* getTable() const { return table_; }

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "PreviouslyPlayedTablesInfoLayer"; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

 private:
  void addElements(engine::Node* background);
  void sortBy(engine::Ref* sender, bool& descending, int key);
  float column() const;

  Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* record_;  // borrowed
  engine::extension::TableView* table_ = nullptr;
  engine::Size row_;
  engine::Size list_;
  bool dateDescending_ = true;
  bool stakeDescending_ = true;
};
