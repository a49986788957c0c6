// The requests that put the player at a table: the public points join, the
// join confirmation, the pool and tournament joins (each after the location
// check), the private table, the multi-table tournament join and the empty
// seat; with their reply handlers. Refused joins are RummyApplication_JoinErrors.cpp.

#include "RummyApplication.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Classes/model/RummyGame.h"
#include "DeferredPopups.h"
#include "DialogRules.h"
#include "JoinDecisions.h"
#include "RequestRoad.h"
#include "RummyViewController.h"
#include "SubLayers.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/LocationRetriever.h"
#include "velmo/Log.h"
#include "xmpp/records/CPPCreateTable.h"
#include "xmpp/records/JoinPublicTableStruct.h"
#include "xmpp/records/JoinTournamentStruct.h"
#include "xmpp/records/PrivateTableInfoStruct.h"
#include "xmpp/records/TableConfirmationStruct.h"
#include "xmpp/records/TableJoinConfirmStruct.h"
#include "xmpp/records/XmppAddress.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/tasks/lobby/JoinTournamentTableTask.h"
#include "xmpp/tasks/lobby/TournamentJoinNotifierTask.h"
#include "xmpp/tasks/table/CreatePoolRummyTableNotifierTask.h"
#include "xmpp/tasks/table/CreatePrivateRummyTableTask.h"
#include "xmpp/tasks/table/JoinPublicTableTask.h"
#include "xmpp/tasks/table/TableJoinConfirmTask.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

// Sends the requests that seat the player and handles their replies. Public, pool and tournament
// joins go through checkLocationForJoin and build their request in its callback, while private
// tables skip that check. A failed public, pool or tournament reply is parked in a shared holder
// and given to its error handler after a delay. The text in m_joinExtra is taken by a public,
// tournament or private request and put back if nothing was sent. A created private table may have
// to wait in m_pendingPrivateTable until the own friend record is known.
constexpr const char* kLogTag = "RummyApplication";
// The created table waiting for the own record is looked at again this often.
constexpr const char* kPendingPrivateTableKey = "privateTableWaitsForMine";
constexpr float kPendingPrivateTableSeconds = 0.5f;

// The text is passed as an argument to a fixed format, so a percent sign in it is printed and not
// interpreted.
void logLine(int level, const char* text) { velmo::Log::getInstance()->writeLog(level, kLogTag, "%s", text); }

std::string networkType() { return velmo::DeviceHelper::getInstance()->getNetworkType(); }

// The event record of a created table, field by field from the reply.
std::unique_ptr<CPPCreateTable> createdTableFrom(const Zuver_Ediriz::PrivateTableInfoStruct& reply) {
  auto event = std::make_unique<CPPCreateTable>();
  event->table_id = reply.table_jid;
  event->pointvalue = reply.pointvalue;
  event->money = reply.money;
  event->maxplayers = reply.maxplayers;
  event->index = reply.index;
  event->fast = reply.fast;
  event->link = reply.link;
  event->adprovider = reply.adprovider;
  event->location = reply.location;
  event->ad_id = reply.ad_id;
  event->toplink = reply.toplink;
  event->topadprovider = reply.topadprovider;
  event->show_switch_table = reply.switch_menu;
  // Items are stored by key, so if a key occurs twice in the reply the later value replaces the
  // earlier one.
  for (const Zuver_Ediriz::DFPDataStruct& item : reply.ad_items) event->ad_items[item.key] = item.value;
  event->grouping_delay = reply.sync_card_groups_time;
  return event;
}

}  // namespace

// ---- The location check ----

void RummyApplication::askLocation(LocationGo answer, bool prompt) {
  velmo::LocationRetriever* retriever = velmo::LocationRetriever::getInstance();
  // Without a plugin the answer is given at once, before this method returns, as not granted with
  // an empty position. Callers must therefore have their state ready before asking.
  if (!retriever->hasPlugin()) {
    answer(false, "", "");
    return;
  }
  retriever->getLocation(std::move(answer), prompt);
}

