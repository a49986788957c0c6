// Tournaments outside a table: joining a tournament table and a multi-table
// tournament, registering and withdrawing, the seat confirmation, and the
// game-start, winner and ladder pushes.

#include <memory>
#include <string>

#include "AppScreens.h"
#include "DeferredPopups.h"
#include "DialogRules.h"
#include "RequestRoad.h"
#include "RummyApplication.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/LocationRetriever.h"
#include "xmpp/records/AddFundDataStruct.h"
#include "xmpp/records/GameStartStruct.h"
#include "xmpp/records/JoinTournamentStruct.h"
#include "xmpp/records/LadderTournamentJoinStruct.h"
#include "xmpp/records/MTTConfirmDataStruct.h"
#include "xmpp/records/WinnerPopupStruct.h"
#include "xmpp/records/updatedInfoOfWidgetList.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/tasks/lobby/JoinTournamentTableTask.h"
#include "xmpp/tasks/lobby/MTTConfirmDataNotifierTask.h"
#include "xmpp/tasks/lobby/TournamentJoinNotifierTask.h"
#include "xmpp/tasks/lobby/TournamentRegisterNotifierTask.h"

namespace {

constexpr const char* kJoiningTournamentTableText = "Joining tournament table...";
constexpr const char* kJoiningTournamentText = "Joining tournament";
constexpr const char* kWithdrawingText = "Withdrawing from tournament";
constexpr const char* kLocationRequiredText =
    "This app requires access to your location. Please enable your location from mobile settings";
constexpr const char* kNoFundsText = "You don't have sufficient funds to play!";
constexpr const char* kRegisterFailedText = "Error occured while registering. Please try again.";

}  // namespace

// ---- Shared by this area ----

void RummyApplication::showTournamentPopup(const std::string& title, const std::string& message,
                                           bool removeLoading) {
  if (removeLoading) removeMessageDialog();
  if (m_screens) m_screens->createAndShowPopUpDialog(title, message, appcore::kMessagePopupTag);
}

// ---- Joining a tournament table ----

void RummyApplication::JoinTournamentTable(int level) {
  m_isRequestedForJoinTable = true;
  showMessageDialog(kJoiningTournamentTableText);
  const bool promptRequired = m_locationPopUpEnabledTournament;
  std::weak_ptr<bool> alive = requestGuard();
  velmo::LocationRetriever::getInstance()->getLocation(
      [this, alive, level, promptRequired](bool granted, const std::string& latitude, const std::string& longitude) {
        if (alive.expired()) return;
        if (!granted && promptRequired) {
          // Refused: the popup shows 2 s later and takes the loading dialog with it.
          m_isRequestedForJoinTable = false;
          const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kErrorPopup);
          scheduleOnceUnderKey(row.key, row.delaySeconds, [this] { showErrMsg(0, kLocationRequiredText); });
          notifyPermissionDenied("location_permission");
          return;
        }
        sendTournamentJoin(level, latitude, longitude);
      },
      promptRequired);
}

void RummyApplication::sendTournamentJoin(int level, const std::string& latitude, const std::string& longitude) {
  using Task = Zuver_Ediriz::JoinTournamentTableTask;
  const std::string service = request_road::gameService();
  const std::string networkType = velmo::DeviceHelper::getInstance()->getNetworkType();
  const std::string extra = m_tournamentHooks.takeJoinExtra ? m_tournamentHooks.takeJoinExtra() : std::string();
  std::map<std::string, std::string> location{{"latitude", latitude}, {"longitude", longitude}};
  const bool queued = request_road::sendFor<Task>(
      *this,
      [service, location, networkType, level, extra](Task& task) {
        task.requestTournamentTable(buzz::Jid(service), location, networkType, level, extra);
      },
      [this](bool ok, std::unique_ptr<Zuver_Ediriz::JoinTournamentStruct> record) {
        m_isRequestedForJoinTable = false;
        if (ok) return;
        // Owned by the schedule until the popup runs; a newer refusal replaces it.
        std::shared_ptr<Zuver_Ediriz::JoinTournamentStruct> held(std::move(record));
        const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kTournamentTableError);
        scheduleOnceUnderKey(row.key, row.delaySeconds, [this, held] {
          OnJoinTournamentTableError(0, held ? new Zuver_Ediriz::JoinTournamentStruct(*held) : nullptr);
        });
      });
  // A join that never left is not under way.
  if (!queued) m_isRequestedForJoinTable = false;
}

