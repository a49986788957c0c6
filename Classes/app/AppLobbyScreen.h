#pragma once
// What the game configuration reply and the money pushes ask of the lobby
// (MainScene) and of the points-table chooser (TableSelectionLayer). The
// screens derive from these beside their engine layer; the application finds
// them on the running scene and skips a layer that does not offer them.
// Main thread only; every operation does nothing by default.

#include <string>

// The lobby's widgets that the configuration turns on (the application calls
// them in the configuration reply's order, only while the lobby runs).
class AppLobbyScreen {
 public:
  virtual ~AppLobbyScreen() = default;
  // The incoming-messages button again.
  virtual void refresh() {}
  virtual void createRewardsButton() {}
  virtual void showUnreadNotificationBtn(const std::string& count) {}
  virtual void showRulesButton() {}
  virtual void showVipBtn(const std::string& pictureAddress, bool shown) {}
  virtual void showPreviouslyPlayedVideosBtn() {}
  // The invite button when the configuration carries its sharing record.
  virtual void showShareButton() {}
  virtual void showAddFundsBtn() {}
};

// The points-table chooser (child 107 of the running screen).
class AppPointsChooser {
 public:
  virtual ~AppPointsChooser() = default;
  // The balance box and the current view again, after a deposit or a new configuration.
  virtual void UpdateValuesAfterDeposit() {}
};

// The open game-request list (child 1428 of the lobby or the table scene).
class AppRequestList {
 public:
  virtual ~AppRequestList() = default;
  // Re-reads the application's invitations and redraws the rows.
  virtual void refresh() = 0;
};
