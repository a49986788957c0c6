// The table senders and the screens' table producers of the application object.
//
// Every upper-case sender is one row of the table of the table's requests
// (Classes/model/TableRequests.h): it starts the row's task on the request
// road (RequestRoad.h) and routes the reply to the row's handler on the main
// thread, which puts the row's success or error code at the front of the
// table model's incoming queue. A reply that names no table is routed with
// the address the request went to, and a success reply without its content
// is routed as the request's error, so that every answered request releases
// the model's pending request (an unreleased one would hold the table's
// pushes until the 30 s time-out).

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "RummyApplication_TableArea_internal.h"
#include "velmo/DeviceHelper.h"
#include "velmo/LocationRetriever.h"
#include "velmo/Log.h"
#include "xmpp/records/CPPDeclareSuccess.h"
#include "xmpp/records/CPPDeclaringError.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPGameError.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatError.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPStandupSuccess.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPThrowCardError.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/GroupingFeatureStruct.h"
#include "xmpp/tasks/lobby/GetPlayerInfoTask.h"
#include "xmpp/tasks/platform/BuyGiftItemTask.h"
#include "xmpp/tasks/platform/GameChatActionsTask.h"
#include "xmpp/tasks/table/PickCardTask.h"
#include "xmpp/tasks/table/PlayerDropCardsTask.h"
#include "xmpp/tasks/table/PlayerLeaveTableTask.h"
#include "xmpp/tasks/table/PlayerStandUpTableTask.h"
#include "xmpp/tasks/table/GroupingFeatureUpdateTask.h"
#include "xmpp/tasks/table/SelectDesiredSeatTask.h"
#include "xmpp/tasks/table/SendDeclareCardsTask.h"
#include "xmpp/tasks/table/SendGroupedCardsNotifierTask.h"
#include "xmpp/tasks/table/SendIAmBackTask.h"
#include "xmpp/tasks/table/SignalDeclareTask.h"
#include "xmpp/tasks/table/StartGameTask.h"
#include "xmpp/tasks/table/ThrowCardTask.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/model/TableRequests.h"
#include "Classes/model/TableServices.h"
#include "xmpp/session/CFriend.h"
#include "xmpp/session/CFriendStore.h"
#include "DialogRules.h"
#include "RequestRoad.h"
#include "RummyApplication.h"
#include "RummyViewController.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace {

// Carries the player's table actions between the screens, the game model and the server. The
// lower-case calls come from the screens, check that the table is the current one and hand over to
// the model. The model calls back through TableSide, which leads to the upper-case senders. Most
// of these go through sendTableRequest, whose reply lambdas turn the network record into the form
// the handlers take. If a request cannot be queued, the model's wait for it is ended. The grouping
// switch takes a road of its own: it changes the setting first and restores it on refusal.
constexpr const char* kTag = "RummyApplication";
// Shown when a refused grouping switch carries no text of the server's.
constexpr const char* kGroupingUpdateFailedText = "Error occured while sending grouping info. Please try again.";

// The reply's table, or the request's when the reply names none.
std::string tableOf(const std::string& replied, const std::string& requested) {
  return replied.empty() ? requested : replied;
}

}  // namespace

// ---- The application as the table model sees it ----

// Forwards each service to the application's own operation (so that areas and
// tests that override those are what the model reaches); the UI events go to
// the table controller through updateUIOnNetworkEvent.
struct RummyApplication::TableSide final : CallBackHandler, TableRequestSink, TablePlayerFacts {
  // Keeps a plain reference, so the application must outlive this object.
  explicit TableSide(RummyApplication& owner) : app(owner) {}
  RummyApplication& app;

  // CallBackHandler
  void updateUIOnNetworkEvent(std::unique_ptr<RummyAnimations> animation) override {
    app.updateUIOnNetworkEvent(std::move(animation));
  }
  void updateAvatarForID(const std::string& playerId) override {
    // The controller exists just while a table screen does, so an avatar change without one is
    // dropped.
    if (app.m_tableController) app.m_tableController->updateAvatarForID(playerId);
  }
  void reSyncGame() override {
    // Goes to the controller when there is one and is otherwise dropped. syncRummyTable below goes
    // to the application and has no such condition.
    if (app.m_tableController) app.m_tableController->reSyncGame();
  }
  void syncRummyTable(const std::string& message) override { app.syncRummyTable(message); }
  void ShowActionBarNotification(const std::string& text, bool flag, const std::string& tag,
                                 const std::string& avatar) override {
    app.ShowActionBarNotification(text, flag, tag, avatar);
  }
  void removeMessageDialog() override { app.removeMessageDialog(); }
  void showChatBubble(const Zuver_Ediriz::GameMessageStruct* line) override { app.showChatBubble(line); }
  void updateChatTable() override { app.updateChatTable(); }
  void stopSendCardsGroupingTimer() override { app.stopSendCardsGroupingTimer(); }
  void updateGroupingCardsStructInGame() override { app.updateGroupingCardsStructInGame(); }
  void updateStateOfActivePlayersInGamePlay(int state) override { app.updateStateOfActivePlayersInGamePlay(state); }
  void resetTableOrientationState() override { app.resetTableOrientationState(); }

