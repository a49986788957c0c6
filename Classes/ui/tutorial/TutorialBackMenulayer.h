#pragma once
// TutorialBackMenulayer: the tutorial table's back menu (child 1950 of the
// tutorial game layer), the table's back menu reduced to two items that
// slide in from the sides and meet in the middle: Close (1951, back to the
// table) and Exit Tutorial (1952, back to the lobby at once, unasked). It
// is built hidden when it enters the stage; the table's result boards and
// declaration status screen open it from their back action (their own menu
// gives way to it). While shown it is drawn above them, swallows every touch
// on the screen and takes the back key, which closes it.
//
// Main thread only. The controller is borrowed (BackMenuLayer's field).

#include "Classes/ui/table/BackMenuLayer.h"

class TutorialBackMenulayer : public BackMenuLayer {
 public:
  // The initialised, hidden menu for the controller (borrowed), autoreleased; null on failure.
  static TutorialBackMenulayer* createTutorialBackMenulayer(RummyViewController* controller);
  bool init() override;
  // The engine layer's own entry (not the table menu's), then constructBackMenu.
  void onEnter() override;
  // Resets the recorded sub-layer code 18 to 0.
  void onExit() override;

  void constructBackMenu() override;
  void showExitMenu() override;
  void hideOpenedMenu() override;
  void onBackToGamePressed(engine::Ref* sender);
  void updateBackToLobbyButton();

 protected:
  using BackMenuLayer::BackMenuLayer;
};
