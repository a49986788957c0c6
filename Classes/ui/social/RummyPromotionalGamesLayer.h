#pragma once
// RummyPromotionalGamesLayer: the popup "Try other exciting products": a
// dimmed screen with a panel that shows the promoted games side by side in a
// horizontal scroll view, each its downloaded picture (SpritePromotion) with
// the game's name under it. A tap on a picture opens the game's link in the
// system browser and leaves the popup open; a touch that ends outside the
// panel, or the back key, closes it.
//
// Main thread. The application lends its list for the call only, so the
// popup keeps its own copies; it adds the popup with tag 1313. Node tags:
// panel 1001 holding the header, the title 400, the body, the hidden cross
// and the scroll view 1002, whose cells are tagged with the game's index and
// hold the picture (tagged the same) and the name 301.

#include <string>
#include <vector>

#include "Classes/app/CPPPromotionalGame.h"
#include "SocialDialog.h"

namespace engine {
class Sprite;
}

class RummyPromotionalGamesLayer : public SocialDialog {
 public:
  static constexpr int kPanelTag = 1001;
  static constexpr int kScrollTag = 1002;
  static constexpr int kTitleTag = 400;
  static constexpr int kNameTag = 301;
  static constexpr float kCellGap = 10;
  static constexpr const char* kTitle = "Try other exciting products";

  static RummyPromotionalGamesLayer* createPromotionalGamesLayer(const std::vector<CPPPromotionalGame*>& games);
  const std::vector<CPPPromotionalGame>& games() const { return games_; }
  // One cell: the game's picture and its name under it.
  engine::Sprite* getSpriteForGame(const CPPPromotionalGame& game, int index);
  // Lays the cells out side by side, centred when they are narrower than the view.
  void prepareScrollView();
  // Opens the link of the game whose index is the cell's tag (nothing for
  // another tag or a game without a link); the popup stays.
  void itemSelected(engine::Node* cell);
  void BackButton(engine::Ref* sender) { closeDialog(); }
  void closeWindow() { closeDialog(); }
  const engine::Size& getCellSize() const { return cell_; }
  // Where the k-th cell's centre lies across a view `viewWidth` wide holding
  // `count` cells `cellWidth` wide, and how wide the scrolled area is.
  static float cellCentre(int k, int count, float cellWidth, float viewWidth);
  static float contentWidth(int count, float cellWidth, float viewWidth);
  std::string getDescription() const override { return "RummyPromotionalGamesLayer"; }

 private:
  RummyPromotionalGamesLayer() = default;
  void build() override;
  void chooseCellSize(float viewHeight);
  std::vector<CPPPromotionalGame> games_;
  engine::Size cell_;
};
