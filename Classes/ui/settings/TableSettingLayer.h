#pragma once
// TableSettingLayer: the settings panel that slides in from the right edge
// of the card table: on 21-card tables the card layout choice, then card
// grouping and the sound switches, in a scrolling list under a "Table
// Settings" header. A touch left of the open panel closes it (and is
// swallowed); with the panel out of view such a touch reaches the table.
//
// Main thread. The table screen adds it at (visible width, 0) with tag and
// z-order 1393 and calls slideSettingLayer. Row tags: background 70, title
// 10010, grouping switch 10012, sound box 10102 with rows 10104..10109.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class EventListenerCustom;
class EventListenerTouchOneByOne;
}

class TableSettingLayer : public engine::Layer,
                          public engine::extension::TableViewDataSource,
                          public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTag = 1393;
  static constexpr int kBackgroundTag = 70;
  static constexpr int kTitleTag = 10010;
  static constexpr int kGroupingTag = 10012;
  static constexpr int kSoundBoxTag = 10102;
  static constexpr int kHeaderTag = 544;
  static constexpr int kCloseTag = 540;

  // What the panel asks of the table it lies on; empty members do nothing.
  struct Hooks {
    // Opening (false) tucks the table's add-cash button away; the end of
    // closing (true) restores the table's buttons.
    std::function<void(bool restore)> tableButtons;
  };
  static void setHooks(Hooks hooks);
  static const Hooks& installedHooks();

  static TableSettingLayer* createTableSettingLayer();
  ~TableSettingLayer() override;
  bool init() override;
  std::string getDescription() const override { return "TableSettingLayer"; }

  void slideSettingLayer();
  void backButton(engine::Ref* sender);
  void setShowingLayer(bool showing) { showingLayer = showing; }
  bool getShowingLayer() const { return showingLayer; }
  bool getTableSettingOpenStatus() const { return !showingLayer; }
  void card_grouping(engine::extension::TableViewCell* cell);
  const std::vector<std::string>& rows() const { return options; }
  engine::extension::TableView* table() const { return tableView; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t index) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

 private:
  TableSettingLayer() = default;
  void buildHeader();
  void showCloseButton(engine::Node* header);
  void acceptTouches();
  void addTierBox(engine::Node* background);
  void addSoundBox(engine::Node* background);
  void chooseTier(const std::string& tier);
  // Reloads the rows with the row at the top of the list kept there: the
  // sound row's height follows the "disable all" switch.
  void reloadRows();

  engine::Size panelSize;
  bool showingLayer = true;
  int rowCount = 0;
  int tableWidth = 0;
  int rowHeight = 80;
  int tableHeight = 0;
  int rowPadding = 80;
  engine::extension::TableView* tableView = nullptr;
  engine::EventListenerCustom* refusedSwitchListener = nullptr;  // owned by the dispatcher; removed here
  engine::EventListenerTouchOneByOne* touchListener = nullptr;
  std::vector<std::string> options;
};
