#pragma once
// ResultMenuLayer: the menu behind the back key while a round's result or the
// declaration status covers the table: a translucent black layer with
// "Close menu", "Back to game" (result boards only) and "Stand-up next round"
// sliding in from the sides. Its owner adds it as child 1950 (z 1950) and
// opens it through BackMenuLayer::onBackPressed; on the tutorial table that
// opens the tutorial's back menu (the table layer's child 1950) instead. The stand-up item flips the
// controller's stand-up-next-round flag at once (the request is not
// confirmed) and shows a tick while the flag stands.
//
// Main thread only. The controller is borrowed and may be null: then the
// stand-up item sends nothing and "Back to game" only restores the table's
// add-cash button.

#include <vector>

#include "Classes/ui/table/BackMenuLayer.h"

class ResultMenuLayer : public BackMenuLayer {
 public:
  static constexpr int kBackToGameTag = kExitTag;

  // A hidden menu; `resultMode` puts "Back to game" in the column.
  static ResultMenuLayer* createResultMenuLayer(RummyViewController* controller, bool resultMode);
  bool init() override;
  void onEnter() override;

  void constructBackMenu() override;
  void showExitMenu() override;
  void hideOpenedMenu() override;

  void onCloseButtonPressed(engine::Ref* sender);
  void onBackToGamePressed(engine::Ref* sender);
  void onStandUpNextRoundButtonPressed(engine::Ref* sender);
  void handelTabtoUpNextRound();
  void updateBackToLobbyButton();
  void changeStabdupNexRoundImage();
  void updateStandupBtnOnResultScrollingLayer();

  bool isResultMode() const { return resultMode; }

 protected:
  ResultMenuLayer(RummyViewController* controller, bool result) : BackMenuLayer(controller), resultMode(result) {}
  // The items of the column, top to bottom.
  std::vector<engine::MenuItemSprite*> columnItems() const;

  bool resultMode = false;
};
