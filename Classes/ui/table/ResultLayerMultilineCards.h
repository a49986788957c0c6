#pragma once
// ResultLayerMultilineCards: the point summary of a 21-card round, opened by
// the result board's point-summary button as the board's child. One row per
// player with a multi-line index: the "P" badge, the name, the value cards
// held ("Marriage", "Cut Joker", "Lower Joker", "Upper Joker" with their
// counts), card points, value points lost and won, total points and the
// money won or lost; each row's arrow opens the per-opponent points table
// (child 1234), the information button a box with the variant's rules
// (child 25). It counts down to the next round like the board beneath it,
// carries its own result menu (child 1950), swallows every touch and closes
// with its back item or the back key, uncovering the result board.
//
// Main thread only. The board owns a deep copy of the record; the controller
// is borrowed and may be null. Every number is the server's, arranged by
// MultiLineResultRules.h; the rows and the points table are built in
// ResultLayerMultilineCards_Rows.cpp.

#include <memory>
#include <string>
#include <vector>

#include "Classes/ui/table/MultiLineResultRules.h"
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
struct RummyHouseStruct;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

class ResultLayerMultilineCards : public engine::Layer,
                                  public engine::extension::TableViewDataSource,
                                  public engine::extension::TableViewDelegate {
 public:
  static constexpr int kMenuLayerTag = 1950;
  static constexpr int kInfoBoxTag = 25;
  static constexpr int kHeaderStripTag = 548;
  static constexpr int kRowBackgroundTag = 548;
  static constexpr int kNameTag = 554;
  static constexpr int kPointsTableTag = 1234;
  static constexpr int kTopBarTag = 12;
  static constexpr int kInfoButtonTag = 13;
  static constexpr int kRulesLabelTag = 14;
  // On a row background: the arrow and the five number columns.
  static constexpr int kArrowTag = 20;
  static constexpr int kCardPointsTag = 21;
  static constexpr int kValueLostTag = 22;
  static constexpr int kValueWonTag = 23;
  static constexpr int kTotalTag = 24;
  static constexpr int kMoneyTag = 26;

  static ResultLayerMultilineCards* createLayer(RummyViewController* controller,
                                                const Zuver_Ediriz::RummyResultStruct* result);
  ~ResultLayerMultilineCards() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void BackButtonPressedResultScreen(engine::Ref* sender);
  void infoButtonPressed(engine::Ref* sender, int touchPhase);
  void createfirstcell();
  void createMenuLayer();
  void showDualScrollingView();
  void ShowResult(const Zuver_Ediriz::RummyResultStruct* result);
  void newRoundTimeLabelUpdate(float elapsed);
  void removePointsLayer();
  engine::Size getResultCellSizeAtIndex(int) const { return rowSize; }
  void updateResultTable(const Zuver_Ediriz::PlayerDeclareStruct*) {}

  // The point summary (MultiLineResultRules.h) on the board's record.
  void fillDataInHouses(std::vector<Zuver_Ediriz::RummyHouseStruct>& houses) const;
  // Sets the four totals; an index outside the players gives no rows.
  std::vector<multiline_results::PointsRow> getDataForTable(int index);
  std::string getRakeAdjustedMoney(int index) const;
  void arrowBtnPressed(engine::Ref* sender, int touchPhase, int index, const engine::Vec2& point,
                       engine::Node* background);
  void getTableSpriteWithLines(engine::Node& background, const engine::Vec2& point, int lines, int index);
  void downArrowPressed(engine::Ref* sender, int touchPhase);

  // The small money box of player `index` on `parent`, its bottom-left corner
  // at `at` (ResultLayerMultilineCards_MoneyBox.cpp); the last argument is not read.
  engine::Node* getMoneyTable(engine::Node& parent, const engine::Vec2& at, int index, int unused);
  // Joker marks on card pictures: a card of the record's wild value, or its
  // upper or lower wild card, gets "jocker.png" (or, on a one-row 21-card
  // table, "Joker_New.png") when the table shows mini jokers.
  bool isJokerInResult(int code) const;
  void ifJokerThenAddJokerImage(engine::Node& card, int code);
  void addJoker(engine::Node& card);

  const multiline_results::Totals& totals() const { return rowTotals; }
  ResultMenuLayer* getMenuLayer() const { return menuLayer; }
  engine::Label* getCountdownLabel() const { return countdownLabel; }
  engine::Node* getInfoBox() const { return getChildByTag(kInfoBoxTag); }
  engine::extension::TableView* getRowsView() const { return rowsView; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::extension::ScrollView* view) override;

 protected:
  ResultLayerMultilineCards(RummyViewController* controller, const Zuver_Ediriz::RummyResultStruct& result);
  void buildBars();
  void buildInfoBox(engine::Node& infoButton);
  void acceptTouches();
  engine::Label* createLabelforHeader(engine::Node& parent, const engine::Vec2& at, const std::string& text);
  engine::Label* createLabelAtPos(engine::Node& parent, const engine::Vec2& at, const std::string& text,
                                  const engine::Color4B& colour, float fontSize);
  engine::Label* createLabelAtPosWithHigherZOrder(engine::Node& parent, const engine::Vec2& at,
                                                  const std::string& text, const engine::Color4B& colour,
                                                  float fontSize);
  void createSeparatorAtPosition(engine::Node& parent, const engine::Vec2& at);
  // Row parts (ResultLayerMultilineCards_Rows.cpp).
  void fillRow(engine::Node& background, int index);
  void addValueCards(engine::Node& background, const std::vector<Zuver_Ediriz::RummyHouseStruct>& houses, float m);
  double pointValue() const;

  ResultMenuLayer* menuLayer = nullptr;
  RummyViewController* controller = nullptr;  // borrowed; may be null
  engine::extension::TableView* rowsView = nullptr;
  double newRoundDeadline = 0;
  double resetDeadline = 0;
  engine::Label* countdownLabel = nullptr;
  engine::Node* topBar = nullptr;
  engine::Node* bottomBar = nullptr;
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> result;
  engine::Size rowSize;
  engine::Size visibleSize;
  multiline_results::Totals rowTotals;
};
