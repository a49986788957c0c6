// The table still running for the player after a login (asked, then
// rejoined, at most two rejoins awaiting their replies), switching to
// another table, leaving for another table, whether a player is at the
// table, and whether leaving now needs the player's confirmation.

#include "RummyApplication.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "DialogRules.h"
#include "JoinDecisions.h"
#include "RequestRoad.h"
#include "RummyViewController.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "xmpp/records/ActiveGameCheckStruct.h"
#include "xmpp/records/CPPJoinActiveTableInfo.h"
#include "xmpp/records/JoinActiveGameStruct.h"
#include "xmpp/records/TableLeaveConfirmInfoStruct.h"
#include "xmpp/tasks/platform/CheckActiveGameTask.h"
#include "xmpp/tasks/platform/JoinActiveGameTask.h"
#include "xmpp/tasks/table/SwitchTableTask.h"
#include "xmpp/tasks/table/TableLeaveConfirmationNotifierTask.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kSwitchFailedText = "Error occured while switching table. Please try again.";
// The scheduler key of the wait for the own join's snapshot.
constexpr const char* kOwnJoinSnapshotKey = "OwnJoinSnapshot";
// The hide event that joins the table of the given id once the lobby shows.
constexpr int kHideAndJoinTableEvent = 2;

velmo::Log* logger() { return velmo::Log::getInstance(); }

}  // namespace

// ---- The active table ----

void RummyApplication::getActiveTableData() { sendActiveTableCheck(true); }

void RummyApplication::askActiveTableAgain() { sendActiveTableCheck(false); }

void RummyApplication::sendActiveTableCheck(bool afterLogin) {
  const std::string service = request_road::gameService();
  request_road::sendFor<talk_common::CheckActiveGameTask>(
      *this, [service](talk_common::CheckActiveGameTask& task) { task.GetActiveTable(buzz::Jid(service)); },
      [this, afterLogin](bool ok, std::unique_ptr<talk_common::ActiveGameCheckStruct> record) {
        if (!record) return;
        if (!ok) {
          OnAskForActiveTableError(record->error);
          return;
        }
        if (afterLogin && appcore::isShufflingReply(record->bodyText)) {
          GameHelper::logCrash("Active Table Data", "Showing Shuffle Animation");
          if (m_joinHooks.showTableShufflePopup) {
            m_joinHooks.showTableShufflePopup(appcore::kShuffleTitle, appcore::kShuffleText,
                                              appcore::kShufflePopupSeconds, appcore::kPersonalisedExpPopupTag);
          }
          return;
        }
        const std::string address = record->table.Str();
        if (afterLogin && joinedInThisSession(address)) {
          // The player's own join reached the service before this check and
          // its snapshot built the table: a rejoin would load it twice.
          logger()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", "active table: joined already in this session");
          return;
        }
        if (afterLogin && !address.empty() && (m_isRequestedForJoinTable || m_ownJoinSnapshotPending)) {
          // The player's own join is on its way (or answered, its snapshot
          // not in yet) and the service has seated the player already: the
          // join's snapshot builds the table, so a rejoin now would load it
          // twice. Should the join fail, or its snapshot not come, the table
          // is rejoined then (endOwnJoin).
          logger()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", "active table: waiting for the player's own join");
          m_activeTableAfterOwnJoin = address;
          return;
        }
        if (afterLogin) {
          if (address.empty()) checkAndUpdateOrientation();
          GameHelper::logCrash("Active Table Data", "Ask Table Active");
        }
        OnAskForActiveTableSuccess(address);
      });
}

void RummyApplication::endOwnJoin(bool joined) {
  m_isRequestedForJoinTable = false;
  if (joined) {
    // The snapshot follows the join's reply; the check's table waits for it
    // a while, then is rejoined after all.
    m_ownJoinSnapshotPending = true;
    std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
    scheduleOnceUnderKey(kOwnJoinSnapshotKey, kOwnJoinSnapshotSeconds, [this, alive] {
      if (!alive->alive()) return;
      m_ownJoinSnapshotPending = false;
      if (!m_activeTableAfterOwnJoin.empty()) {
        OnAskForActiveTableSuccess(std::exchange(m_activeTableAfterOwnJoin, std::string()));
      }
    });
    return;
  }
  if (m_activeTableAfterOwnJoin.empty()) return;
  // The join failed: the table the login's check found is rejoined after all.
  OnAskForActiveTableSuccess(std::exchange(m_activeTableAfterOwnJoin, std::string()));
}

