#pragma once
// TournamentSlideLeaderBoardLayer: the standings panel of a knock-out
// multi-table tournament table. It is 0.8 of the screen wide and waits
// beyond the right edge with its tab (menu 1312, item 1310) showing; a tap
// slides it in over 0.5 s, asks the application for the standings and shows
// "Getting Info..." with a spinner until setLeaderBoardInfoData or
// OnGetLeaderBoardInfoError answers. It then shows the column bar ("Rank",
// "Name", "Points"), the player's own standing (bar 6969: rank 6970, name
// 6971, points 6972, medal 6973; the first entry of the standings) and one
// row per other player (background 548; ranks "1" to "3" with a medal).
// The tab, the back key or a touch outside the panel slide it out; every
// slide drops the held standings, so each opening asks afresh.
//
// The table screen makes it, anchors it at (0, 0), places it at (visible
// width, 0) and keeps it under tag 1392. Main thread.

#include <memory>
#include <string>
#include <utility>

#include "Classes/ui/lobby/SlidingPanelParts.h"
#include "Classes/ui/lobby/TournamentStandingsRows.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class Label;
class MenuItem;
class Ref;
}  // namespace engine
namespace Zuver_Ediriz {
struct MttLeaderBoardInfoStruct;
}

class TournamentSlideLeaderBoardLayer : public engine::Layer,
                                        public engine::extension::TableViewDataSource,
                                        public engine::extension::TableViewDelegate {
 public:
  static constexpr int kBackgroundTag = 100;
  static constexpr int kHeaderTag = 544;
  static constexpr int kOwnBarTag = tournament_rows::kOwnBarTag;
  static constexpr int kOwnRankTag = tournament_rows::kOwnRankTag;
  static constexpr int kOwnNameTag = tournament_rows::kOwnNameTag;
  static constexpr int kOwnPointsTag = tournament_rows::kOwnPointsTag;
  static constexpr int kOwnMedalTag = tournament_rows::kOwnMedalTag;
  static constexpr int kRowBackgroundTag = tournament_rows::kRowBackgroundTag;
  static constexpr int kHeaderHeight = 70;

  static TournamentSlideLeaderBoardLayer* createLeaderBoard();
  TournamentSlideLeaderBoardLayer();
  ~TournamentSlideLeaderBoardLayer() override;

  void slideLeaderBoardView(engine::Ref* sender);
  void pushBackLeaderBoard();
  // Keeps a deep copy (the caller keeps its own), fills the own bar, shows the rows.
  void setLeaderBoardInfoData(const Zuver_Ediriz::MttLeaderBoardInfoStruct& record);
  void OnGetLeaderBoardInfoError(const std::string& text);
  void refreshView();

  bool isCollapsed() const { return collapsed_; }
  // The table's steps around each slide (SlidingPanelParts.h).
  void setSlideSteps(sliding_panel::SlideSteps steps) { steps_ = std::move(steps); }
  engine::extension::TableView* getTable() const { return table_; }
  const engine::Size& getPanelSize() const { return panel_; }

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "TournamentSlideLeaderBoardLayer"; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

 private:
  void build();
  engine::MenuItem* tabItem() const { return sliding_panel::tabItem(this); }

  engine::Size panel_;
  engine::Size cell_;
  engine::extension::TableView* table_ = nullptr;
  std::unique_ptr<Zuver_Ediriz::MttLeaderBoardInfoStruct> record_;
  sliding_panel::SlideSteps steps_;
  bool collapsed_ = true;
  bool built_ = false;
};
