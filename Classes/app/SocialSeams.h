#pragma once
// The seams of the social areas (RummyApplication::setSocialSeams):
// operations of areas built beside them (the store's win and loss dialogs,
// the table screen's tournament winner view and auto-split scorecard, the
// leaderboard), reached through these seams until they join. An empty seam
// does nothing; a question answers false.
//
// Main thread. Namespace appcore: the application core's plain records.

#include <functional>

namespace appcore {

struct SocialSeams {
  std::function<void()> showWinChipsDialog;
  std::function<void()> showLoseChipsDialog;
  std::function<void()> showTournamentWinView;
  std::function<void()> showAutoSplit;
  // A pool auto-split result waits to be shown.
  std::function<bool()> autoSplitWaiting;
  std::function<void()> updateLeaderboardListWithNewChips;
};

}  // namespace appcore