  // TableRequestSink
  void leavegame(const std::string& t, int reason) override { app.leavegame(t, reason); }
  void DropCards(const std::string& t) override { app.DropCards(t); }
  void StandUpFromTable(const std::string& t, bool now, int next) override { app.StandUpFromTable(t, now, next); }
  void SelectDesiredSeat(const std::string& t, const std::string& seat, bool flag) override {
    app.SelectDesiredSeat(t, seat, flag);
  }
  void StartGame(const std::string& t) override { app.StartGame(t); }
  void SendCardPick(const std::string& t, const std::string& card, bool faceUp, const std::string& moves) override {
    app.SendCardPick(t, card, faceUp, moves);
  }
  void SendCardThrow(const std::string& t, const std::string& card, const std::vector<std::string>& hand,
                     const std::string& moves, int strength, const std::string& version,
                     const std::string& group) override {
    app.SendCardThrow(t, card, hand, moves, strength, version, group);
  }
  void SignalDeclaring(const std::string& t, const std::string& card, const std::string& moves,
                       const std::string& group) override {
    app.SignalDeclaring(t, card, moves, group);
  }
  void SendDeclareCards(const std::string& t, const std::string& platform, const std::string& version,
                        CardGroups groups, const std::string& moves) override {
    app.SendDeclareCards(t, platform, version, std::move(groups), moves);
  }
  void GetPlayerInfo(const std::string& t, const std::string& address) override { app.GetPlayerInfo(t, address); }
  void BuyGiftItem(std::unique_ptr<GiftInfo> gift) override { app.BuyGiftItem(std::move(gift)); }
  void performChatActionFor(const std::string& t, const std::string& address, const std::string& action) override {
    app.performChatActionFor(t, address, action);
  }
  void sendIAmBack(const std::string& t) override { app.sendIAmBack(t); }
  void sendGroupedCards() override { app.sendGroupedCards(); }
  void getActiveTabeldatafromServer(const std::string& message) override { app.getActiveTabeldatafromServer(message); }
  void resyncAfterLostReply(const std::string& message) override { app.resyncAfterLostReply(message); }

  // TablePlayerFacts
  bool hasMyContact() const override { return app.getMineInfo() != nullptr; }
  std::string getMyAddress() const override {
    const CFriend* mine = app.getMineInfo();
    return mine ? mine->GetJid().Str() : std::string();
  }
  std::string getMyContactName() const override {
    const CFriend* mine = app.getMineInfo();
    return mine ? mine->GetFriendName() : std::string();
  }
  std::string getMyDisplayName() const override {
    const CFriend* mine = app.getMineInfo();
    return mine ? mine->GetFriendDisplayName() : std::string();
  }
  std::string getMyLevel() const override { return app.getMyLevel(); }
  double getMyMoneyInint() const override { return app.getMyMoneyInint(); }
  bool isGroupingEnabledOnTable() const override { return app.isGroupingEnabledOnTable(); }
  bool IsApplicationRunningInBackground() const override { return app.IsApplicationRunningInBackground(); }
  std::string getPlayerAvatar(const std::string& address) const override { return app.getPlayerAvatar(address); }
  bool hasGamePlayLayer() const override { return app.hasGamePlayLayer(); }
  int getHandCardStrength(int cardCode) const override { return app.getHandCardStrength(cardCode); }
  std::string getHandStrengthLuaVersion() const override { return app.getHandStrengthLuaVersion(); }
  bool findContactByAddress(const std::string& address, TableContact* contact) const override {
    // Without a client there is no contact store to search; fill then gets null and the answer is
    // "not found".
    CJabber* client = request_road::jabber();
    return fill(client ? client->GetFriendStore()->GetFriendByJabberId(address) : nullptr, contact);
  }
  bool findContactByNode(const std::string& node, TableContact* contact) const override {
    CJabber* client = request_road::jabber();
    return fill(client ? client->GetFriendStore()->GetFriendByNode(node) : nullptr, contact);
  }
  void setPoolType(const std::string& type) override { app.setPoolType(type); }
  void setMoneyInint(unsigned long long money) override { app.setMoneyInint(money); }

