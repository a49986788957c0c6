#pragma once
// TournamentLeaderBoardLayer: the full-screen standings popup of a
// multi-table tournament (nothing in the game opens it; the table shows the
// standings through TournamentSlideLeaderBoardLayer). Over a black veil of
// opacity 200 (100): the header 544 titled "Rummy Leaderboard" (546) with a
// hidden close cross (537), the column bar ("Rank", "Name", "Points"), the
// player's own standing bar (6969: 6970 to 6973) and a table of the other
// players (rows 548, ranks "1" to "3" with medals). Until standings are
// given (setLeaderBoardInfoData) the table has no rows; the empty list is
// looked at again 1 s later, at most twice in the process's life.
//
// Main thread. Every touch stops at the popup; every key release is
// stopped there and the back key closes it. Shown, it dispatches
// "ShowLeaderBoard" with itself as the data.

#include <memory>
#include <string>

#include "Classes/ui/lobby/TournamentStandingsRows.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class Ref;
}
namespace Zuver_Ediriz {
struct MttLeaderBoardInfoStruct;
}

class TournamentLeaderBoardLayer : public engine::Layer,
                                   public engine::extension::TableViewDataSource,
                                   public engine::extension::TableViewDelegate {
 public:
  static constexpr int kHeaderHeight = 70;
  static constexpr int kMaxRetries = 2;
  static constexpr const char* kShownEvent = "ShowLeaderBoard";

  static TournamentLeaderBoardLayer* createLeaderBoard();
  ~TournamentLeaderBoardLayer() override;

  // Keeps a deep copy: the first entry fills the own bar, the others the rows.
  void setLeaderBoardInfoData(const Zuver_Ediriz::MttLeaderBoardInfoStruct& record);
  void refreshLeaderboardList();
  void backButton(engine::Ref* sender);
  void hideLeaderboard() { backButton(nullptr); }
  // The rows' size (the list's width by 2 or 1.5 row units).
  const engine::Size& getCellSize() const { return cell_; }
  engine::extension::TableView* getTable() const { return table_; }

  void onEnter() override;
  std::string getDescription() const override { return "TournamentLeaderBoardLayer"; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

 private:
  TournamentLeaderBoardLayer() = default;
  void build();

  engine::Size panel_;
  engine::Size cell_;
  int listWidth_ = 0;
  ssize_t fallbackRows_ = 0;
  bool dataMode_ = false;
  bool built_ = false;
  engine::extension::TableView* table_ = nullptr;  // a child (the tree owns it)
  std::unique_ptr<Zuver_Ediriz::MttLeaderBoardInfoStruct> record_;
};
