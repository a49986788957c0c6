#pragma once
// SlideLeaderBoardLayer: the panel a table keeps just beyond the right edge
// of the screen, showing the previous hand's result under the title
// "Past Hand Result". Its tab (menu 1312, item 1310) sticks out at the
// screen's edge; a tap slides the panel in over 0.5 s, asks the application
// for the previous hand and shows "Getting Info..." with a spinner until
// setPreviousHandInfoData or OnGetPreviousHandInfoError answers; one row per
// player then shows the lines and groups of cards of PreviousHandRows.h,
// under the round's result board (tag 777), which on 21-card tables stands
// alone. The tab, the back key or a touch outside the panel slide it out again.
//
// The table screen makes it, anchors it at (0, 0), places it at (visible
// width, 0) and keeps it under tag 1392; pushBackLeaderBoard closes it.
// Main thread. The held result is the panel's own copy: one that arrived
// while the panel was shut shows when it opens; closing drops it. Children: 100 background, 544 header (546 title), 1312 tab menu,
// 2004 spinner, 2005 waiting or error label; rows: 548 background holding
// 554 name, 545 points, 546 won/lost, 547 left, 550 picture.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Classes/ui/lobby/SlidingPanelParts.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class Event;
class MenuItem;
class Ref;
}  // namespace engine
namespace Zuver_Ediriz {
struct PlayerResultStruct;
struct PlayerTableInfo;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

class SlideLeaderBoardLayer : public engine::Layer,
                              public engine::extension::TableViewDataSource,
                              public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTableTag = 1392;
  static constexpr int kBackgroundTag = 100;
  static constexpr int kHeaderTag = 544;
  static constexpr int kTitleTag = 546;
  static constexpr int kTabMenuTag = sliding_panel::kTabMenuTag;
  static constexpr int kTabItemTag = sliding_panel::kTabItemTag;
  static constexpr int kSpinnerTag = sliding_panel::kSpinnerTag;
  static constexpr int kWaitingLabelTag = sliding_panel::kWaitingLabelTag;
  static constexpr int kHeaderHeight = 70;
  static constexpr int kResultBoardTag = 777;

  // Autoreleased, or null.
  static SlideLeaderBoardLayer* createLeaderBoard();
  SlideLeaderBoardLayer();
  ~SlideLeaderBoardLayer() override;

  // The tab's action: slides in when collapsed, out when open.
  void slideLeaderBoardView(engine::Ref* sender);
  // Slides out when open; nothing when collapsed.
  void pushBackLeaderBoard();
  // Keeps a copy of the result (the caller keeps its own) and shows it.
  void setPreviousHandInfoData(const Zuver_Ediriz::RummyResultStruct& result);
  // The text replaces "Getting Info...".
  void OnGetPreviousHandInfoError(const std::string& text);
  // Shows the held result, or the waiting state.
  void refreshView();
  void showLeaderBoardControllerbutton(bool show);
  // The round's result board over the rows, made when missing; removed.
  void showPreviousResult();
  void hidePreviousResult();
  // Where a friend plays (a copy is kept for the expanded row); the rows are
  // redrawn where they stand. refreshLeaderboardList redraws them.
  void OnGetLeaderboardFriendInfoSuccess(const Zuver_Ediriz::PlayerTableInfo& info);
  void refreshLeaderboardList();
  // Joins the friend's table of `info` (borrowed for the call): at once
  // without a current table; "You are already playing on this table." when
  // the friend and I are both seated at it; otherwise after the leave-now
  // question, leaving the current table first.
  void joinButtonPressed(engine::Ref* sender, const Zuver_Ediriz::PlayerTableInfo* info);
  int getExpandedRow() const { return expandedRow_; }

  bool isCollapsed() const { return collapsed_; }
  bool holdsResult() const { return result_ != nullptr; }
  // The table's steps around each slide (SlidingPanelParts.h).
  void setSlideSteps(sliding_panel::SlideSteps steps) { steps_ = std::move(steps); }
  const Zuver_Ediriz::PlayerTableInfo* getFriendInfo() const { return friendInfo_.get(); }
  engine::extension::TableView* getTable() const { return table_; }
  const engine::Size& getPanelSize() const { return panel_; }

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "SlideLeaderBoardLayer"; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

 private:
  void build();
  void addHeader();
  void acceptTouches();
  void showWaiting();
  void showRows();
  engine::MenuItem* tabItem() const;
  // The face-down card picture's size, which the rows are measured by.
  static engine::Size cardSize();
  void fillRow(engine::Node* background, const Zuver_Ediriz::PlayerResultStruct& player);
  void addGroups(engine::Node* background, const Zuver_Ediriz::PlayerResultStruct& player, float height);

  engine::Size panel_;
  engine::Size cell_;
  engine::extension::TableView* table_ = nullptr;  // child of the panel
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> result_;
  std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> friendInfo_;
  sliding_panel::SlideSteps steps_;
  bool collapsed_ = true;
  bool built_ = false;
  int expandedRow_ = -1;
};