  // Writes to contact just when the lookup found someone. On a miss, or with a null target, it
  // returns false and leaves the caller's values as they were.
  static bool fill(const CFriend* found, TableContact* contact) {
    if (!found || !contact) return false;
    contact->name = found->GetFriendName();
    contact->address = found->GetJid().Str();
    contact->displayName = found->GetFriendDisplayName();
    return true;
  }
};

// One TableSide serves all three roles, which is why the same pointer is passed three times. It is
// made on the first call and reused; the pointers are plain ones, so m_tableSide has to stay set
// while a model holds them.
TableServices RummyApplication::tableServices() {
  if (!m_tableSide) m_tableSide = std::make_shared<TableSide>(*this);
  return TableServices{m_tableSide.get(), m_tableSide.get(), m_tableSide.get()};
}

// The one job of a table request: the task of the kind's row is built on the
// XMPP thread by `build`, and `route` gets (ok, owned record) on the main thread.
template <typename Task, typename Build, typename Route>
void RummyApplication::sendTableRequest(int kind, const std::string& to, Build build,
                                        Route route) {
  // The row is used for the log line alone, so a kind without a row is still sent and logged as
  // "?".
  const table_requests::Row* row = table_requests::rowFor(static_cast<OutgoingNetworkEventForGame>(kind));
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kTag, "table request %s to %s",
                                      row && row->task ? row->task : "?", to.c_str());
  using Record = request_road::RecordOf<Task>;
  // build runs on the XMPP thread after this call has returned, so the senders must capture what
  // it needs by value, not by reference. route is copied into the reply lambda for the same
  // reason.
  const bool queued = request_road::sendFor<Task>(
      *this, std::move(build), [this, route](bool ok, std::unique_ptr<Record> record) {
        route(*this, ok, std::move(record));
      });
  // False means that no reply will come and route will not run. Without this call the model would
  // keep waiting for an answer.
  if (!queued) onTableRequestDropped(kind, to);
}

void RummyApplication::onTableRequestDropped(int kind, const std::string& tableId) {
  // The request never left: nothing will answer it, so the model must not wait for it.
  if (!m_rummyGame || m_rummyGame->getTableId() != tableId) return;
  // The model may be waiting for something else. If it waits for a pick and a SEND_GROUPED_CARDS
  // request is dropped, the kinds differ and the pick stays pending. The table check above does
  // the same for a request of an earlier table.
  if (m_rummyGame->getPendingKind() != kind) return;
  m_rummyGame->clearOutgoingNetworkEventsOnNetworkDisconnect();
}

// ---- Kinds 1 to 5: leave, drop, stand up, seat, start ----

void RummyApplication::leavegame(const std::string& tableId, int reason) {
  // The reason goes to the server just as it came. The table id is captured for the reply as well,
  // since the reply may name no table or may not come with a text.
  sendTableRequest<Zuver_Ediriz::PlayerLeaveTableTask>(
      LEAVE_TABLE, tableId, [tableId, reason](auto& task) { task.LeaveTable(tableId, reason); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<std::string> text) {
        // A success without a text takes the error branch, and the table screen then stays open.
        if (ok && text) {
          // The table screen goes before the model sees the reply.
          app.removeMessageDialog();
          if (app.m_loginHooks.hideRummyTable) app.m_loginHooks.hideRummyTable(0);
          // The handler gets a new heap string through a raw pointer; nothing here keeps or frees
          // it.
          app.OnPlayerLeaveTableSuccess(new std::string(tableOf(*text, tableId)));
        } else {
          app.OnPlayerLeaveTableError(new std::string(tableId));
        }
      });
}

// Both outcomes reach the model with a table id: the reply's if it has one, else the requested
// one. A refusal uses the requested id directly.
void RummyApplication::DropCards(const std::string& tableId) {
  sendTableRequest<Zuver_Ediriz::PlayerDropCardsTask>(
      DROP_CARDS, tableId, [tableId](auto& task) { task.DropCards(tableId); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<std::string> text) {
        if (ok && text) {
          app.OnPlayerDropCardsSuccess(tableOf(*text, tableId));
        } else {
          app.OnPlayerDropCardsError(tableId);
        }
      });
}

