// The application object's table event handlers: each takes the record that
// the protocol layer parsed, checks that it belongs to the open table and
// queues it on the model: pushes at the back, replies to the user's own
// requests at the front (the lockstep rule). A record that is not queued is
// freed here.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/BackOnTableStruct.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPDeclareSuccess.h"
#include "xmpp/records/CPPDeclaringError.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPGameError.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/CPPMessageReceived.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatError.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPStandupSuccess.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPThrowCardError.h"
#include "xmpp/records/CPPTournamentInfoStruct.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/GroupingCardsStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/PoolRummyPointsStruct.h"
#include "RummyApplication.h"
#include "Classes/model/RummyGame.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "RummyViewController.h"
#include "xmpp/records/TableAddCashMsgStruct.h"
#include "xmpp/records/TableNotificationStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/MoneyRummyTablePointsInfoStruct.h"
#include "RummyApplication_TableArea_internal.h"
#include "TableScreenHooks.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"

// Parsed protocol records become events on the open game's queue here, and a few calls are
// forwarded to the model or the screen. A typical handler copies the table id out of its record
// and gives both to queueTableEvent, which takes ownership, calls this check and queues at the
// back or front; replies without a record use the variant with a null item. A game must be open,
// and needsController asks for the table controller as well. Handlers that change a record before
// queueing hold it themselves and check the table first.
bool RummyApplication::tableMatches(const std::string& tableId, bool needsController) const {
  if (!m_rummyGame) return false;
  if (needsController && !m_tableController) return false;
  return m_rummyGame->getTableId() == tableId;
}

// Owns the record from its first line, so a null, foreign or unwanted one is freed on return and
// the caller must not touch the pointer again. Returns true only when the event was queued, which
// lets callers tie a popup to the open table. The item type follows from T, so a code must always
// be queued with the record type its reader expects.
template <class T>
bool RummyApplication::queueTableEvent(T* record, const std::string& tableId, IncomingNetworkEventForGame code,
                                       bool front, bool needsController) {
  std::unique_ptr<T> owned(record);
  if (!owned || !tableMatches(tableId, needsController)) return false;
  auto event = std::make_unique<IncomingNetworkEvent>(code, makeTableEventItem(std::move(owned)));
  if (front) {
    m_rummyGame->insertOnIncomingNetworkEvent(std::move(event));
  } else {
    m_rummyGame->addOnIncomingNetworkEvent(std::move(event));
  }
  return true;
}

// For replies that say nothing beyond their table. The item is null, so whoever handles these
// codes must not read one.
bool RummyApplication::queueTableEventWithoutItem(const std::string& tableId, IncomingNetworkEventForGame code,
                                                  bool front, bool needsController) {
  if (!tableMatches(tableId, needsController)) return false;
  auto event = std::make_unique<IncomingNetworkEvent>(code, nullptr);
  if (front) {
    m_rummyGame->insertOnIncomingNetworkEvent(std::move(event));
  } else {
    m_rummyGame->addOnIncomingNetworkEvent(std::move(event));
  }
  return true;
}

void RummyApplication::OnSelectDesiredSeatSuccess(CPPSelectDesiredSeatSuccess* record) {
  // The id is copied before the record is given away. A null record yields an empty id here and is
  // turned down inside queueTableEvent, so the handlers of this shape need no null test of their
  // own.
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, SELECT_DESIRED_SEAT_SUCCESS, true, false);
}

void RummyApplication::OnSelectDesiredSeatError(CPPSelectDesiredSeatError* record) {
  const std::string id = record ? record->from : std::string();
  // Copied now because after the call below the record belongs to the queue or is already freed.
  const std::string message = record ? record->message : std::string();
  // The order of the conditions matters: the event is queued first, whatever the text, and the
  // popup follows only if it was accepted. An error for another table therefore shows nothing.
  if (queueTableEvent(record, id, SELECT_DESIRED_SEAT_ERROR, true, false) && !message.empty() && m_screens) {
    m_screens->createAndShowPopUpDialog("Quandrelo", message, table_area::kMessagePopupTag);
  }
}

