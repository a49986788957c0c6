#pragma once
// TournamentRanking: the tournament statistics popup of a table: a dark veil
// with a centred panel holding a header ("Tournament Ranking" until
// setInfoMessage1 replaces it), a top information line (tag 9), the seated
// players by chips for play, most first (avatar 11, name 541, chips 543 on
// a row background 70), and a bottom line for the time-out text (tag 10).
//
// The table screen makes it with its first information text, adds it under
// tag and z-order 1403 and updates its texts while it is open. A tap on the
// veil closes it when the finger is lifted; a tap on the panel is kept; the
// back key closes it. Main thread; the controller is borrowed for the
// popup's life, the players are read from the application's current table
// model when shown and on reloadMyTable.

#include <string>
#include <vector>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

class RummyPlayer;
class RummyViewController;
namespace engine {
class Event;
class Label;
class Scale9Sprite;
}  // namespace engine

class TournamentRanking : public engine::Layer,
                          public engine::extension::TableViewDataSource,
                          public engine::extension::TableViewDelegate {
 public:
  static constexpr int kTag = 1403;
  static constexpr int kTopLabelTag = 9;
  static constexpr int kBottomLabelTag = 10;
  static constexpr int kRowBackgroundTag = 70;
  static constexpr int kAvatarTag = 11;
  static constexpr int kNameTag = 541;
  static constexpr int kChipsTag = 543;

  // Autoreleased; the message becomes the top information line when shown.
  static TournamentRanking* createLeaderBoard(RummyViewController* controller, const std::string& message);
  TournamentRanking(RummyViewController* controller, const std::string& message);

  // Each does nothing for an empty text.
  void setInfoMessage1(const std::string& text);  // the title
  void setInfoMessage2(const std::string& text);  // the top line; fits the table
  void updateTimeoutStringInTournamentRanking(const std::string& text);  // the bottom line
  void reloadMyTable();
  // Made visible with its touches taken again (the leaderboard button on an open popup).
  void showTournamentRanking();
  void backButton();

  engine::Node* getPanel() const;
  engine::extension::TableView* getTable() const { return table_; }
  std::string getTitleText() const;
  const std::vector<const RummyPlayer*>& getPlayers() const { return players_; }

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "TournamentRanking"; }

  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

 private:
  void build();
  void updateVector();
  void acceptTouches();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  engine::Label* infoLabel(int tag) const;

  RummyViewController* controller_;  // borrowed
  std::string firstMessage_;
  std::vector<const RummyPlayer*> players_;  // borrowed from the table model
  engine::Scale9Sprite* panel_ = nullptr;    // child of the layer
  engine::Label* title_ = nullptr;            // child of the header
  engine::extension::TableView* table_ = nullptr;
  engine::Size row_;
  bool built_ = false;
};