void RummyApplication::StandUpFromTable(const std::string& tableId, bool now, int nextRound) {
  sendTableRequest<Zuver_Ediriz::PlayerStandUpTableTask>(
      STAND_UP, tableId, [tableId, now, nextRound](auto& task) { task.StandUpFromTable(tableId, now, nextRound); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::StandupStruct> reply) {
        // Copies the network record into the form the model's queue takes: immediate becomes now,
        // and next becomes value.
        if (ok && reply) {
          auto* record = new CPPStandupSuccess();
          record->from = tableOf(reply->table_jid, tableId);
          record->now = reply->immediate;
          record->value = reply->next;
          app.OnPlayerStandUpFromTableSuccess(record);
        } else {
          // A refusal can still carry a record; its table id is preferred, and the requested id
          // covers both a null record and an empty id.
          app.OnPlayerStandUpFromTableError(reply ? tableOf(reply->table_jid, tableId) : tableId);
        }
      });
}

void RummyApplication::SelectDesiredSeat(const std::string& tableId, const std::string& seat, bool flag) {
  // Read before the location is asked for, so the request reports the network in use when the seat
  // was chosen, even if the location answer takes a while.
  const std::string networkType = velmo::DeviceHelper::getInstance()->getNetworkType();
  std::shared_ptr<talk_base::SafetyFlag> alive = requestGuard();
  // The seat is asked for whatever the location answer says, with its texts.
  LocationAnswer answer = [this, alive, tableId, seat, flag, networkType](bool, const std::string& latitude,
                                                                          const std::string& longitude) {
    // The location answer can come after the application is gone; this check has to stand before
    // the first use of this.
    if (!alive->alive()) return;
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kTag, "latitude = %s", latitude.c_str());
    sendSeatRequest(tableId, seat, flag, latitude, longitude, networkType);
  };
  // The test hook takes the place of the location service and gets the same answer function, so a
  // test decides when the seat request goes and with which coordinates.
  if (m_seatLocationForTesting) {
    m_seatLocationForTesting(std::move(answer));
  } else {
    velmo::LocationRetriever::getInstance()->getLocation(std::move(answer), false);
  }
}

void RummyApplication::sendSeatRequest(const std::string& tableId, const std::string& seat, bool flag,
                                       const std::string& latitude, const std::string& longitude,
                                       const std::string& networkType) {
  // Second half of taking a seat, run from the location answer. The request becomes known to the
  // request road here, not when the player chose the seat.
  sendTableRequest<Zuver_Ediriz::SelectDesiredSeatTask>(
      SELECT_DESIRED_SEAT, tableId,
      [=](auto& task) { task.SelectDesiredSeat(tableId, seat, latitude, longitude, networkType, flag); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::SelectDesiredSeatStruct> reply) {
        if (ok && reply) {
          auto* record = new CPPSelectDesiredSeatSuccess();
          record->from = tableOf(reply->table_jid, tableId);
          record->seat = reply->index;
          record->player_image_path = reply->image_path;
          app.OnSelectDesiredSeatSuccess(record);
        } else {
          // The error record is built even when no reply record came. It then names the requested
          // table and has an empty message, so the handler need not deal with null.
          auto* record = new CPPSelectDesiredSeatError();
          record->from = reply ? tableOf(reply->table_jid, tableId) : tableId;
          record->message = reply ? reply->error : std::string();
          app.OnSelectDesiredSeatError(record);
        }
      });
}

// The text must be present for a success even though its content is ignored: a success reply
// without one is reported as an error.
void RummyApplication::StartGame(const std::string& tableId) {
  sendTableRequest<Zuver_Ediriz::StartGameTask>(
      START_GAME, tableId, [tableId](auto& task) { task.StartGame(tableId); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<std::string> text) {
        // The reply's text is not used: the event names the table the request went to.
        if (ok && text) {
          app.OnStartGameSuccess(tableId);
        } else {
          app.OnStartGameError(tableId);
        }
      });
}

// ---- Kinds 6 to 9: pick, throw, declaring, declare ----

void RummyApplication::SendCardPick(const std::string& tableId, const std::string& card, bool faceUp,
                                    const std::string& moveCount) {
  sendTableRequest<Zuver_Ediriz::PickCardTask>(
      SEND_CARD_PICK, tableId, [=](auto& task) { task.SendPick(tableId, card, faceUp, moveCount); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::PickCardStruct> reply) {
        // The reply's error field is passed on with a successful pick as well, next to the card. A
        // refused pick reports the table id alone.
        if (ok && reply) {
          auto* record = new CPPPickCardSuccess();
          record->from = tableOf(reply->table_jid, tableId);
          record->card = reply->card;
          record->cardshash = reply->cardshash;
          record->cardfromtable = reply->cardfromtable;
          record->error = reply->error;
          app.OnPickCardSuccess(record);
        } else {
          app.OnPickCardError(reply ? tableOf(reply->table_jid, tableId) : tableId);
        }
      });
}