void RummyApplication::vCardReceived(const std::string& text) {
  // The text names no table, so it goes to whichever game is open, as a heap copy that the event
  // owns.
  if (!m_rummyGame) return;
  m_rummyGame->addOnIncomingNetworkEvent(
      std::make_unique<IncomingNetworkEvent>(VCARD_RECEIVED, makeTableEventItem(new std::string(text))));
}

void RummyApplication::OnTableUpdateReceived(Zuver_Ediriz::TableUpdateStruct* record) {
  std::unique_ptr<Zuver_Ediriz::TableUpdateStruct> owned(record);
  if (!owned) return;
  if (!m_rummyGame || m_rummyGame->getTableId() != owned->table_jid) {
    m_gameKept = true;  // another table's update, or none open: keep whatever is held
    return;
  }
  if (owned->kill) {
    // The server removed the user from the table: the lobby comes up, the
    // table goes, and the server's text is shown once the lobby is entered.
    const std::string text = owned->seat ? owned->seat->kill : std::string();
    // Registered before StartMainScene, so the lobby cannot appear before anyone listens. The text
    // is captured by value, because the record is freed when this method returns.
    listenOnceForShowMainScene([this, text] { showTableRemovedNotice(text); });
    StartMainScene();
    // The game is dropped without queueing the update, so no event of this removal reaches the
    // model.
    setRummyGame(nullptr);
    return;
  }
  refreshFriendsList();
  // The id comes from the game, not from the record, which has just been released; the two were
  // found equal above.
  queueTableEvent(owned.release(), m_rummyGame->getTableId(), TABLE_UPDATE_RECEIVED, false, false);
}

void RummyApplication::OnPlayerTurnReceived(CPPTurnReceived* record) {
  const std::string id = record ? record->table_jid : std::string();
  // No controller is required, so a turn that arrives before the table screen's controller exists
  // is still queued.
  queueTableEvent(record, id, PLAYER_TURN_RECEIVED, false, false);
}

void RummyApplication::OnStartGameSuccess(std::string tableId) {
  queueTableEventWithoutItem(tableId, START_GAME_SUCCESS, true, false);
}

void RummyApplication::OnStartGameError(std::string tableId) {
  queueTableEventWithoutItem(tableId, START_GAME_ERROR, true, false);
}

void RummyApplication::OnRummyHandCardsReceived(Zuver_Ediriz::RummyHandCardsInfoStruct* record) {
  std::unique_ptr<Zuver_Ediriz::RummyHandCardsInfoStruct> owned(record);
  if (!owned || !tableMatches(owned->table_jid, false)) return;
  // The mark is set before the copy is made. The copy is queued and the original lives until the
  // method ends, which is why its table id can be passed directly in the call below.
  owned->isNewDeal = true;
  auto copy = std::make_unique<Zuver_Ediriz::RummyHandCardsInfoStruct>(owned.get());
  queueTableEvent(copy.release(), owned->table_jid, HAND_CARDS_RECEIVED, false, false);
}

void RummyApplication::OnTableLeaveReceived(Zuver_Ediriz::TableUpdateStruct* record) {
  const std::string id = record ? record->table_jid : std::string();
  // Uses the same record type as a table update, but has no removal branch and does not refresh
  // the friends list.
  queueTableEvent(record, id, TABLE_LEAVE_RECEIVED, false, false);
}

void RummyApplication::OnPlayerLeaveTableSuccess(std::string* tableId) {
  // The string arrives by pointer and is owned here; only its value is compared, and it is freed
  // on return whether or not the event was queued.
  std::unique_ptr<std::string> owned(tableId);
  if (owned) queueTableEventWithoutItem(*owned, LEAVE_TABLE_SUCCESS, true, false);
}

void RummyApplication::OnPlayerLeaveTableError(std::string* tableId) {
  std::unique_ptr<std::string> owned(tableId);
  if (owned) queueTableEventWithoutItem(*owned, LEAVE_TABLE_ERROR, true, false);
}

