#pragma once
// Operations of areas built beside the table's side of the application,
// reached through these seams until they join (RummyApplication::setTableSeams).
// An empty seam does nothing.
//
// Main thread. Namespace appcore: the application core's records.

#include <functional>
#include <string>

namespace appcore {

struct TableSeams {
  std::function<void(const std::string& tableId, const std::string& round)> getPreviousHandInfo;
  std::function<void(const std::string& eventId, const std::string& tableId)> getLeaderBoardInfo;
  std::function<void()> showFriendList;
  std::function<void(bool, const std::string& tableId, const std::string&, const std::string&)> joinTable;
  std::function<void()> showPromotionalGamesView;
  std::function<void(const std::string& text, const std::string& chips, int kind)> showWinLoseChipsPopupDialog;
  std::function<void(const std::string& eventType, const std::string& dialogType)> showAskForTutorial;
};

}  // namespace appcore
