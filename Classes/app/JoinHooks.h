#pragma once
// The seams of the join, active-table and replay areas
// (RummyApplication_Joins.cpp, RummyApplication_ActiveTable.cpp,
// RummyApplication_Replays.cpp, RummyApplication_JoinErrors.cpp): the lobby
// and table screens, the web actions and the table requests built elsewhere.
//
// Main thread. Whoever builds one fills its hook with
// RummyApplication::setJoinHooks; an empty hook does nothing, and a question
// answers false.

#include <functional>
#include <string>

// The records of these areas, as the application's header names them.
struct CPPCreateTable;
struct CPPJoinActiveTableInfo;
namespace Zuver_Ediriz {
struct JoinPublicTableStruct;
struct JoinTournamentStruct;
struct ReplayPreviouslyPlayedTablesInfoStruct;
struct ReplayTableAgainInfoStruct;
struct TableConfirmationStruct;
struct TableJoinConfirmStruct;
}  // namespace Zuver_Ediriz
namespace appcore {
enum class JoinKind;  // JoinDecisions.h
}  // namespace appcore

struct JoinHooks {
  // ---- Lobby and choosers ----
  // The points-table chooser is showing (getMoneyRummyPointsTableInfoLayer).
  std::function<bool()> isPointsChooserShowing;
  // TableSelectionLayer::tableJoinConfirmationRecieved(heading, msg, level, point) on it.
  std::function<void(const std::string& heading, const std::string& msg, const std::string& level,
                     const std::string& point)>
      pointsChooserConfirmation;
  // The pool chooser is showing (getPoolTableInfoLayer).
  std::function<bool()> isPoolChooserShowing;
  // CreatePoolTable::onConfirmationRecieved(heading, msg, point, level) on it.
  std::function<void(const std::string& heading, const std::string& msg, const std::string& point,
                     const std::string& level)>
      poolChooserConfirmation;
  // MainScene::addFundsBtnPressed(no sender, touch ended) on the running lobby.
  std::function<void()> addFundsOnLobby;
  // The history popup (PreviouslyPlayedTablesInfoLayer::createPreviouslyPlayedTables)
  // added to the running lobby, made from the kept list (borrowed for the call).
  std::function<void(const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct& list)> showPreviouslyPlayedTables;
  // The table-shuffle popup (PopUpDialog::createPersonalisedTableShufflePopup).
  std::function<void(const std::string& title, const std::string& message, float seconds, int tag)>
      showTableShufflePopup;

  // ---- Table screen ----
  // GamePlayLayer::sitOnTableAtEmptyIndex on the showing game layer.
  std::function<void()> sitOnTableAtEmptyIndex;
  // The table's game layer shows its in-table menu (child 1950): its
  // BackMenuLayer::showConfirmationPopupForPointRummy(message); false when it is not there.
  std::function<bool(const std::string& message)> showLeaveConfirmation;
  // The table scene's floating button (child 1366) made fully opaque, when there is one.
  std::function<void()> restoreFloatingButton;
  // Leaves the table screen: hideRummyTableWithEventTypeAndPerformEventWithData(event, data).
  std::function<void(int event, const std::string& data)> hideRummyTable;

  // ---- Table requests ----
  // The leave request of a table (RummyApplication::leaveTable).
  std::function<void(const std::string& tableId)> leaveTable;

  // ---- Web actions ----
  // RummyApplication::processDeepLinkReferralCode (after the pending deep link).
  std::function<void()> processDeepLinkReferralCode;
};