void RummyApplication::OnPlayerStandUpFromTableSuccess(CPPStandupSuccess* record) {
  const std::string id = record ? record->from : std::string();
  // Success brings a record along, while the matching error brings only a table id and is queued
  // without an item.
  queueTableEvent(record, id, STAND_UP_SUCCESS, true, false);
}

void RummyApplication::OnPlayerStandUpFromTableError(std::string tableId) {
  queueTableEventWithoutItem(tableId, STAND_UP_ERROR, true, false);
}

void RummyApplication::OnPlayerDropCardsSuccess(std::string tableId) {
  queueTableEventWithoutItem(tableId, DROP_CARDS_SUCCESS, true, false);
}

void RummyApplication::OnPlayerDropCardsError(std::string tableId) {
  queueTableEventWithoutItem(tableId, DROP_CARDS_ERROR, true, false);
}

void RummyApplication::OnPickCardReceived(CPPPickCardReceived* record) {
  const std::string id = record ? record->from : std::string();
  // A push goes to the back, behind what is already waiting; the reply to the user's own pick,
  // just below, goes to the front.
  queueTableEvent(record, id, PICK_CARD_RECEIVED, false, false);
}

void RummyApplication::OnPickCardSuccess(CPPPickCardSuccess* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, PICK_CARD_SUCCESS, true, false);
}

void RummyApplication::OnPickCardError(std::string tableId) {
  queueTableEventWithoutItem(tableId, PICK_CARD_ERROR, true, false);
}

void RummyApplication::OnTableCardReceived(CPPTableCardReceived* record) {
  const std::string id = record ? record->from : std::string();
  // The last argument asks for the controller too, so a table card that arrives before there is
  // one is dropped.
  queueTableEvent(record, id, TABLE_CARD_RECEIVED, false, true);
}

void RummyApplication::OnThrowCardSuccess(CPPThrowCard* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, THROW_CARD_SUCCESS, true, false);
}

void RummyApplication::OnThrowCardError(CPPThrowCardError* record) {
  const std::string id = record ? record->from : std::string();
  // Stricter than the success reply above, which is queued without a controller.
  queueTableEvent(record, id, THROW_CARD_ERROR, true, true);
}

void RummyApplication::OnPlayerDeclaringReceived(CPPDeclaringSuccess* record) {
  const std::string id = record ? record->from : std::string();
  // This push and the success reply below share one record type; the event code and the end of the
  // queue tell another player's declaring from the user's own.
  queueTableEvent(record, id, PLAYER_DECLARING_RECEIVED, false, true);
}

void RummyApplication::OnDeclaringSuccess(CPPDeclaringSuccess* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, DECLARING_SUCCESS, true, true);
}

void RummyApplication::OnDeclaringError(CPPDeclaringError* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, DECLARING_ERROR, true, true);
}

void RummyApplication::OnPlayerDeclareReceived(Zuver_Ediriz::PlayerDeclareStruct* record) {
  const std::string id = record ? record->table_jid : std::string();
  queueTableEvent(record, id, DECLARE_RECEIVED, false, true);
}

void RummyApplication::OnLeaderPlayerReceived(CPPLeaderReceived* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, LEADER_RECEIVED, false, true);
}

void RummyApplication::OnSendDeclareCardsSuccess(CPPDeclareSuccess* record) {
  const std::string id = record ? record->table_jid : std::string();
  queueTableEvent(record, id, SEND_DECLARE_CARDS_SUCCESS, true, true);
}

void RummyApplication::OnSendDeclareCardsError(CPPGameError* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, SEND_DECLARE_CARDS_ERROR, true, true);
}

void RummyApplication::OnPlayerInvalidDeclarationReceived(Zuver_Ediriz::InvalidDeclareResult* record) {
  const std::string id = record ? record->table_jid : std::string();
  // Only queued at this point; the invalid declaration kept in the table area is not touched here.
  queueTableEvent(record, id, INVALID_DECLARATION_RECEIVED, false, true);
}

