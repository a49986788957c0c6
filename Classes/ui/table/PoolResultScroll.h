#pragma once
// PoolResultScroll: the round's result board on pool tables (child 1433 of
// the table scene): a title naming the pool and the round, a head row, one
// row per player in the record's order ("#1" or "Lost", the name, the cards
// of every group in a sideways strip, the hand's points and the pool total,
// all as the server sent them), the countdown to the next round in a bottom
// bar and the result menu (ResultMenuLayer, child 1950) behind the back key.
// The first tick past the new-round deadline stops the countdown and asks
// the controller to dismiss the results. A last-hand record shows no
// countdown and its back key dismisses the results.
//
// Main thread only. The board owns a deep copy of the record; the controller
// is borrowed and may be null. The decisions are in PoolResultRules.h.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

class ResultMenuLayer;
class RummyViewController;
namespace engine {
class Event;
class Label;
class Node;
class Ref;
}  // namespace engine
namespace Zuver_Ediriz {
struct PlayerDeclareStruct;
struct PlayerResultStruct;
struct RummyHouseStruct;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

class PoolResultScroll : public engine::Layer,
                         public engine::extension::TableViewDataSource,
                         public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTag = 1433;
  static constexpr int kMenuLayerTag = 1950;
  static constexpr int kRowBackgroundTag = 548;
  static constexpr int kTitleTag = 10;
  // Row labels and the card holder, on the row background.
  static constexpr int kRankTag = 1;
  static constexpr int kNameTag = 2;
  static constexpr int kHolderTag = 3;
  static constexpr int kPointsTag = 4;
  static constexpr int kTotalTag = 5;
  static constexpr int kStripTag = 6;  // the holder's scroll view

  static PoolResultScroll* createLayer(RummyViewController* controller, const Zuver_Ediriz::RummyResultStruct* result);
  ~PoolResultScroll() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void createMenuLayer();
  void showDualScrollingView();
  void ShowResult(const Zuver_Ediriz::RummyResultStruct* result);
  void newRoundTimeLabelUpdate(float elapsed);
  void BackButtonPressedResultScreen(engine::Ref* sender);
  void backButton(engine::Ref* sender) { BackButtonPressedResultScreen(sender); }
  void fillCell(engine::Node& background, const Zuver_Ediriz::PlayerResultStruct& player);
  void fillCardsOnCell(engine::Node& holder, const std::vector<Zuver_Ediriz::RummyHouseStruct>& houses);
  // Appends the declare record's player result and reloads the rows.
  void updateResultTable(const Zuver_Ediriz::PlayerDeclareStruct* declared);

  ResultMenuLayer* getMenuLayer() const { return menuLayer; }
  engine::Label* getCountdownLabel() const { return countdownLabel; }
  engine::Node* getTopHeader() const { return topHeader; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override {}

 protected:
  PoolResultScroll(RummyViewController* controller, const Zuver_Ediriz::RummyResultStruct& result);
  void buildHeaders(float fontSize);

  ResultMenuLayer* menuLayer = nullptr;
  RummyViewController* controller = nullptr;  // borrowed; may be null
  engine::extension::TableView* rowsView = nullptr;
  double newRoundDeadline = 0;
  double resetDeadline = 0;
  engine::Label* countdownLabel = nullptr;
  engine::Node* topHeader = nullptr;
  engine::Node* secondHeader = nullptr;
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> result;
  engine::Size rowSize;
  engine::Size visibleSize;
  float topMargin = 25;
  engine::Node* bottomBar = nullptr;
};