void RummyApplication::checkLocationForJoin(appcore::JoinKind kind, LocationGo go) {
  // Set before asking because the answer may come within the call.
  m_isRequestedForJoinTable = true;
  // The public table's flag is the starting value, replaced for pool and tournament joins. The
  // same flag decides whether the player is prompted and is one of the two inputs of the refusal
  // rule below.
  bool flag = m_locationPopUpEnabledPublicTable;
  if (kind == appcore::JoinKind::kPool) flag = m_locationPopUpEnabledPool;
  if (kind == appcore::JoinKind::kTournament) flag = m_locationPopUpEnabledTournament;
  std::shared_ptr<talk_base::SafetyFlag> alive = requestGuard();
  askLocation(
      [this, alive, kind, flag, go = std::move(go)](bool granted, const std::string& latitude,
                                                    const std::string& longitude) {
        // A position can take a while to arrive; once the guard is down, the answer is dropped
        // without touching members.
        if (!alive->alive()) return;
        // The join continues only if the rule allows it. On refusal go is not called, so this
        // branch has to end the join and tell the player by itself.
        if (!appcore::refuseJoinForLocation(granted, flag)) {
          go(granted, latitude, longitude);
          return;
        }
        endOwnJoin(false);
        const appcore::DeferredPopupRow& popup = appcore::deferredPopup(appcore::DeferredPopup::kErrorPopup);
        scheduleOnceUnderKey(popup.key, popup.delaySeconds,
                             [this] { showErrMsg(0, appcore::kLocationRequiredText); });
        notifyPermissionDenied(appcore::kLocationPermissionName);
        // Public and pool joins drop their sub-layer state on refusal, while a tournament join
        // keeps the one it was started from.
        if (kind != appcore::JoinKind::kTournament) setLayerState(appcore::kNoSubLayer);
      },
      flag);
}

// ---- Public points tables ----

void RummyApplication::joinTable(bool twentyOneCards, const std::string& tableId, const std::string& level,
                                 const std::string& source) {
  checkLocationForJoin(appcore::JoinKind::kPublic, [this, twentyOneCards, tableId, level, source](
                                                       bool, const std::string& latitude,
                                                       const std::string& longitude) {
    // Switched only after the location check has passed, so a refusal there leaves the orientation
    // alone.
    if (m_sessionSeams.tableSwitchToLandscape) m_sessionSeams.tableSwitchToLandscape(true);
    showMessageDialog(appcore::kConnectingText);
    const std::map<std::string, std::string> location = appcore::positionMap(latitude, longitude);
    const std::string network = networkType();
    // Taking the text out empties the member, so it goes with this join and is not repeated on the
    // next.
    const std::string extra = std::exchange(m_joinExtra, std::string());
    const bool sent = request_road::sendFor<Zuver_Ediriz::JoinPublicTableTask>(
        *this,
        [tableId, location, network, extra, level, twentyOneCards](Zuver_Ediriz::JoinPublicTableTask& task) {
          task.requestPublicTable(tableId, location, network, extra, level, twentyOneCards);
        },
        [this, source, twentyOneCards](bool ok, std::unique_ptr<Zuver_Ediriz::JoinPublicTableStruct> record) {
          if (!ok) {
            setLayerState(appcore::kNoSubLayer);
            // The scheduled closure has to be copyable and a unique_ptr is not, so the record sits
            // in a shared holder. When the delay ends, release hands it to the error handler,
            // which frees it.
            auto held = std::make_shared<std::unique_ptr<Zuver_Ediriz::JoinPublicTableStruct>>(std::move(record));
            const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kTableError);
            // The record belongs to the schedule: a replaced schedule frees it.
            scheduleOnceUnderKey(row.key, row.delaySeconds, [this, held] { OnJoinPublicTableError(0, held->release()); });
            return;
          }
          OnJoinPublicTableSuccess(record.release());
          // An empty event name means that this source has nothing to report.
          const std::string event = appcore::publicJoinEvent(source, twentyOneCards);
          if (!event.empty()) sendUserJourneyEvent(event);
          setLayerState(appcore::kNoSubLayer);
        });
    if (!sent) {
      // Nothing left: the join is over and the deep link's text waits for the next one.
      endOwnJoin(false);
      // Put back only if the member is still empty, so a newer text that arrived meanwhile is not
      // overwritten.
      if (m_joinExtra.empty()) m_joinExtra = extra;
    }
  });
}