void RummyApplication::OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* record) {
  std::unique_ptr<Zuver_Ediriz::RummyResultStruct> owned(record);
  // Checked here as well as in queueTableEvent, because the code below reads the controller and
  // reports a finished round; a result of another table must do neither.
  if (!owned || !tableMatches(owned->table_jid, true)) return;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // A missing key reads as false, so the first result on this device sends the events. The flag is
  // stored right after them and flushed, so later results and later launches skip this block.
  if (!store->getBoolForKey("FirstRoundCompletedAppsflyerStatusKey", false)) {
    const std::map<std::string, std::string> value{{"value", "Yes"}};
    sendEventsToAppsFlyerAndSingular("First Round Completed", value);
    logConfiguredEvent("first_round_completed", value);
    store->setBoolForKey("FirstRoundCompletedAppsflyerStatusKey", true);
    store->flush();
  }
  for (auto& player : owned->players) {
    // Tournament tables keep their amounts as received. The answer does not depend on the player,
    // so either the whole list is converted or none of it.
    if (m_tableController->isTournamentTable() || m_tableController->isMTTTournamentTable()) continue;
    // Converted in place, so this must happen exactly once per record; whoever reads the queued
    // result gets rupees and must not convert again.
    player.money = convertToRupees(player.money);
    player.winning_money = convertToRupees(player.winning_money);
    player.deposit_money = convertToRupees(player.deposit_money);
  }
  // Copied in a statement of its own: argument order is not fixed in C++, so reading
  // owned->table_jid in the same call as release() could go through a null pointer.
  const std::string id = owned->table_jid;
  queueTableEvent(owned.release(), id, RUMMY_RESULT_RECEIVED, false, true);
}

void RummyApplication::OnGetPlayerInfoSuccess(Zuver_Ediriz::GamePlayerInfoStruct* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, PLAYER_INFO_SUCCESS, true, true);
}

void RummyApplication::OnGetPlayerInfoError(CPPGameError* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, PLAYER_INFO_ERROR, true, true);
}

void RummyApplication::OnBuyGiftItemError(const std::string& error) {
  // The error carries no table id, so the open game's own id is passed below and always matches.
  // This guard is what keeps that call from going through a null game.
  if (!m_rummyGame || !m_tableController) return;
  // The player is told why the gift was not bought when the server said why.
  if (queueTableEvent(new std::string(error), m_rummyGame->getTableId(), BUY_GIFT_ERROR, true, true) &&
      !error.empty() && m_screens) {
    m_screens->createAndShowPopUpDialog("Quandrelo", error, table_area::kMessagePopupTag);
  }
}

void RummyApplication::OnBuyGiftItemSuccess(GiftInfo* record) {
  // The purchase names its table: one bought at another table is not this table's.
  const std::string id = record ? record->table_id : std::string();
  queueTableEvent(record, id, BUY_GIFT_SUCCESS, true, true);
}

void RummyApplication::OnGiftItemReceived(CPPGiftReceived* record) {
  std::unique_ptr<CPPGiftReceived> owned(record);
  // The open game's id is used for the queue call, so the gift is queued at whichever table is
  // open; the game must be known to exist first.
  if (!owned || !m_rummyGame || !m_tableController) return;
  queueTableEvent(owned.release(), m_rummyGame->getTableId(), GIFT_RECEIVED, false, true);
}

void RummyApplication::OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* record) {
  std::unique_ptr<CPPTournamentInfoStruct> owned(record);
  if (!owned || !tableMatches(owned->from, false)) return;
  // Set only after the table matched, so another tournament's record cannot mark this one as
  // started.
  m_tournamentStarted = true;
  // The alert does not stop the handler: the record is queued with its empty value all the same.
  if (owned->current_cpp.empty()) showSystemAlert("ALERT", "CPP BOX-- Now value is empty");
  const std::string id = owned->from;
  queueTableEvent(owned.release(), id, TOURNAMENT_INFO_RECEIVED, false, false);
}

