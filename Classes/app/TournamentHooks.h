#pragma once
// The seams of the player-information, tournament and reminder areas
// (RummyApplication_PlayerInfo.cpp, RummyApplication_Tournaments.cpp,
// RummyApplication_Reminders.cpp): what they ask of the table controller,
// of the lobby's tournament banner and winner popup, and of the joins area.
//
// Main thread. Whoever builds the table controller's screens, the lobby
// panels and the joins fills these with RummyApplication::setTournamentHooks;
// an empty hook does nothing, except where its line says what happens instead.

#include <functional>
#include <string>

#include "xmpp/records/MTTNotificationStruct.h"
#include "xmpp/records/updatedInfoOfWidget.h"

class RummyPlayer;
namespace engine {
class Node;
}  // namespace engine
namespace Zuver_Ediriz {
struct JoinTournamentStruct;
struct LadderTournamentJoinStruct;
struct MttLeaderBoardInfoStruct;
struct RummyResultStruct;
}  // namespace Zuver_Ediriz

struct TournamentHooks {
  // ---- The table controller (RummyViewController) ----
  // Records handed to these are borrowed: the controller keeps its own copy.
  // getAndShowPreviousHandInfo; empty: the application asks with the table
  // model's id and round count itself.
  std::function<void()> getAndShowPreviousHandInfo;
  // getAndShowLeaderBoardInfo; empty: the application asks with the table
  // model's tournament event id and table id itself.
  std::function<void()> getAndShowLeaderBoardInfo;
  std::function<void(const Zuver_Ediriz::RummyResultStruct& result)> previousHandArrived;
  std::function<void(const std::string& error)> previousHandFailed;
  std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct& board)> leaderBoardArrived;
  std::function<void(const std::string& error)> leaderBoardFailed;

  // ---- The lobby's tournament notices ----
  // PopUpDialog::createAndShowTourneyWinenrPopup with the winner page's address.
  std::function<void(const std::string& url)> showTourneyWinnerPopup;
  // MTTNotificationInfoBanner::createNotificationInfoBanner: the banner node
  // (autoreleased; the caller adds it), or null.
  std::function<engine::Node*(bool fromServer)> createNotificationInfoBanner;
  // MTTNotificationInfoBanner::updateMttNotificationInfo on a banner made above.
  std::function<void(engine::Node* banner)> updateMttNotificationInfo;
};
