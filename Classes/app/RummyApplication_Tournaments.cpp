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
#include "engine/core/Node.h"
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

constexpr const char* kJoiningTournamentText = "Joining tournament";
constexpr const char* kWithdrawingText = "Withdrawing from tournament";
constexpr const char* kRegisterFailedText = "Error occured while registering. Please try again.";

}  // namespace

// ---- Shared by this area ----

void RummyApplication::showTournamentPopup(const std::string& title, const std::string& message,
                                           bool removeLoading) {
  // The loading dialog goes down before the m_screens check, so it is removed even when there are
  // no screens and the popup itself is dropped. Callers pass false when they have already removed
  // it or when it isn't theirs to remove.
  if (removeLoading) removeMessageDialog();
  if (m_screens) m_screens->createAndShowPopUpDialog(title, message, appcore::kMessagePopupTag);
}

// ---- Registering and withdrawing ----

void RummyApplication::registerTournamentFromServer(const std::string& tournamentId) {
  sendTournamentRegistration(tournamentId, false);
}

void RummyApplication::withdrawTournamentFromServer(const std::string& tournamentId) {
  sendTournamentRegistration(tournamentId, true);
}

// Both directions share this one request; the flag picks the loading text, the task call and the
// reply handler, so the three must stay in step.
void RummyApplication::sendTournamentRegistration(const std::string& tournamentId, bool withdraw) {
  using Task = Zuver_Ediriz::TournamentRegisterNotifierTask;
  // Stays up until a reply handler takes it down: the success path removes it directly, the error
  // path through showTournamentPopup.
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
        // A reply without a record gets a default one, so the handlers called from here never
        // receive null.
        if (!record) record = std::make_unique<Zuver_Ediriz::LadderTournamentJoinStruct>();
        // Exactly one of these four conditions holds, so release() runs once and hands the record
        // to one handler, which then has to free it. A second release() would yield null.
        if (ok && withdraw) onTournamentWithdrawSuccess(record.release());
        if (ok && !withdraw) onTournamentRegisterSuccess(record.release());
        if (!ok && withdraw) onTournamentWithdrawError(record.release());
        if (!ok && !withdraw) onTournamentRegisterError(record.release());
      });
}

// Takes ownership of the reply. The loading dialog is removed even for a null reply, which is why
// the popup call passes false.
void RummyApplication::onTournamentRegisterSuccess(Zuver_Ediriz::LadderTournamentJoinStruct* reply) {
  std::unique_ptr<Zuver_Ediriz::LadderTournamentJoinStruct> owned(reply);
  removeMessageDialog();
  if (owned) showTournamentPopup(owned->title, owned->infostr1, false);
}

void RummyApplication::onTournamentWithdrawSuccess(Zuver_Ediriz::LadderTournamentJoinStruct* reply) {
  // Ownership moves on with the pointer, so the reply must not be touched after this call.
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
  // Remembered so that reaskPendingMTTConfirmation can show it again. Only one question is held: a
  // newer one replaces it.
  m_pendingSeatQuestion = PendingSeatQuestion{msg, heading, id};
  TwoButtonPopup popup{heading, msg, "Confirm", "Cancel", false, appcore::kMessagePopupTag, {}, {}};
  std::shared_ptr<talk_base::SafetyFlag> alive = requestGuard();
  popup.callback = [this, alive, id](int value) {
    // The callback holds a raw this, so the guard has to be checked before any member is used.
    if (!alive->alive()) return;
    // The ids are compared because a newer question may have taken the slot. If A was asked and
    // then B, answering A still sends A's answer but leaves B pending.
    if (m_pendingSeatQuestion && m_pendingSeatQuestion->id == id) m_pendingSeatQuestion.reset();
    // Only the value 2 counts as yes; every other value sends no.
    sendMTTConfirmationToServer(value == 2 ? "yes" : "no", id);
  };
  m_screens->createAndShowPopUpDialog(popup);
}

void RummyApplication::reaskPendingMTTConfirmation() {
  if (!m_reaskSeatQuestion || !m_pendingSeatQuestion || !getMainScene()) return;
  // The request to ask again is used up here, even if the checks below return early; the question
  // itself stays stored.
  m_reaskSeatQuestion = false;
  engine::Node* lobby = getSceneLayer();
  // Other message popups in this area use the same tag, so any of them on the lobby layer also
  // holds the question back.
  if (!lobby || lobby->getChildByTag(appcore::kMessagePopupTag)) return;
  // Copied out because getUserMTTConfirmation assigns m_pendingSeatQuestion anew. It stores the
  // same question, which thus stays pending until answered.
  const PendingSeatQuestion question = *m_pendingSeatQuestion;
  getUserMTTConfirmation(question.msg, question.heading, question.id);
}

void RummyApplication::sendMTTConfirmationToServer(const std::string& answer, const std::string& id) {
  using Task = Zuver_Ediriz::MTTConfirmDataNotifierTask;
  const std::string service = request_road::gameService();
  // Nothing waits for the outcome: the empty handler ignores it, and the record is freed with its
  // unique_ptr.
  request_road::sendFor<Task>(
      *this, [service, answer, id](Task& task) { task.sendConfirmationToServer(service, answer, id); },
      [](bool, std::unique_ptr<Zuver_Ediriz::MTTConfirmDataStruct>) {});
}

// ---- Tournament pushes ----

void RummyApplication::onGameStartListenerReceived(Zuver_Ediriz::GameStartStruct* start) {
  // This push belongs to no request sent here, so a loading dialog that is up stays up.
  if (start) showTournamentPopup(appcore::kPopupTitle, start->info, false);
}

void RummyApplication::onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* winner) {
  // Owns the record until return, so the url remains valid while the hook runs. The hook is
  // optional; without it the push is just freed.
  std::unique_ptr<Zuver_Ediriz::WinnerPopupStruct> owned(winner);
  if (owned && m_tournamentHooks.showTourneyWinnerPopup) m_tournamentHooks.showTourneyWinnerPopup(owned->url);
}

void RummyApplication::onNewLadderEvent(Zuver_Ediriz::updatedInfoOfWidgetList* widgets) {
  // Each push replaces the whole list instead of merging into it, and a null push leaves it empty.
  m_ladderWidgets.clear();
  if (!widgets) return;
  for (const Zuver_Ediriz::updatedInfoOfWidget& widget : widgets->widgets) updateLadderEvent(widget);
}

void RummyApplication::updateLadderEvent(const Zuver_Ediriz::updatedInfoOfWidget& widget) {
  // Appends without looking for an existing entry, so a repeated widget is listed twice; the
  // clearing is up to onNewLadderEvent.
  m_ladderWidgets.push_back(widget);
}

std::vector<Zuver_Ediriz::updatedInfoOfWidget> RummyApplication::getUpdatedWidgetInfo() const {
  // Returns a copy, so a later push does not change a list the caller already holds.
  return m_ladderWidgets;
}