void RummyApplication::forgetOwnJoin() {
  m_activeTableAfterOwnJoin.clear();
  m_ownJoinSnapshotPending = false;
  unscheduleKey(kOwnJoinSnapshotKey);
}

bool RummyApplication::joinedInThisSession(const std::string& tableAddress) const {
  if (tableAddress.empty() || m_tablePausedByLostConnection || m_tableFromEndedSession || !getGamePlayLayer()) {
    return false;
  }
  return m_rummyGame && appcore::sameBareAddress(m_rummyGame->getTableId(), tableAddress);
}

void RummyApplication::OnAskForActiveTableSuccess(const std::string& tableAddress) {
  // Rejoins that can no longer be answered (timed out, or their session
  // closed) await nothing: with none left the bound starts again.
  m_rejoinsInFlight.erase(std::remove_if(m_rejoinsInFlight.begin(), m_rejoinsInFlight.end(),
                                         [](const std::weak_ptr<const void>& r) { return r.expired(); }),
                          m_rejoinsInFlight.end());
  if (m_rejoinsInFlight.empty()) m_activeTableJoinAttempts = 0;
  const appcore::RejoinStep step = appcore::rejoinStep(tableAddress.empty(), m_activeTableJoinAttempts);
  if (step.sendRejoin) {
    ++m_activeTableJoinAttempts;
    showMessageDialog(appcore::kRetrievingTableText);
    sendRejoin(tableAddress);
    return;
  }
  if (step.removeLoadingDialog) removeMessageDialog();
  if (getSceneLayerKind() != appcore::SceneLayerKind::kTableScene) {
    endTablePauseAfterLostConnection();
    runPendingDeepLink();
    return;
  }
  // Rejoins still awaiting their replies end the road themselves.
  if (!tableAddress.empty()) return;
  leaveTableSceneWithoutTable();
}

void RummyApplication::leaveTableSceneWithoutTable() {
  endTablePauseAfterLostConnection();
  listenOnceForShowMainScene([this] {
    m_tableController.reset();
    setRummyGame(nullptr);
    runPendingDeepLink();
  });
  StartMainScene();
}

void RummyApplication::sendRejoin(const std::string& tableAddress) {
  const std::string choice = appcore::kRejoinChoice;
  auto inFlight = std::make_shared<const char>(0);
  const bool sent = request_road::sendFor<talk_common::JoinActiveGameTask>(
      *this,
      [tableAddress, choice](talk_common::JoinActiveGameTask& task) {
        task.JoinActiveTable(buzz::Jid(tableAddress), choice);
      },
      [this, tableAddress, inFlight](bool ok, std::unique_ptr<talk_common::JoinActiveGameStruct> record) {
        (void)inFlight;  // held until the reply is handled or the request is gone
        if (!ok) {
          OnJoinActiveTableError(tableAddress, record ? record->error : std::string());
          return;
        }
        GameHelper::logCrash("Active Table Success", "Active Table Success");
        auto info = std::make_unique<CPPJoinActiveTableInfo>();
        info->table_jid = record ? record->from.Str() : tableAddress;
        info->choice = record ? record->choice : std::string();
        OnJoinActiveTableSuccess(info.release());
      });
  // A rejoin that never left awaits no reply: it does not count against the bound.
  if (!sent) {
    if (m_activeTableJoinAttempts > 0) --m_activeTableJoinAttempts;
    return;
  }
  m_rejoinsInFlight.push_back(inFlight);
}

void RummyApplication::OnAskForActiveTableError(const std::string& error) {
  logger()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "Ask for active table error : %s", error.c_str());
  // A table cut off by a lost connection is not rejoined without the check:
  // it cannot go on, so it does not stay on screen, paused.
  if (m_tablePausedByLostConnection && getSceneLayerKind() == appcore::SceneLayerKind::kTableScene) {
    removeMessageDialog();
    leaveTableSceneWithoutTable();
    return;
  }
  endTablePauseAfterLostConnection();
}

void RummyApplication::OnJoinActiveTableSuccess(CPPJoinActiveTableInfo* info) {
  std::unique_ptr<CPPJoinActiveTableInfo> owned(info);
  showMessageDialog(appcore::kRetrievingPreviousTableText);
  m_activeTableJoinAttempts = 0;
  runPendingDeepLink();
}