void RummyApplication::SendCardThrow(const std::string& tableId, const std::string& card,
                                     const std::vector<std::string>& handCards, const std::string& moveCount,
                                     int handStrength, const std::string& scriptVersion,
                                     const std::string& groupIndex) {
  // The task takes the group index before the hand strength and its script version.
  sendTableRequest<Zuver_Ediriz::ThrowCardTask>(
      SEND_CARD_THROW, tableId,
      [=](auto& task) { task.SendThrow(tableId, card, handCards, moveCount, groupIndex, handStrength, scriptVersion); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::TableCardReceivedStruct> reply) {
        // card and cardshash come from the reply, not from the values that were sent, so the model
        // works with what the server confirmed.
        if (ok && reply) {
          auto* record = new CPPThrowCard();
          record->from = tableOf(reply->table_jid, tableId);
          record->card = reply->card;
          record->cardshash = reply->cardshash;
          app.OnThrowCardSuccess(record);
        } else {
          // Carries the server's text for the refusal, or an empty message when there was no
          // record.
          auto* record = new CPPThrowCardError();
          record->from = reply ? tableOf(reply->table_jid, tableId) : tableId;
          record->message = reply ? reply->error : std::string();
          app.OnThrowCardError(record);
        }
      });
}

void RummyApplication::SignalDeclaring(const std::string& tableId, const std::string& card,
                                       const std::string& moveCount, const std::string& groupIndex) {
  // Announces the declaration with one card; the arranged groups follow in a request of their own,
  // SendDeclareCards.
  sendTableRequest<Zuver_Ediriz::SignalDeclareTask>(
      SIGNAL_DECLARING, tableId, [=](auto& task) { task.SignalDeclaring(tableId, card, moveCount, groupIndex); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::PlayerDeclaringStruct> reply) {
        if (ok && reply) {
          auto* record = new CPPDeclaringSuccess();
          record->from = tableOf(reply->table_jid, tableId);
          record->card = reply->card;
          record->player = reply->player;
          record->cardshash = reply->cardshash;
          // The server sets the time limit for the declaration, and it reaches the model through
          // this field.
          record->deadline = reply->declare_deadline;
          app.OnDeclaringSuccess(record);
        } else {
          auto* record = new CPPDeclaringError();
          record->from = reply ? tableOf(reply->table_jid, tableId) : tableId;
          app.OnDeclaringError(record);
        }
      });
}

void RummyApplication::SendDeclareCards(const std::string& tableId, const std::string& platform,
                                        const std::string& appVersion, CardGroups groups,
                                        const std::string& moveCount) {
  // The groups are copied into the build lambda, because the task is filled on another thread
  // after this method's own parameter is gone.
  sendTableRequest<Zuver_Ediriz::SendDeclareCardsTask>(
      SEND_DECLARE_CARDS, tableId,
      [=](auto& task) { task.SendDeclareCards(tableId, platform, appVersion, groups, moveCount); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::DeclareSuccessStruct> reply) {
        if (ok && reply) {
          auto* record = new CPPDeclareSuccess(tableOf(reply->table_jid, tableId), reply->ad_info.get());
          record->declare_small_ad_id = reply->declare_small_ad_id;
          record->ad_id = reply->ad_id;
          app.OnSendDeclareCardsSuccess(record);
        } else {
          // Uses the general game error record, as GetPlayerInfo does, with the server's text or
          // an empty one.
          auto* record = new CPPGameError();
          record->from = reply ? tableOf(reply->table_jid, tableId) : tableId;
          record->error = reply ? reply->error : std::string();
          app.OnSendDeclareCardsError(record);
        }
      });
}

// ---- Kinds 10, 11, 16 and 17: player information, gifts, chat actions ----

void RummyApplication::GetPlayerInfo(const std::string& tableId, const std::string& address) {
  sendTableRequest<Zuver_Ediriz::GetPlayerInfoTask>(
      GET_PLAYER_INFO, tableId, [tableId, address](auto& task) { task.getPlayerInfo(tableId, address); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::GamePlayerInfoStruct> reply) {
        if (ok && reply) {
          // Here the network record itself goes to the handler, so a missing table id is filled in
          // on the record before release gives it away.
          if (reply->from.empty()) reply->from = tableId;
          app.OnGetPlayerInfoSuccess(reply.release());
        } else {
          auto* record = new CPPGameError();
          record->from = reply ? tableOf(reply->from, tableId) : tableId;
          record->error = reply ? reply->error : std::string();
          app.OnGetPlayerInfoError(record);
        }
      });
}