void RummyApplication::onGameChatActionSetSuccess(GameChatActionStruct* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, CHAT_ACTION_SUCCESS, true, false);
}

void RummyApplication::onGameChatActionSetError(GameChatActionStruct* record) {
  const std::string id = record ? record->from : std::string();
  queueTableEvent(record, id, CHAT_ACTION_ERROR, true, false);
}

void RummyApplication::onIAmBackRecieved(Zuver_Ediriz::BackOnTableStruct* record) {
  std::unique_ptr<Zuver_Ediriz::BackOnTableStruct> owned(record);
  if (!owned) return;
  // A copy is queued and the original is freed here. Because the original outlives the call, its
  // table id can be passed without copying it first.
  queueTableEvent(new Zuver_Ediriz::BackOnTableStruct(owned.get()), owned->table_jid, I_AM_BACK_RECEIVED, false,
                  false);
}

void RummyApplication::onSendIAmBackSuccess(std::string tableId) {
  queueTableEventWithoutItem(tableId, I_AM_BACK_SUCCESS, true, false);
}

void RummyApplication::onSendIAmBackError(std::string tableId) {
  queueTableEventWithoutItem(tableId, I_AM_BACK_ERROR, true, false);
}

void RummyApplication::OnPoolPointsReceived(Zuver_Ediriz::PoolRummyPointsStruct* record) {
  std::unique_ptr<Zuver_Ediriz::PoolRummyPointsStruct> owned(record);
  if (!owned || !tableMatches(owned->table_jid, true)) return;
  // Pool tables raise the same started flag as tournaments do, again only after the table has
  // matched.
  m_tournamentStarted = true;
  // Taken out before the record is handed over, since the queue owns it afterwards.
  m_poolResetDeadline = owned->deadline;
  const std::string id = owned->table_jid;
  queueTableEvent(owned.release(), id, POOL_POINTS_RECEIVED, false, true);
}

void RummyApplication::sendGroupedCardsToServerError(Zuver_Ediriz::GroupingCardsStruct* record) {
  const std::string id = record ? record->tableId : std::string();
  // Here the error brings the whole record back, as success does, so the model can see which
  // grouping was refused.
  queueTableEvent(record, id, SEND_GROUPED_CARDS_ERROR, true, false);
}

void RummyApplication::sendGroupedCardsToServerSuccess(Zuver_Ediriz::GroupingCardsStruct* record) {
  const std::string id = record ? record->tableId : std::string();
  queueTableEvent(record, id, SEND_GROUPED_CARDS_SUCCESS, true, false);
}

void RummyApplication::OnAddCashIndicatorReceived(Zuver_Ediriz::TableAddCashMsgStruct* record) {
  const std::string id = record ? record->table_jid : std::string();
  // Tied to the controller as well as the game: without a table controller the indicator is
  // dropped and not kept for later.
  queueTableEvent(record, id, ADD_CASH_INDICATOR_RECEIVED, false, true);
}

void RummyApplication::onTableNotificationReceived(Zuver_Ediriz::TableNotificationStruct* record) {
  const std::string id = record ? record->table_jid : std::string();
  queueTableEvent(record, id, TABLE_NOTIFICATION_RECEIVED, false, true);
}

void RummyApplication::showTableRemovedNotice(const std::string& text) {
  // While the application is in the background the controller is left in place; the notice is
  // still arranged.
  if (!m_inBackground) m_tableController.reset();
  // An empty text means there is nothing to tell the player, but the controller has already been
  // released above.
  if (!text.empty()) showPopupOnceLobbyEntered("Quandrelo", text + " ", table_area::kMessagePopupTag);
}

// ---- Handlers that queue nothing ----

void RummyApplication::onAutoSplitResultReceived(Zuver_Ediriz::AutoSplitPlayerResultStruct* result) {
  // A null result leaves the earlier one in place. A new one frees it, so a pointer taken from
  // getAutoSplitResult must not be held past the next result.
  if (result) tableArea().autoSplit.reset(result);
}

