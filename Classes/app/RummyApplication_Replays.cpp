// Hands played lately: the list is fetched and kept (a deep copy), the
// history popup opens on the lobby, a chosen hand is asked to be replayed and
// remembered so that the table screen can replay it again.

#include "RummyApplication.h"

#include <memory>
#include <string>

#include "RequestRoad.h"
#include "xmpp/records/ReplayPreviouslyPlayedTablesInfoStruct.h"
#include "xmpp/records/ReplayTableAgainInfoStruct.h"
#include "xmpp/tasks/table/GetInfoForReplayTableNotifierTask.h"
#include "xmpp/tasks/table/ReplayTableRoundNotifierTask.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

void RummyApplication::reportDroppedRequestNextFrame() {
  std::shared_ptr<talk_base::SafetyFlag> alive = requestGuard();
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive] {
    if (alive->alive()) onRequestDropped();
  });
}

void RummyApplication::requestPreviouslyPlayedTablesInfo(const std::string&) {
  // The lobby shows its loading dialog around this call.
  const bool sent = request_road::sendFor<Zuver_Ediriz::GetInfoForReplayTableNotifierTask>(
      *this, [](Zuver_Ediriz::GetInfoForReplayTableNotifierTask& task) { task.requestPreviouslyPlayedTable(); },
      [this](bool ok, std::unique_ptr<Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct> list) {
        removeMessageDialog();
        // A "result" without a list is nothing to show.
        if (ok && list) OnRequestPreviouslyPlayedTablesInfoSuccess(list.release());
      });
  if (!sent) reportDroppedRequestNextFrame();
}

void RummyApplication::OnRequestPreviouslyPlayedTablesInfoSuccess(
    Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* list) {
  std::unique_ptr<Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct> owned(list);
  setReplayPreviouslyPlayedTablesInfoStruct(owned.get());
  if (getMainScene() && m_previouslyPlayedTablesInfo && m_joinHooks.showPreviouslyPlayedTables) {
    m_joinHooks.showPreviouslyPlayedTables(*m_previouslyPlayedTablesInfo);
  }
}

void RummyApplication::OnRequestPreviouslyPlayedTablesInfoError(
    Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* list) {
  delete list;
}

void RummyApplication::setReplayPreviouslyPlayedTablesInfoStruct(
    const Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* list) {
  if (!list) return;
  m_previouslyPlayedTablesInfo = std::make_shared<Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct>(list);
}

void RummyApplication::replayTable(const std::string& tableId, const std::string& handId) {
  // The calling screen shows its loading dialog right after this call.
  const bool sent = request_road::sendFor<Zuver_Ediriz::ReplayTableRoundNotifierTask>(
      *this,
      [tableId, handId](Zuver_Ediriz::ReplayTableRoundNotifierTask& task) { task.playTable(tableId, handId); },
      [this, tableId, handId](bool ok, std::unique_ptr<std::string>) {
        if (ok) {
          m_replayTableAgainInfo = std::make_shared<Zuver_Ediriz::ReplayTableAgainInfoStruct>();
          setReplayTableAgainInfoStruct(m_replayTableAgainInfo.get(), tableId, handId);
          OnReplayTableSucess();
        }
        removeMessageDialog();
      });
  if (!sent) reportDroppedRequestNextFrame();
}

void RummyApplication::setReplayTableAgainInfoStruct(Zuver_Ediriz::ReplayTableAgainInfoStruct* record,
                                                     const std::string& tableId, const std::string& handId) {
  if (!record) {
    m_replayTableAgainInfo.reset();
    return;
  }
  record->tableid = tableId;
  record->handid = handId;
}
