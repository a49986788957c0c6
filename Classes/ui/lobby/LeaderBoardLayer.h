#pragma once
// LeaderBoardLayer: the full-screen popup of the friends leaderboard: over
// the shared veil and header ("Rummy Leaderboard"), a table with one row
// per entry of the application's friends leaderboard (rank, name, chips, an
// info and a chat button), and for a guest one last row asking for a
// Facebook login. The info button asks for the friend's table; when it
// arrives the row grows in place (x 2.0 when the list is narrower than the
// screen, x 1.5 otherwise) and offers to join it. An empty list is looked at
// again 1 s later, at most twice in the process's life.
//
// Main thread. The lobby adds it (tag 105); every touch stops at the popup;
// every key release is stopped there and the back key closes it. Shown, it
// dispatches "ShowLeaderBoard" with itself as the data. Row tags: 100 the
// info menu, 101 the chat menu, 102 rank, 103 name, 104 chips, 105 the
// friend's table line, 106 the join menu, 107 the guest prompt, 108 its
// login menu (each menu's item tagged with the row index).

#include <memory>
#include <string>

#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class Ref;
}
namespace Zuver_Ediriz {
struct LeaderInfoStruct;
struct PlayerTableInfo;
}  // namespace Zuver_Ediriz

class LeaderBoardLayer : public engine::Layer,
                         public engine::extension::TableViewDataSource,
                         public engine::extension::TableViewDelegate {
 public:
  static constexpr int kRowHeight = 110;
  static constexpr int kButtonGap = 4;
  static constexpr int kMaxRetries = 2;
  static constexpr int kInfoMenuTag = 100;
  static constexpr int kChatMenuTag = 101;
  static constexpr int kRankTag = 102;
  static constexpr int kNameTag = 103;
  static constexpr int kChipsTag = 104;
  static constexpr int kTableLineTag = 105;
  static constexpr int kJoinMenuTag = 106;
  static constexpr int kGuestPromptTag = 107;
  static constexpr int kGuestLoginTag = 108;
  static constexpr const char* kShownEvent = "ShowLeaderBoard";
  static constexpr const char* kGuestPrompt =
      "You are logged in as Guest. To view your friends ranking please login with facebook.";

  static LeaderBoardLayer* createLeaderBoard();
  ~LeaderBoardLayer() override;

  void refreshLeaderboardList();
  // Keeps a copy of the friend's table for the expanded row and redraws the
  // table where it is scrolled to.
  void OnGetLeaderboardFriendInfoSuccess(Zuver_Ediriz::PlayerTableInfo* info);
  void backButton(engine::Ref* sender);
  void hideLeaderboard() { backButton(nullptr); }
  // The application's entry at `index`, or a placeholder ("Unknown", user "Ad").
  Zuver_Ediriz::LeaderInfoStruct getLeaderBoardInfoForIndex(long index) const;

  virtual void chat_Button_Pressed(engine::Ref* sender);
  virtual void joinButtonPressed(engine::Ref* sender, const Zuver_Ediriz::PlayerTableInfo* info);
  virtual void facebookLoginButtonPressed(engine::Ref* sender);
  void infoButtonPressed(engine::Ref* sender);

  bool isGuest() const { return guest_; }
  int getRowCount() const { return rows_; }
  engine::extension::TableView* getTable() const { return table_; }

  void onEnter() override;
  std::string getDescription() const override { return "LeaderBoardLayer"; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

 private:
  LeaderBoardLayer() = default;
  void build();
  void fillRow(engine::Node* cell, long index, const engine::Size& size);
  void fillGuestRow(engine::Node* cell, const engine::Size& size);
  // The guest prompt's text and button, and the height they take in a row.
  float guestRowHeight() const;

  engine::Size panel_;
  int rows_ = 0;
  int listWidth_ = 0;
  long expandedRow_ = 0;
  bool guest_ = false;
  bool built_ = false;
  std::unique_ptr<Zuver_Ediriz::PlayerTableInfo> friendTable_;
  engine::extension::TableView* table_ = nullptr;  // a child (the tree owns it)
};
