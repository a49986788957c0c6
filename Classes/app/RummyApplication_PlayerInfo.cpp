// The table screen's information requests: a player's profile, the previous
// hand of the table and the tournament leaderboard. The profile's reply goes
// to the profile handlers (the table model or the lobby); the other two go
// to the table controller, which keeps its own copy.

#include <memory>
#include <string>

#include "RequestRoad.h"
#include "RummyApplication.h"
#include "RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "xmpp/records/CPPGameError.h"
#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/tasks/lobby/GetPlayerInfoTask.h"
#include "xmpp/tasks/lobby/MTTLeaderBoardNotifierTask.h"
#include "xmpp/tasks/table/GetPreviousHandInfoNotifierTask.h"

// ---- Player information ----

void RummyApplication::sendPlayerInfoRequest(const std::string& tableId, const std::string& playerId) {
  using Task = Zuver_Ediriz::GetPlayerInfoTask;
  request_road::sendFor<Task>(
      *this, [tableId, playerId](Task& task) { task.getPlayerInfo(tableId, playerId); },
      [this, tableId](bool ok, std::unique_ptr<Zuver_Ediriz::GamePlayerInfoStruct> record) {
        if (ok) {
          OnGetPlayerInfoSuccess(record.release());
          return;
        }
        // A refused reply names no table: it is the table that was asked, so
        // the refusal still reaches it; and it never goes without a text.
        auto error = std::make_unique<CPPGameError>();
        error->from = record && !record->from.empty() ? record->from : tableId;
        error->error = record && !record->error.empty() ? record->error : Task::kDefaultError;
        OnGetPlayerInfoError(error.release());
      });
}

// ---- Previous hand ----

void RummyApplication::getAndShowPreviousHandInfo() {
  if (m_tournamentHooks.getAndShowPreviousHandInfo) {
    m_tournamentHooks.getAndShowPreviousHandInfo();
    return;
  }
  if (m_rummyGame && m_tableController) {
    getPreviousHandInfo(m_tableController->getTableId(), std::to_string(m_rummyGame->getRoundCount()));
  }
}

void RummyApplication::getPreviousHandInfo(const std::string& tableId, const std::string& roundNumber) {
  using Task = Zuver_Ediriz::GetPreviousHandInfoNotifierTask;
  request_road::sendFor<Task>(
      *this, [tableId, roundNumber](Task& task) { task.getPreviousHandInfo(tableId, roundNumber); },
      [this](bool ok, std::unique_ptr<Zuver_Ediriz::RummyResultStruct> record) {
        if (ok) {
          if (record) OnGetPreviousHandInfoSuccess(new Zuver_Ediriz::RummyResultStruct(record.get()));
          return;
        }
        OnGetPreviousHandInfoError(record ? record->error : std::string());
      });
}

void RummyApplication::OnGetPreviousHandInfoSuccess(Zuver_Ediriz::RummyResultStruct* result) {
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> owned(result);
  if (!owned || !tableMatches(owned->table_jid, true)) return;  // left the table, or another one
  removeMessageDialog();
  // Tournament tables show their chips as sent; the others show rupees.
  if (!m_tableController->isTournamentTable() && !m_tableController->isMTTTournamentTable()) {
    for (Zuver_Ediriz::PlayerResultStruct& player : owned->players) {
      player.money = convertToRupees(player.money);
      player.deposit_money = convertToRupees(player.deposit_money);
      player.winning_money = convertToRupees(player.winning_money);
    }
  }
  if (m_tournamentHooks.previousHandArrived) m_tournamentHooks.previousHandArrived(*owned);
}

void RummyApplication::OnGetPreviousHandInfoError(const std::string& error) {
  removeMessageDialog();
  if (m_tableController && m_tournamentHooks.previousHandFailed) m_tournamentHooks.previousHandFailed(error);
}

// ---- Tournament leaderboard ----

void RummyApplication::getAndShowLeaderBoardInfo() {
  if (m_tournamentHooks.getAndShowLeaderBoardInfo) {
    m_tournamentHooks.getAndShowLeaderBoardInfo();
    return;
  }
  if (m_rummyGame && m_tableController) getLeaderBoardInfo(m_rummyGame->getEventId(), m_rummyGame->getTableId());
}

void RummyApplication::getLeaderBoardInfo(const std::string& eventId, const std::string& tableId) {
  using Task = Zuver_Ediriz::MTTLeaderBoardNotifierTask;
  const std::string service = request_road::gameService();
  request_road::sendFor<Task>(
      *this, [service, eventId, tableId](Task& task) { task.sendLeaderInfoToServer(service, eventId, tableId); },
      [this](bool ok, std::unique_ptr<Zuver_Ediriz::MttLeaderBoardInfoStruct> record) {
        if (ok) {
          if (record) OnGetLeaderBoardInfoSuccess(new Zuver_Ediriz::MttLeaderBoardInfoStruct(record.get()));
          return;
        }
        OnGetLeaderBoardInfoError(record ? record->error : std::string());
      });
}

void RummyApplication::requestKnockOutRank(
    const std::string& eventId, const std::string& tableId,
    std::function<void(const Zuver_Ediriz::MttLeaderBoardInfoStruct& board)> arrived) {
  using Task = Zuver_Ediriz::MTTLeaderBoardNotifierTask;
  const std::string service = request_road::gameService();
  request_road::sendFor<Task>(
      *this, [service, eventId, tableId](Task& task) { task.sendLeaderInfoToServer(service, eventId, tableId); },
      [arrived = std::move(arrived)](bool ok, std::unique_ptr<Zuver_Ediriz::MttLeaderBoardInfoStruct> record) {
        if (ok && record && arrived) arrived(*record);
      });
}

void RummyApplication::OnGetLeaderBoardInfoSuccess(Zuver_Ediriz::MttLeaderBoardInfoStruct* board) {
  std::unique_ptr<Zuver_Ediriz::MttLeaderBoardInfoStruct> owned(board);
  // Any table id: the board belongs to the tournament, not to one table.
  if (!owned || !m_rummyGame || !m_tableController) return;
  removeMessageDialog();
  if (m_tournamentHooks.leaderBoardArrived) m_tournamentHooks.leaderBoardArrived(*owned);
}

void RummyApplication::OnGetLeaderBoardInfoError(const std::string& error) {
  removeMessageDialog();
  if (m_tableController && m_tournamentHooks.leaderBoardFailed) m_tournamentHooks.leaderBoardFailed(error);
}
