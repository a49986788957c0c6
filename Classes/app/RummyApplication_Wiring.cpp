// The seams between the application's own areas: where one area reaches
// another's operation through a seam (kept so tests and screens can stand in),
// the application answers it itself unless someone filled it first.

#include "RummyApplication.h"

#include <string>

#include "velmo/InstallTracker.h"

void RummyApplication::fillServiceSeamsWithOwnOperations() {
  // Leaving the table and the table's orientation.
  if (!m_loginHooks.hideRummyTable) {
    m_loginHooks.hideRummyTable = [this](int event) { hideRummyTableWithEventTypeAndPerformEventWithData(event, ""); };
  }
  if (!m_sessionSeams.tableSwitchToLandscape) {
    m_sessionSeams.tableSwitchToLandscape = [this](bool toTable) { tableSwitchToLandscape(toTable); };
  }
  if (!m_sessionSeams.resetVariableForGamePlay) {
    m_sessionSeams.resetVariableForGamePlay = [this](bool restore) { resetVariableForGamePlay(restore); };
  }

  // The joins' steps that belong to the table side.
  JoinHooks& joins = m_joinHooks;
  if (!joins.hideRummyTable) {
    joins.hideRummyTable = [this](int event, const std::string& data) {
      hideRummyTableWithEventTypeAndPerformEventWithData(event, data);
    };
  }
  if (!joins.leaveTable) joins.leaveTable = [this](const std::string& tableId) { leaveTable(tableId); };

  // The table side's requests and lobby screens.
  TableSeams table = getTableSeams();
  if (!table.getPreviousHandInfo) {
    table.getPreviousHandInfo = [this](const std::string& tableId, const std::string& round) {
      getPreviousHandInfo(tableId, round);
    };
  }
  if (!table.getLeaderBoardInfo) {
    table.getLeaderBoardInfo = [this](const std::string& eventId, const std::string& tableId) {
      getLeaderBoardInfo(eventId, tableId);
    };
  }
  if (!table.showFriendList) table.showFriendList = [this] { showFriendList(); };
  if (!table.joinTable) {
    table.joinTable = [this](bool twentyOneCards, const std::string& tableId, const std::string& level,
                             const std::string& source) { joinTable(twentyOneCards, tableId, level, source); };
  }
  if (!table.showPromotionalGamesView) table.showPromotionalGamesView = [this] { showPromotionalGamesView(); };
  // The tournament announcement's chips form (kind 1 is a win).
  if (!table.showWinLoseChipsPopupDialog) {
    table.showWinLoseChipsPopupDialog = [this](const std::string& text, const std::string& chips, int kind) {
      showWinLoseChipsPopupDialog(text, chips, kind == 1);
    };
  }
  setTableSeams(std::move(table));

  // The store's table operations.
  StoreSeams& store = m_storeSeams;
  if (!store.joinNewTournamentTable) {
    store.joinNewTournamentTable = [this](const std::string& id) { joinNewTournamentTable(id); };
  }
  if (!store.joinNewTable) store.joinNewTable = [this] { joinNewTable(); };
  if (!store.leaveTable) store.leaveTable = [this](const std::string& tableId) { leaveTable(tableId); };
  if (!store.set_check_for_mtt) store.set_check_for_mtt = [this](bool check) { set_check_for_mtt(check); };
  if (!store.switchRummyTable) store.switchRummyTable = [this](const std::string& level) { switchRummyTable(level); };

  // The money push's table popups.
  SocialSeams& social = m_socialSeams;
  if (!social.showTournamentWinView) social.showTournamentWinView = [this] { showTournamentWinView(0); };
  if (!social.showAutoSplit) social.showAutoSplit = [this] { showAutoSplit(0); };
  if (!social.autoSplitWaiting) social.autoSplitWaiting = [this] { return getAutoSplitResult() != nullptr; };
  if (!social.showWinChipsDialog) social.showWinChipsDialog = [this] { showWinChipsDialog(0); };
  if (!social.showLoseChipsDialog) social.showLoseChipsDialog = [this] { showLoseChipsDialog(0); };
  if (!social.updateLeaderboardListWithNewChips) {
    social.updateLeaderboardListWithNewChips = [this] { updateLeaderboardListWithNewChips(); };
  }

  // The kept configuration (the pool chooser's player counts read it) and
  // the install tracker's reply that the session-id request carries.
  if (!m_sessionSeams.gameConfiguration) m_sessionSeams.gameConfiguration = [this] { return getGameStuff(); };
  // The login's and the friends' reply's unread badge on the lobby or the table.
  if (!m_sessionSeams.updateIncomingMessageButton) {
    m_sessionSeams.updateIncomingMessageButton = [this] { updateIncomingMessageButton(); };
  }
  // The guided-tutorial flag that the tutorial links set and the points
  // chooser reads starts clear at each login.
  if (!m_sessionSeams.clearDeepLinkTableFlag) {
    m_sessionSeams.clearDeepLinkTableFlag = [this] { setInteractiveTutorialStarted(false); };
  }
  if (!m_sessionSeams.installTrackerReply) {
    m_sessionSeams.installTrackerReply = [] { return velmo::InstallTracker::getInstance()->getResponseString(); };
  }
}