const Zuver_Ediriz::AutoSplitPlayerResultStruct* RummyApplication::getAutoSplitResult() const {
  // Reading does not create the table area. Null means that either the area or the result is not
  // there yet.
  return tableAreaIfMade() ? tableAreaIfMade()->autoSplit.get() : nullptr;
}

void RummyApplication::OnRealMoneyRummyTablePointsInfoListenerTask(Zuver_Ediriz::TableMoneyInfoStruct* info) {
  if (!info) return;
  for (auto& table : info->tables) {
    // Converted before the record is stored, so readers of the stored table get rupees. The setter
    // below converts nothing itself.
    table.money = convertToRupees(table.money);
    table.minmoney = convertToRupees(table.minmoney);
  }
  // Must be asked before the setter runs, which makes the stored pointer non-null. Only a record
  // that finds none stored refreshes an open chooser; later ones just replace the data.
  const bool first = getRealMoneyRummyPointsTableInfoStruct() == nullptr;
  setRealMoneyRummyPointsTableInfoStruct(info);
  if (first) refreshOpenPointsChooser();
}

void RummyApplication::setRealMoneyRummyPointsTableInfoStruct(Zuver_Ediriz::TableMoneyInfoStruct* info) {
  // Takes ownership and frees the previous record; null clears it, after which the next arrival
  // counts as the first again.
  tableArea().pointsTableMoney.reset(info);
}

const Zuver_Ediriz::TableMoneyInfoStruct* RummyApplication::getRealMoneyRummyPointsTableInfoStruct() const {
  return tableAreaIfMade() ? tableAreaIfMade()->pointsTableMoney.get() : nullptr;
}

// ---- Forwards between model, controller and screen ----

void RummyApplication::sortHandCardsInGameState() {
  if (m_rummyGame) m_rummyGame->sortHandCardsInState();
}

void RummyApplication::replaceHandCardFromIndex(int from, int to) {
  if (m_rummyGame) m_rummyGame->replaceHandCardFromIndex(from, to);
}

std::map<int, RummyPlayerWithCards*> RummyApplication::getActivePlayersVector() const {
  // The map is returned by value, but its player pointers are not owned by the caller. Without a
  // game it is empty.
  return m_rummyGame ? m_rummyGame->getActivePlayersVector() : std::map<int, RummyPlayerWithCards*>();
}

TablePlayLayer* RummyApplication::getTablePlayLayer() const {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // The table scene is looked for only as the second child, index 1, so at least two children are
  // needed. Putting another node before it would make every method that uses this lookup act as if
  // no table were showing.
  if (!scene || scene->getChildrenCount() < 2) return nullptr;
  auto* tableScene = dynamic_cast<TableGameScene*>(scene->getChildren()[1]);
  return tableScene ? tableScene->getGamePlayLayer() : nullptr;
}

// A cross-cast from the play-layer interface to the node side of the same object; null stays null.
engine::Node* RummyApplication::getGamePlayLayer() const { return dynamic_cast<engine::Node*>(getTablePlayLayer()); }

bool RummyApplication::hasGamePlayLayer() const { return getTablePlayLayer() != nullptr; }

// The session checks the table id and that a table screen shows.
void RummyApplication::showTableShufflePopUp(const std::string& header, const std::string& msg) {
  if (TablePlayLayer* layer = getTablePlayLayer()) layer->showTableShufflePopUp(header, msg);
}

int RummyApplication::getHandCardStrength(int cardCode) const {
  TablePlayLayer* layer = getTablePlayLayer();
  // Zero also stands for no table on screen, so callers cannot tell that from a strength of zero.
  return layer ? layer->getHandCardStrength(cardCode) : 0;
}

void RummyApplication::updateStateOfActivePlayersInGamePlay(int playerState) {
  // An update that arrives in the background is dropped, not stored for the return.
  if (m_inBackground) return;
  if (TablePlayLayer* layer = getTablePlayLayer()) layer->updateStateOfPlayersTo(playerState);
}