void RummyApplication::OnJoinPublicTableSuccess(Zuver_Ediriz::JoinPublicTableStruct* record) {
  std::unique_ptr<Zuver_Ediriz::JoinPublicTableStruct> owned(record);
  // The record is only freed here; its fields are not read.
  endOwnJoin(true);
}

// ---- The join confirmation ----

void RummyApplication::tableJoinConfirmation(const std::string& tableType, const std::string& point,
                                             const std::string& level) {
  const std::string service = request_road::gameService();
  request_road::sendFor<Zuver_Ediriz::TableJoinConfirmTask>(
      *this,
      [service, tableType, point, level](Zuver_Ediriz::TableJoinConfirmTask& task) {
        task.getJoinConfirmationMsg(service, tableType, point, level);
      },
      [this, point](bool ok, std::unique_ptr<Zuver_Ediriz::TableJoinConfirmStruct> record) {
        // A failed confirmation is dropped silently, leaving the chooser and the kept confirmation
        // as they were.
        if (!ok || !record) return;
        // A hook that is not set counts as a chooser that is not showing.
        const bool points = m_joinHooks.isPointsChooserShowing && m_joinHooks.isPointsChooserShowing();
        const bool pool = m_joinHooks.isPoolChooserShowing && m_joinHooks.isPoolChooserShowing();
        // The reply may come after the player has closed or changed the chooser, so the target is
        // worked out from what is showing now and not from what was showing at the request.
        switch (appcore::confirmationTarget(record->tabletype, points, pool)) {
          case appcore::ConfirmationTarget::kPointsChooser:
            if (m_joinHooks.pointsChooserConfirmation) {
              m_joinHooks.pointsChooserConfirmation(record->heading, record->msg, record->level, point);
            }
            // Kept even when no hook is set. The record is only lent: its fields are copied and it
            // is freed when this callback ends.
            onTableConfirmationPopupActive(record.get(), point);
            break;
          case appcore::ConfirmationTarget::kPoolChooser:
            if (m_joinHooks.poolChooserConfirmation) {
              // The pool hook takes the point before the level, the reverse of the points hook
              // above.
              m_joinHooks.poolChooserConfirmation(record->heading, record->msg, point, record->level);
            }
            onTableConfirmationPopupActive(record.get(), point);
            break;
          case appcore::ConfirmationTarget::kNone:
            break;
        }
      });
}

void RummyApplication::onTableConfirmationPopupActive(const Zuver_Ediriz::TableJoinConfirmStruct* record,
                                                      const std::string& point) {
  // Cleared first, so calling with null serves to forget the last confirmation.
  m_tableConfirmation.reset();
  if (!record) return;
  // A new record is made each time instead of changing the old one, so anyone still sharing the
  // old one sees it unchanged.
  auto kept = std::make_shared<Zuver_Ediriz::TableConfirmationStruct>();
  kept->heading = record->heading;
  kept->msg = record->msg;
  kept->level = record->level;
  kept->point = point;
  m_tableConfirmation = std::move(kept);
}

// ---- Pool and tournament tables ----

void RummyApplication::joinPoolRummyTable(const std::string& level, const std::string& poolType,
                                          const std::string& numberOfPlayers, const std::string& source) {
  // Any earlier dialog is removed first, and the new one is up while the location is being asked
  // for, unlike the public join, which shows its dialog after the check.
  removeMessageDialog();
  showMessageDialog(appcore::kJoiningPoolText);
  checkLocationForJoin(appcore::JoinKind::kPool, [this, level, poolType, numberOfPlayers, source](
                                                     bool granted, const std::string& latitude,
                                                     const std::string& longitude) {
    if (m_sessionSeams.tableSwitchToLandscape) m_sessionSeams.tableSwitchToLandscape(true);
    const std::map<std::string, std::string> location = appcore::positionMap(latitude, longitude);
    const std::string network = networkType();
    const bool sent = request_road::sendFor<Zuver_Ediriz::CreatePoolRummyTableNotifierTask>(
        *this,
        [level, poolType, numberOfPlayers, location, network](Zuver_Ediriz::CreatePoolRummyTableNotifierTask& task) {
          task.createPoolRummyTable(level, poolType, numberOfPlayers, location, network);
        },
        [this, source, granted](bool ok, std::unique_ptr<Zuver_Ediriz::JoinTournamentStruct> record) {
          // Ends the join at once for both outcomes; the refusal's popup follows later from the
          // schedule and does not end it again.
          endOwnJoin(ok);
          setLayerState(appcore::kNoSubLayer);
          if (!ok) {
            auto held = std::make_shared<std::unique_ptr<Zuver_Ediriz::JoinTournamentStruct>>(std::move(record));
            // Pool refusals share the key and the handler of tournament refusals, because their
            // replies carry the same record type.
            const appcore::DeferredPopupRow& row =
                appcore::deferredPopup(appcore::DeferredPopup::kTournamentTableError);
            scheduleOnceUnderKey(row.key, row.delaySeconds,
                                 [this, held] { OnJoinTournamentTableError(0, held->release()); });
            return;
          }
          // The event depends on whether the location was granted as well as on the source, which
          // is why granted is carried into the reply.
          const std::string event = appcore::poolJoinEvent(source, granted);
          if (!event.empty()) sendUserJourneyEvent(event);
        });
    // The reply handler cannot be relied on to end the join when nothing was sent, so it is ended
    // here.
    if (!sent) endOwnJoin(false);
  });
}