void RummyApplication::BuyGiftItem(std::unique_ptr<GiftInfo> gift) {
  // Nothing is sent and no handler runs for a null gift.
  if (!gift) return;
  // Addressed to the XMPP server of the client settings, not to the table.
  const CJabber* client = request_road::jabber();
  const buzz::XmppClientSettings* settings = client ? client->GetSettings() : nullptr;
  const std::string server = settings ? settings->host : std::string();
  // A copy by value, since the request and the reply lambda both need the purchase and the
  // unique_ptr ends with this method.
  const GiftInfo purchase = *gift;
  // Although the task is addressed to the server, the request is filed under the gift's table id.
  // onTableRequestDropped compares that id with the model's table and could not end the wait with
  // the server's name.
  sendTableRequest<talk_common::BuyGiftItemTask>(
      BUY_GIFT_ITEM, purchase.table_id,
      [server, purchase](auto& task) {
        buzz::Jid to(server);
        // The captured purchase is const, so the task is given a local copy that it may change.
        GiftInfo copy = purchase;
        task.BuyGiftItem(to, copy);
      },
      [purchase](RummyApplication& app, bool ok, std::unique_ptr<GiftInfo> reply) {
        // The handler receives the purchase the model built; the reply's copy goes.
        // A refusal passes on the server's text for the player, when it sent one.
        if (ok) {
          app.OnBuyGiftItemSuccess(new GiftInfo(purchase));
        } else {
          app.OnBuyGiftItemError(reply ? reply->error : std::string());
        }
      });
}

void RummyApplication::performChatActionFor(const std::string& tableId, const std::string& address,
                                            const std::string& action) {
  // Every action other than "unblock" is filed as BLOCK_CHAT, an empty string included. The action
  // text itself still goes to the server unchanged.
  const OutgoingNetworkEventForGame kind = action == "unblock" ? UNBLOCK_CHAT : BLOCK_CHAT;
  sendTableRequest<talk_common::GameChatActionsTask>(
      kind, tableId, [=](auto& task) { task.performChatActionFor(tableId, address, action); },
      [=](RummyApplication& app, bool ok, std::unique_ptr<GameChatActionStruct> reply) {
        // With no record in the reply, one is made from the request, so that both handlers can
        // tell which player and which action it was about.
        if (!reply) {
          reply = std::make_unique<GameChatActionStruct>();
          reply->playerid = address;
          reply->action = action;
        }
        if (reply->from.empty()) reply->from = tableId;
        if (ok) {
          app.onGameChatActionSetSuccess(reply.release());
        } else {
          app.onGameChatActionSetError(reply.release());
        }
      });
}

// ---- Card groups, the grouping switch and "I AM BACK" ----

std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> RummyApplication::getGroupedCardsOfModel() const {
  // Null means there is no game or the player has no seat in it. That differs from a seated player
  // with no cards, who gets a record with an empty group list.
  const RummyPlayerWithCards* me = m_rummyGame ? m_rummyGame->myPlayer() : nullptr;
  if (!me) return nullptr;
  // One group per group key, in the order the keys first appear in the
  // hand; the cards of a group in hand order, as card codes.
  auto groups = std::make_unique<Zuver_Ediriz::GroupingCardsStruct>();
  groups->tableId = m_rummyGame->getTableId();
  // keys and groups->group grow together, so a position in one is the same position in the other.
  // Hand keys 3, 3, 7, 3 give keys {3, 7}, with three cards in the first group and one in the
  // second.
  std::vector<int> keys;
  for (const auto& card : me->gethandCards()) {
    const auto at = std::find(keys.begin(), keys.end(), card->getGroupKey());
    // For a key not seen before, this is the old size of keys, which is exactly the slot that the
    // two pushes below create. It must be computed before push_back, which can invalidate the
    // iterator.
    const std::size_t index = static_cast<std::size_t>(at - keys.begin());
    if (at == keys.end()) {
      keys.push_back(card->getGroupKey());
      groups->group.emplace_back();
    }
    groups->group[index].push_back(CardUtils::ConvertCardInfoToString(card->getvalue(), card->getsuit()));
  }
  return groups;
}

void RummyApplication::sendGroupedCards() {
  if (!m_rummyGame || !isGroupingEnabledOnTable()) return;
  std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups = getGroupedCardsVector();
  // An empty hand gives no groups, and then no request is sent.
  if (!groups || groups->group.empty()) return;
  // The shown table's id; the model's while the controller shows none.
  const std::string shown = m_tableController ? m_tableController->getTableId() : std::string();
  // Takes the id the screen shows when there is one and falls back to the model's, so the request
  // has a table even while no table screen exists.
  const std::string tableId = shown.empty() ? m_rummyGame->getTableId() : shown;
  sendGroupedCardsToServer(std::move(groups), tableId);
}