void RummyApplication::OnJoinTournamentTableError(float, Zuver_Ediriz::JoinTournamentStruct* record) {
  std::unique_ptr<Zuver_Ediriz::JoinTournamentStruct> owned(record);
  unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kTournamentTableError).key);
  const auto turnBack = [this] {
    if (m_sessionSeams.tableSwitchToLandscape) m_sessionSeams.tableSwitchToLandscape(false);
  };
  if (owned && owned->buy_chip) {
    const std::string message = owned->error.empty() ? kNoFundsText : owned->error;
    if (m_addFundsRelatedInfo && m_addFundsRelatedInfo->add_funds_status == "hidden") {
      turnBack();
      showTournamentPopup(appcore::kPopupTitle, message, false);
    } else if (m_screens) {
      TwoButtonPopup popup{appcore::kPopupTitle, message, "Add Funds", "", false, appcore::kMessagePopupTag, {}};
      std::weak_ptr<bool> alive = requestGuard();
      popup.callback = [this, alive, turnBack](int value) {
        if (alive.expired()) return;
        turnBack();
        if (value == 2 && getSceneLayerKind() == appcore::SceneLayerKind::kLobby && m_tournamentHooks.lobbyAddFunds) {
          m_tournamentHooks.lobbyAddFunds();
        }
      };
      m_screens->createAndShowPopUpDialog(popup);
    }
  } else if (owned && !owned->error.empty()) {
    if (owned->error.find("KYC") != std::string::npos) sendUserJourneyEvent("Error_Play_Now_Pool_KYC");
    if (owned->error.find("GPS") != std::string::npos) sendUserJourneyEvent("Error_Location_Banned_State_on_Table");
    if (m_screens) {
      TwoButtonPopup popup{appcore::kPopupTitle, owned->error, "Ok", "", false, appcore::kMessagePopupTag, {}};
      std::weak_ptr<bool> alive = requestGuard();
      popup.callback = [alive, turnBack](int) {
        if (!alive.expired()) turnBack();
      };
      m_screens->createAndShowPopUpDialog(popup);
    }
  }
  owned.reset();
  removeMessageDialog();
}

void RummyApplication::joinNewTournamentTable(const std::string& mttId) {
  if (!m_mineInfo) return;
  using Task = Zuver_Ediriz::TournamentJoinNotifierTask;
  const std::string service = request_road::gameService();
  const std::string me = m_mineInfo->GetJid().BareJid().Str();
  const std::string platform = GameHelper::getPlatform();
  request_road::sendFor<Task>(
      *this, [service, me, mttId, platform](Task& task) { task.askMTTJoinConfirmation(service, me, mttId, platform); },
      [](bool, std::unique_ptr<std::string>) {});
}

// ---- Registering and withdrawing ----

void RummyApplication::registerTournamentFromServer(const std::string& tournamentId) {
  sendTournamentRegistration(tournamentId, false);
}

void RummyApplication::withdrawTournamentFromServer(const std::string& tournamentId) {
  sendTournamentRegistration(tournamentId, true);
}