void RummyApplication::JoinTournamentTable(int level) {
  showMessageDialog(appcore::kJoiningTournamentText);
  // Whether the location was granted is ignored here: the check has already let the join through,
  // and only the position strings are used.
  checkLocationForJoin(appcore::JoinKind::kTournament, [this, level](bool, const std::string& latitude,
                                                                     const std::string& longitude) {
    const std::map<std::string, std::string> location = appcore::positionMap(latitude, longitude);
    const std::string network = networkType();
    const std::string service = request_road::gameService();
    const std::string extra = std::exchange(m_joinExtra, std::string());
    const bool sent = request_road::sendFor<Zuver_Ediriz::JoinTournamentTableTask>(
        *this,
        [service, location, network, level, extra](Zuver_Ediriz::JoinTournamentTableTask& task) {
          task.requestTournamentTable(buzz::Jid(service), location, network, level, extra);
        },
        [this](bool ok, std::unique_ptr<Zuver_Ediriz::JoinTournamentStruct> record) {
          // No sub-layer state is set in this reply, in line with the location refusal, which also
          // leaves it alone for tournaments.
          endOwnJoin(ok);
          if (ok) return;
          auto held = std::make_shared<std::unique_ptr<Zuver_Ediriz::JoinTournamentStruct>>(std::move(record));
          const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kTournamentTableError);
          scheduleOnceUnderKey(row.key, row.delaySeconds,
                               [this, held] { OnJoinTournamentTableError(0, held->release()); });
        });
    if (!sent) {
      endOwnJoin(false);
      // Same rule as for the public join: the unsent text returns unless a newer one has taken its
      // place.
      if (m_joinExtra.empty()) m_joinExtra = extra;
    }
  });
}

// ---- Private tables ----

void RummyApplication::CreatePrivareTable(const std::string& pointValue, bool flag) {
  const std::string service = request_road::gameService();
  // The balance is copied as it stands at the time of the request, together with the service
  // address, so the request does not read members later.
  const std::string money = m_myMoney;
  const std::string extra = std::exchange(m_joinExtra, std::string());
  const bool sent = request_road::sendFor<Zuver_Ediriz::CreatePrivateRummyTableTask>(
      *this,
      [service, pointValue, money, flag, extra](Zuver_Ediriz::CreatePrivateRummyTableTask& task) {
        task.createPrivateRummyTable(buzz::Jid(service), pointValue, money, appcore::kPrivateTableSeats, flag, extra);
      },
      [this](bool ok, std::unique_ptr<Zuver_Ediriz::PrivateTableInfoStruct> record) {
        if (!ok) {
          // A failure without a record passes an empty text, which does no harm because the
          // handler shows a fixed message.
          OnCreatePrivateRummyTableError(record ? record->error : std::string());
          return;
        }
        if (record) OnCreatePrivateRummyTableSuccess(createdTableFrom(*record).release());
      });
  // Only the text has to be restored. This request did not go through checkLocationForJoin, so no
  // join was marked as running.
  if (!sent && m_joinExtra.empty()) m_joinExtra = extra;
}