void RummyApplication::sendGroupedCardsToServer(std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> groups,
                                                const std::string& tableId) {
  if (!groups || !m_rummyGame || !isGroupingEnabledOnTable()) return;
  // Fills the id just when the record has none; a record that already names its table keeps that
  // name, even if the request goes to another.
  if (groups->tableId.empty()) groups->tableId = tableId;
  // Shared ownership keeps the record alive until the task has read it on the XMPP thread, and
  // lets the lambda that holds it be copied, which a unique_ptr would not.
  std::shared_ptr<const Zuver_Ediriz::GroupingCardsStruct> sent(std::move(groups));
  sendTableRequest<Zuver_Ediriz::SendGroupedCardsNotifierTask>(
      SEND_GROUPED_CARDS, tableId, [sent, tableId](auto& task) { task.sendGroupedCards(sent.get(), tableId); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::GroupingCardsStruct> reply) {
        if (!reply) return;
        if (reply->tableId.empty()) reply->tableId = tableId;
        if (ok) {
          app.sendGroupedCardsToServerSuccess(reply.release());
        } else {
          app.sendGroupedCardsToServerError(reply.release());
        }
      });
}

// Changes the setting at once and asks the server afterwards, so the switch reacts without
// waiting. With tellServer false the change stays local. A refusal, or a request that could not be
// queued, brings the old value back.
void RummyApplication::setGroupingEnabledForUser(bool on, bool tellServer) {
  // What a refusal restores: the kept flag the switch writes, which is also
  // what the lobby shows (the table's rule reads false there).
  const bool before = m_gameStuff ? m_gameStuff->grouping_status : isGroupingEnabledOnTable();
  applyGroupingSwitch(on);
  if (!tellServer) return;
  // In the lobby there is no table to address, so the game service gets the request instead.
  const std::string to = m_rummyGame ? m_rummyGame->getTableId() : request_road::gameService();
  Zuver_Ediriz::GroupingFeatureStruct info;
  info.enabled = on;
  info.grouping_status = on ? "1" : "0";
  info.tier_selection_status.clear();  // not used by this request
  // Numbers the switches so that a late refusal cannot undo a newer choice. If the player switches
  // on (1) and then off (2), a refusal of 1 finds the counter at 2 and leaves the setting alone.
  const unsigned switchNumber = ++m_groupingSwitches;
  // Uses the request road directly instead of sendTableRequest: this is a user setting that also
  // works without a table, so there is no pending request of the model to end.
  const bool queued = request_road::sendFor<Zuver_Ediriz::GroupingFeatureUpdateTask>(
      *this, [to, info](auto& task) { task.sendGroupingInfoToServer(to, &info); },
      [this, before, switchNumber](bool ok, std::unique_ptr<Zuver_Ediriz::GroupingFeatureStruct> reply) {
        if (ok) {
          OnGroupingFeatureInfoReceived(reply.release());
          return;
        }
        // Refused: the server keeps the old setting, so the player's does too,
        // unless the player has switched again since; the open switches show
        // it again.
        if (switchNumber == m_groupingSwitches) {
          applyGroupingSwitch(before);
          // Sent after the old value is back, so that listeners reading the setting get the
          // restored one. The error text below is shown even when the rollback was skipped.
          engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kGroupingSwitchRefusedEvent);
        }
        OnGroupingFeatureUpdateError(reply.release());
      });
  // Nothing was sent, so no reply lambda will run and the old value has to be restored here. This
  // way shows no dialog and sends no event.
  if (!queued && switchNumber == m_groupingSwitches) applyGroupingSwitch(before);
}

// The switch lives in the kept configuration (and the server's last grouping
// record), so a configuration that comes later decides again.
void RummyApplication::applyGroupingSwitch(bool on) {
  if (m_gameStuff) m_gameStuff->grouping_status = on;
  // Reads m_tableArea directly rather than through tableArea(), so switching in the lobby does not
  // create an area just for this.
  if (m_tableArea && m_tableArea->grouping) m_tableArea->grouping->enabled = on;
}

void RummyApplication::OnGroupingFeatureUpdateError(Zuver_Ediriz::GroupingFeatureStruct* record) {
  // Takes ownership of the record, which may be null; null and an empty error text both lead to
  // the fixed message. Without screens nothing is shown, but the record is still freed.
  std::unique_ptr<Zuver_Ediriz::GroupingFeatureStruct> owned(record);
  const std::string text = owned && !owned->error.empty() ? owned->error : kGroupingUpdateFailedText;
  if (m_screens) m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, text, appcore::kMessagePopupTag);
}