void RummyApplication::sendTournamentRegistration(const std::string& tournamentId, bool withdraw) {
  using Task = Zuver_Ediriz::TournamentRegisterNotifierTask;
  showMessageDialog(withdraw ? kWithdrawingText : kJoiningTournamentText);
  const std::string service = request_road::gameService();
  request_road::sendFor<Task>(
      *this,
      [service, tournamentId, withdraw](Task& task) {
        if (withdraw) {
          task.withdrawTournament(service, tournamentId);
        } else {
          task.registerTournament(service, tournamentId);
        }
      },
      [this, withdraw](bool ok, std::unique_ptr<Zuver_Ediriz::LadderTournamentJoinStruct> record) {
        if (!record) record = std::make_unique<Zuver_Ediriz::LadderTournamentJoinStruct>();
        if (ok && withdraw) onTournamentWithdrawSuccess(record.release());
        if (ok && !withdraw) onTournamentRegisterSuccess(record.release());
        if (!ok && withdraw) onTournamentWithdrawError(record.release());
        if (!ok && !withdraw) onTournamentRegisterError(record.release());
      });
}

void RummyApplication::onTournamentRegisterSuccess(Zuver_Ediriz::LadderTournamentJoinStruct* reply) {
  std::unique_ptr<Zuver_Ediriz::LadderTournamentJoinStruct> owned(reply);
  removeMessageDialog();
  if (owned) showTournamentPopup(owned->title, owned->infostr1, false);
}

void RummyApplication::onTournamentWithdrawSuccess(Zuver_Ediriz::LadderTournamentJoinStruct* reply) {
  onTournamentRegisterSuccess(reply);
}

void RummyApplication::onTournamentRegisterError(Zuver_Ediriz::LadderTournamentJoinStruct* reply) {
  std::unique_ptr<Zuver_Ediriz::LadderTournamentJoinStruct> owned(reply);
  // A refusal without any text would show an empty popup: the task's own text instead.
  const std::string error = owned && !owned->error.empty() ? owned->error : kRegisterFailedText;
  showTournamentPopup(appcore::kPopupTitle, error, true);
}

void RummyApplication::onTournamentWithdrawError(Zuver_Ediriz::LadderTournamentJoinStruct* reply) {
  onTournamentRegisterError(reply);
}

// ---- Seat confirmation ----

void RummyApplication::getUserMTTConfirmation(std::string msg, std::string heading, std::string id) {
  if (!m_screens) return;
  TwoButtonPopup popup{heading, msg, "Confirm", "Cancel", false, appcore::kMessagePopupTag, {}};
  std::weak_ptr<bool> alive = requestGuard();
  popup.callback = [this, alive, id](int value) {
    if (!alive.expired()) sendMTTConfirmationToServer(value == 2 ? "yes" : "no", id);
  };
  m_screens->createAndShowPopUpDialog(popup);
}

void RummyApplication::sendMTTConfirmationToServer(const std::string& answer, const std::string& id) {
  using Task = Zuver_Ediriz::MTTConfirmDataNotifierTask;
  const std::string service = request_road::gameService();
  request_road::sendFor<Task>(
      *this, [service, answer, id](Task& task) { task.sendConfirmationToServer(service, answer, id); },
      [](bool, std::unique_ptr<Zuver_Ediriz::MTTConfirmDataStruct>) {});
}

// ---- Tournament pushes ----

void RummyApplication::onGameStartListenerReceived(Zuver_Ediriz::GameStartStruct* start) {
  if (start) showTournamentPopup(appcore::kPopupTitle, start->info, false);
}

void RummyApplication::onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* winner) {
  std::unique_ptr<Zuver_Ediriz::WinnerPopupStruct> owned(winner);
  if (owned && m_tournamentHooks.showTourneyWinnerPopup) m_tournamentHooks.showTourneyWinnerPopup(owned->url);
}

void RummyApplication::onNewLadderEvent(Zuver_Ediriz::updatedInfoOfWidgetList* widgets) {
  m_ladderWidgets.clear();
  if (!widgets) return;
  for (const Zuver_Ediriz::updatedInfoOfWidget& widget : widgets->widgets) updateLadderEvent(widget);
}

void RummyApplication::updateLadderEvent(const Zuver_Ediriz::updatedInfoOfWidget& widget) {
  m_ladderWidgets.push_back(widget);
}

std::vector<Zuver_Ediriz::updatedInfoOfWidget> RummyApplication::getUpdatedWidgetInfo() const {
  return m_ladderWidgets;
}