void RummyApplication::OnCreatePrivateRummyTableSuccess(CPPCreateTable* event) {
  std::unique_ptr<CPPCreateTable> owned(event);
  if (!owned) return;
  if (!getMineInfo()) {
    // Building the table now would seat nobody as the player: the created
    // table waits for the own record, and the current table stays.
    logLine(velmo::Log::LOG_DEBUG, "Still retrieving Friends... don't have mine info");
    // A table that was already waiting is replaced, so at most one is held, the latest.
    m_pendingPrivateTable = std::move(owned);
    showPendingPrivateTableWhenMineKnown();
    return;
  }
  // Nothing may stay waiting once a table is being built, or the repeating check would later build
  // another one over it.
  m_pendingPrivateTable.reset();
  unscheduleKey(kPendingPrivateTableKey);
  // The screen controller is let go before the model, and both before the new model is built, so
  // the old table is gone by the time the new one starts.
  m_tableController.reset();
  setRummyGame(nullptr);
  setRummyGame(RummyGame::initWithTableInfo(owned.get(), tableServices()));
  GameHelper::logCrash("OnCreatePrivateRummyTableSuccess", "showRummyTable 3");
  showRummyTable(m_rummyGame.get());
  GameHelper::logCrash("OnCreatePrivateRummyTableSuccess", "showRummyTable 3 done");
}

void RummyApplication::showPendingPrivateTableWhenMineKnown() {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  // One running check is enough, even for a newer table, since it reads the member on each run and
  // not a captured record.
  if (scheduler->isScheduled(kPendingPrivateTableKey, this)) return;
  // A repeating check, ended by the check itself.
  scheduler->schedule(
      [this](float) {
        // Goes on waiting only while a table is held, the own record is missing and the connection
        // is open. With a check each 0.5 s, a record that arrives 1.2 s after the start is noticed
        // at about 1.5 s.
        if (m_pendingPrivateTable && !getMineInfo() && request_road::isOpen()) return;
        unscheduleKey(kPendingPrivateTableKey);
        // The wait ends quietly if the table was taken or dropped in the meantime.
        if (!m_pendingPrivateTable) return;
        if (!getMineInfo()) {
          // The session closed: the next login's active-table check finds the table again.
          logLine(velmo::Log::LOG_WARNING, "created private table dropped: the session closed before the own record");
          m_pendingPrivateTable.reset();
          return;
        }
        // Copied into a record of its own before the member is cleared, because the handler takes
        // ownership of its argument and resets the member itself.
        auto event = std::make_unique<CPPCreateTable>(*m_pendingPrivateTable);
        m_pendingPrivateTable.reset();
        OnCreatePrivateRummyTableSuccess(event.release());
      },
      this, kPendingPrivateTableSeconds, false, kPendingPrivateTableKey);
}

void RummyApplication::OnCreatePrivateRummyTableError(const std::string&) {
  // The waiting dialog goes first, so the message is not shown beneath or beside it; without
  // screens the failure ends here.
  removeMessageDialog();
  if (m_screens) {
    m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, appcore::kPrivateTableFailedText,
                                        appcore::kMessagePopupTag);
  }
}

// ---- Multi-table tournaments and empty seats ----

void RummyApplication::joinNewTournamentTable(const std::string& mttId) {
  const CFriend* mine = getMineInfo();
  // The request names the player, so nothing is sent until the own record is known.
  if (!mine) return;
  // The bare address leaves out the resource, so the player is named independently of the device
  // connected.
  const std::string user = XmppAddress::bare(mine->GetJid().Str());
  const std::string platform = GameHelper::getPlatform();
  const std::string service = request_road::gameService();
  request_road::sendFor<Zuver_Ediriz::TournamentJoinNotifierTask>(
      *this,
      [service, user, mttId, platform](Zuver_Ediriz::TournamentJoinNotifierTask& task) {
        task.askMTTJoinConfirmation(service, user, mttId, platform);
      },
      [](bool, std::unique_ptr<std::string>) {});  // the reply is not used
}

void RummyApplication::joinNewTable() {
  // Taking an empty seat needs the model, its controller and the play layer together; if one is
  // missing, as in the lobby, the call does nothing.
  if (!m_rummyGame || !m_tableController || !getGamePlayLayer()) return;
  if (m_joinHooks.sitOnTableAtEmptyIndex) m_joinHooks.sitOnTableAtEmptyIndex();
}