void RummyApplication::sendIAmBack(const std::string& tableId) {
  // The journey event goes even when the session is not open.
  sendUserJourneyEvent("Lobby_Tournament_I_Am_Back_" + tableId);
  sendTableRequest<Zuver_Ediriz::SendIAmBackTask>(
      SEND_I_AM_BACK, tableId, [tableId](auto& task) { task.sendIAmBack(tableId); },
      [tableId](RummyApplication& app, bool ok, std::unique_ptr<Zuver_Ediriz::BackOnTableStruct> reply) {
        // Works out the table before looking at ok, as both outcomes need it. The record may be
        // missing even on success, and the requested id is then used.
        const std::string table = reply ? tableOf(reply->table_jid, tableId) : tableId;
        if (ok) {
          app.onSendIAmBackSuccess(table);
          // Optional hook, run after the success handler, so it sees the state that handler has
          // left.
          if (app.m_iAmBackAccepted) app.m_iAmBackAccepted();
        } else {
          app.onSendIAmBackError(table);
        }
      });
}

// The active-table check of the joins area (RummyApplication_ActiveTable.cpp).
void RummyApplication::getActiveTableRequest() { getActiveTableData(); }

// ---- The screens' table producers ----

void RummyApplication::leaveTable(const std::string& tableId) {
  if (!m_rummyGame) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kTag, "%s", "rummy game null");
    return;
  }
  // The id check keeps a screen of an earlier table from acting on the current game. The other
  // calls below repeat it and do nothing when the ids differ.
  if (m_rummyGame->getTableId() == tableId) m_rummyGame->leaveTable();
}

void RummyApplication::dropCards(const std::string& tableId) {
  if (m_rummyGame && m_rummyGame->getTableId() == tableId) m_rummyGame->dropCards();
}

// Goes to the model, which sends through StandUpFromTable on the sink; the screens do not call the
// upper-case sender for this.
void RummyApplication::standUpFromTable(const std::string& tableId, bool now, int nextRound) {
  if (m_rummyGame && m_rummyGame->getTableId() == tableId) m_rummyGame->standUpFromTableNow(now, nextRound);
}

void RummyApplication::selectDesiredSeat(const std::string& tableId, int seat, bool flag) {
  if (m_rummyGame && m_rummyGame->getTableId() == tableId) m_rummyGame->selectDesiredSeatAtIndex(seat, flag);
}

void RummyApplication::signalDeclaring(const std::string& tableId, const std::string& card,
                                       const std::string& groupIndex) {
  if (m_rummyGame && m_rummyGame->getTableId() == tableId) m_rummyGame->signalDeclaringWithCard(card, groupIndex);
}

void RummyApplication::sendCardPick(const std::string& tableId, const std::string& card, PICK_CARD_TYPE type) {
  if (!m_rummyGame || m_rummyGame->getTableId() != tableId) return;
  // The controller is told about the pick before the model sends it, so the screen knows its own
  // move when the reply comes.
  if (m_tableController) m_tableController->setCardPicked(type);
  // The model wants to know whether the card is face up: PICK_DECK_CARD gives false, and the other
  // pick types give true.
  m_rummyGame->sendCardPickWithCard(card, type != PICK_DECK_CARD);
}

void RummyApplication::sendCardThrow(const std::string& tableId, const std::string& card,
                                     const std::string& groupIndex) {
  if (!m_rummyGame || m_rummyGame->getTableId() != tableId) return;
  // As with a pick, the screen is marked before the model sends the card. The check above comes
  // first, so a throw for another table leaves the screen unmarked.
  if (m_tableController) m_tableController->setCardThrown();
  m_rummyGame->sendCardThrowWithCard(card, groupIndex);
}

void RummyApplication::sendDeclareCards(const std::string& tableId, std::unique_ptr<CardGroups> groups) {
  // If the table does not match, the groups are freed with the parameter and neither the
  // controller nor the model is changed.
  if (!m_rummyGame || m_rummyGame->getTableId() != tableId) return;
  if (m_tableController) m_tableController->setDeclared();
  // The model holds the arrangement being declared: a table shown again
  // from it (the declaration refused) keeps the groups the player made.
  updateGroupingCardsStructInGame();
  // Hands the groups over to the model, so groups is null afterwards. This comes last, after the
  // model's own arrangement has been updated.
  m_rummyGame->sendDeclareCardsWithCards(std::move(groups));
}

// Passes the start on to the model of the same table; with no game, or one for another table,
// nothing happens.
void RummyApplication::startGame(const std::string& tableId) {
  if (m_rummyGame && m_rummyGame->getTableId() == tableId) m_rummyGame->startGame();
}