void RummyApplication::OnJoinActiveTableError(const std::string&, const std::string& error) {
  logger()->writeLog(velmo::Log::LOG_ERROR, kLogTag, "%s", "In OnJoinActiveTableError");
  removeMessageDialog();
  endTablePauseAfterLostConnection();
  setRummyGame(nullptr);
  m_activeTableJoinAttempts = 0;
  if (getSceneLayerKind() == appcore::SceneLayerKind::kLobby) {
    runPendingDeepLink();
    return;
  }
  // The popup waits for the lobby, so that it is not lost with the table scene.
  listenOnceForShowMainScene([this, error] {
    m_tableController.reset();
    showPopupOnceLobbyEntered(appcore::kPopupTitle, error, appcore::kMessagePopupTag);
    runPendingDeepLink();
  });
  StartMainScene();
}

void RummyApplication::runPendingDeepLink() {
  if (m_lifeCycleHooks.processDeepLinkURL) m_lifeCycleHooks.processDeepLinkURL();
  if (m_joinHooks.processDeepLinkReferralCode) m_joinHooks.processDeepLinkReferralCode();
}

// ---- Switching tables ----

void RummyApplication::switchRummyTable(const std::string& level) {
  if (!m_rummyGame || !m_tableController) return;
  const std::string network = velmo::DeviceHelper::getInstance()->getNetworkType();
  showMessageDialog(appcore::kSwitchingText);
  const std::string table = m_rummyGame->getTableId();
  std::shared_ptr<talk_base::SafetyFlag> alive = requestGuard();
  // The location is collected without a prompt; whatever the answer, the switch goes.
  askLocation(
      [this, alive, level, table, network](bool, const std::string& latitude, const std::string& longitude) {
        if (!alive->alive()) return;
        request_road::sendFor<Zuver_Ediriz::SwitchTableTask>(
            *this,
            [table, level, latitude, longitude, network](Zuver_Ediriz::SwitchTableTask& task) {
              task.switchTable(table, level, latitude, longitude, network);
            },
            [this](bool ok, std::unique_ptr<std::string> text) {
              if (ok) {
                removeMessageDialog();
              } else {
                OnSwitchTableError(text.release());
              }
              if (m_joinHooks.restoreFloatingButton) m_joinHooks.restoreFloatingButton();
            });
      },
      false);
}

void RummyApplication::onSwitchTableListenerResponseReceived(std::string* unused) {
  delete unused;
  logger()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", "the server asks for a table switch");
  removePopupDialogsIfAny();
  switchRummyTable("");
}

void RummyApplication::OnSwitchTableError(std::string* text) {
  std::unique_ptr<std::string> owned(text);
  removeMessageDialog();
  const std::string message = owned && !owned->empty() ? *owned : std::string(kSwitchFailedText);
  if (m_screens) m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, message, appcore::kMessagePopupTag);
}

void RummyApplication::OnSwitchTableSuccess() { removeMessageDialog(); }

void RummyApplication::leaveCurrentTableAndJoinNewTableWithId(const std::string& tableId) {
  if (!m_rummyGame) return;
  if (m_joinHooks.leaveTable) m_joinHooks.leaveTable(m_rummyGame->getTableId());
  if (m_joinHooks.hideRummyTable) m_joinHooks.hideRummyTable(kHideAndJoinTableEvent, tableId);
}

// ---- Players and leaving ----

bool RummyApplication::checkIfPlayerIsInGame(const std::string& address) const {
  if (!m_rummyGame) return false;
  for (const auto& [seat, player] : m_rummyGame->getActivePlayersVector()) {
    if (player && appcore::sameBareAddress(player->getPlayerId(), address)) return true;
  }
  for (const RummyPlayerWithCards* watcher : m_rummyGame->getWatchingPlayersVector()) {
    if (watcher && appcore::sameBareAddress(watcher->getPlayerId(), address)) return true;
  }
  return false;
}

void RummyApplication::askTableLeaveConfirmationNotifier(const std::string& tableId) {
  // The question names its table by its address.
  request_road::sendFor<Zuver_Ediriz::TableLeaveConfirmationNotifierTask>(
      *this, [tableId](Zuver_Ediriz::TableLeaveConfirmationNotifierTask& task) { task.askIfMatchMakingDone(tableId); },
      [this, tableId](bool ok, std::unique_ptr<Zuver_Ediriz::TableLeaveConfirmInfoStruct> record) {
        if (!ok || !record) return;
        if (record->confirm) {
          if (getGamePlayLayer() && m_joinHooks.showLeaveConfirmation) m_joinHooks.showLeaveConfirmation(record->msg);
          return;
        }
        if (m_joinHooks.leaveTable) m_joinHooks.leaveTable(tableId);
        showMessageDialog(appcore::kProcessingText, false);
      });
}
