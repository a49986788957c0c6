#pragma once
// MoneyRummyTableMoneyInfoLayer: the points-level chooser, a modal popup over
// the lobby (tag 107) with the player's money in its header and the per-point
// levels of the 13-card or the 21-card points tables as a grid of cells
// (PointsLevelRules). A pressed level asks the application for its join
// confirmation; the answer (tableJoinConfirmationRecieved) goes through
// PointsJoinConfirmation: the Confirm / Cancel dialog 2122, the admission
// checks and the join.
//
// Main thread. Made by createMoneyRummyTableMoneyInfoLayer (unattached,
// tagged 107; the caller's node owns it). Everything is built when it enters
// the scene. It swallows every touch and consumes every key release; a touch
// beginning outside its touch area, the back key and the close button close
// it, outside the guided tutorial (read at each event). The 21-card list is
// the layer's own copy, made afresh from the application's 21-card levels
// each time the grid is built.
// Files: MoneyRummyTableMoneyInfoLayer.cpp.
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/ui/Widget.h"
#include "xmpp/records/MoneyRummyTablePointsInfoStruct.h"

namespace engine {
class Ref;
}  // namespace engine

class MoneyRummyTableMoneyInfoLayer : public engine::Layer {
 public:
  static constexpr int kTag = 107;
  static constexpr int kTouchAreaTag = 105;
  static constexpr int kScrollTag = 104;
  static constexpr int kAmountTag = 103;
  static constexpr int kCloseTag = 106;
  static constexpr int kHeaderTag = 108;
  static constexpr int kInnerBoxTag = 109;
  static constexpr int kPerPointTag = 110;
  static constexpr int kPopupTag = 111;
  static constexpr int kHeaderLabelTag = 2300;

  // The chooser for the mode ("TwentyOneCards", or any other text for 13
  // cards), or null when the layer cannot be made; unattached.
  static MoneyRummyTableMoneyInfoLayer* createMoneyRummyTableMoneyInfoLayer(const std::string& mode);
  void onEnter() override;
  void onExit() override;

  // The popup, its header and the grid of the mode's levels.
  void createMoneyRummyPointsTableScrollView();
  void showCloseButton();
  void acceptTouchesOnPopUp();
  // The largest money per point of the levels, as decimal text.
  static std::string findBigestAmount(const std::vector<Zuver_Ediriz::MoneyRummyTablePointsInfoStruct>& levels);
  void tablePointsButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void closeButtonForTablePointsCb(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  // Records sub-layer 0 and removes the chooser.
  void onCloseButtonPressed();
  // The minimum-balance overlay on a level cell.
  void addOverlay(engine::Node* cell, const std::string& minMoney);
  // The server's answer: the dialog 2122 (none while one shows).
  void tableJoinConfirmationRecieved(const std::string& heading, const std::string& message, const std::string& level,
                                     const std::string& point);

  const std::string& getMode() const { return mode_; }
  bool isTwentyOneCards() const;

 protected:
  MoneyRummyTableMoneyInfoLayer() = default;

 private:
  // The mode's level list: the application's 13-card levels, or the own 21-card copy.
  const std::vector<Zuver_Ediriz::MoneyRummyTablePointsInfoStruct>* levels() const;
  void rebuildTwentyOneList();
  engine::Node* createCell(int index, const Zuver_Ediriz::MoneyRummyTablePointsInfoStruct& level, float width,
                           float height, float innerWidth, float innerHeight);
  void layoutGrid(engine::Node* popup, engine::Node* header, engine::Node* scroll);
  void startGuidedTable(int index);
  bool guided() const;

  engine::Size visibleSize_;
  std::string mode_;
  std::vector<Zuver_Ediriz::MoneyRummyTablePointsInfoStruct> twentyOne_;
  bool hasLevels_ = false;
};
