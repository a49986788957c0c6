#pragma once
// ResultScrolling: the round's result board over the table (child 1433 of the
// table scene) on every table but pool tables: a title bar, one row per
// player (name, points, money or chips won or lost and left, the avatar and
// the declared groups on a plain or a red plate), the countdown to the next
// round in a bottom bar, the stand-up-next-round toggle on ordinary points
// tables and the result menu (ResultMenuLayer, child 1950) behind the back
// key. It closes itself through the controller one second or more after the
// new-round deadline. A last-hand record (the leaderboard's previous hand)
// shows no countdown and no toggle.
//
// Main thread only. The board owns a deep copy of the record; the controller
// is borrowed and may be null. The decisions are in ResultBoardRules.h; the
// rows are built in ResultScrolling_Rows.cpp.

#include <memory>
#include <string>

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
class Scale9Sprite;
}  // namespace engine
namespace Zuver_Ediriz {
struct PlayerResultStruct;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

class ResultScrolling : public engine::Layer,
                        public engine::extension::TableViewDataSource,
                        public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTag = 1433;
  static constexpr int kTopBarTag = 12;
  static constexpr int kStandUpToggleTag = 11;
  static constexpr int kMenuLayerTag = 1950;
  static constexpr int kRowBackgroundTag = 548;
  static constexpr int kNameTag = 554;
  static constexpr int kPointsTag = 545;
  static constexpr int kWonLostTag = 546;
  static constexpr int kLeftTag = 547;
  static constexpr int kAvatarTag = 550;
  static constexpr const char* kTicked = "qn_standup_btn_tick.png";
  static constexpr const char* kUnticked = "qd_standup_btn.png";

  // A board bound to the controller (borrowed, may be null) with its own copy
  // of the record (required); null when it cannot be made.
  static ResultScrolling* createLayer(RummyViewController* controller, const Zuver_Ediriz::RummyResultStruct* result);
  ~ResultScrolling() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;
  // Removal drops every listener of the board and its children at once.
  void cleanup() override;
  virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

  void ShowResult(const Zuver_Ediriz::RummyResultStruct* result);
  void newRoundTimeLabelUpdate(float elapsed);
  void BackButtonPressedResultScreen(engine::Ref* sender);
  void showStandUpNextRoundBtn();
  void standUpNextRoundBtnPressed(engine::Ref* sender, int touchEvent);
  void updateStandupBtn();
  void disableStandupNextRoundBtnOnResultScrollingScreen();
  void sendUserEvent(const std::string& name) const;
  void createMenuLayer();
  void showDualScrollingView();
  int getValuePointsWon(int row) const;

  ResultMenuLayer* getMenuLayer() const { return menuLayer; }
  engine::Label* getCountdownLabel() const { return countdownLabel; }
  const engine::Size& getRowSize() const { return rowSize; }
  // A nine-slice picture from the sprite sheets, else from its file, else empty.
  static engine::Scale9Sprite* ninePatch(const std::string& name);

  // Rows view.
  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override {}

 protected:
  ResultScrolling(RummyViewController* controller, const Zuver_Ediriz::RummyResultStruct& result);
  void addTitle(engine::Node& topBar, float height);
  void addPointSummaryButton(engine::Node& topBar);
  // Row parts (ResultScrolling_Rows.cpp).
  void fillRow(engine::Node& background, int index);
  float addTextLines(engine::Node& background, const Zuver_Ediriz::PlayerResultStruct& player, int index, float x0);
  void addCardsStrip(engine::Node& background, const Zuver_Ediriz::PlayerResultStruct& player, float x, float top);
  bool standUpShown() const;

  ResultMenuLayer* menuLayer = nullptr;     // child 1950, made when the board enters
  RummyViewController* controller = nullptr;  // borrowed; may be null
  engine::extension::TableView* rowsView = nullptr;
  double newRoundDeadline = 0;
  double resetDeadline = 0;
  engine::Label* countdownLabel = nullptr;  // child of the bottom bar after the first tick
  engine::Node* topBar = nullptr;
  engine::Node* bottomBar = nullptr;
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> result;
  engine::Size tableSize;
  engine::Size rowSize;
  engine::Size visibleSize;
};
