#pragma once
// RummyPromotionalGamesLayer: the popup listing the promoted games: a dimmed
// screen, a panel titled "More Games" with one row per game (its name and a
// "Play" button that opens the game's link). A touch that ends outside the
// panel, or the back key, closes it.
//
// Main thread. The application lends its list for the call only, so the
// popup keeps its own copies; it adds the popup with tag 1313. Node tags:
// panel 1 holding the title 2 and the rows 100 + index, each row holding
// the name 3 and the "Play" menu and item 4.

#include <string>
#include <vector>

#include "Classes/app/CPPPromotionalGame.h"
#include "SocialDialog.h"

class RummyPromotionalGamesLayer : public SocialDialog {
 public:
  static constexpr int kPanelTag = 1;
  static constexpr int kTitleTag = 2;
  static constexpr int kNameTag = 3;
  static constexpr int kPlayTag = 4;
  static constexpr int kFirstRowTag = 100;
  // At most this many rows are shown.
  static constexpr int kMaxRows = 4;

  static RummyPromotionalGamesLayer* createPromotionalGamesLayer(const std::vector<CPPPromotionalGame*>& games);
  const std::vector<CPPPromotionalGame>& games() const { return games_; }
  // Opens the link of the game at `index` through the host; nothing for a
  // game without a link or an index outside the list.
  void playButtonPressed(int index);
  std::string getDescription() const override { return "RummyPromotionalGamesLayer"; }

 private:
  RummyPromotionalGamesLayer() = default;
  void build() override;
  void addRow(engine::Node* panel, int index, const engine::Size& row, float y);
  std::vector<CPPPromotionalGame> games_;
};
