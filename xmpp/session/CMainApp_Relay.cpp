// CMainApp: the table reply relay. The offline tutorial table hands over the
// replies and broadcasts the server would send; each becomes the record a
// server reply makes and reaches the table listener in a later scheduler
// pass, in call order (after every job queued before it).

#include <memory>

#include "CMainApp.h"
#include "CMainAppTableListener.h"
#include "jingle/talk_base/OwnedRecord.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPStandupSuccess.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableUpdateStruct.h"

namespace {

// Queues one job that hands `record` to `handler` of the listener attached
// when it runs; the job owns the record until then and frees it when none is.
template <class Target, class T>
void Deliver(const std::shared_ptr<Target>& target, void (CMainAppTableListener::*handler)(T*), T* record) {
  const talk_base::OwnedRecord<T> held(record);
  CMainApp::runOnMainThread([target, handler, held] {
    if (CMainAppTableListener* listener = target->listener) (listener->*handler)(held.Take());
  });
}

template <class Target>
void DeliverText(const std::shared_ptr<Target>& target, void (CMainAppTableListener::*handler)(std::string),
                 const std::string& text) {
  CMainApp::runOnMainThread([target, handler, text] {
    if (CMainAppTableListener* listener = target->listener) (listener->*handler)(text);
  });
}

}  // namespace

void CMainApp::OnSelectDesiredSeatSuccess(const std::string& tableId, const std::string& seat) {
  auto* reply = new CPPSelectDesiredSeatSuccess();
  reply->from = tableId;
  reply->seat = seat;
  Deliver(m_tableTarget, &CMainAppTableListener::OnSelectDesiredSeatSuccess, reply);
}

void CMainApp::OnPlayerLeaveTableSuccess(const std::string& tableId) {
  Deliver(m_tableTarget, &CMainAppTableListener::OnPlayerLeaveTableSuccess, new std::string(tableId));
}

void CMainApp::OnPlayerStandUpFromTableSuccess(const std::string& tableId, bool flag, int value) {
  auto* reply = new CPPStandupSuccess();
  reply->from = tableId;
  reply->now = flag;
  reply->value = value;
  Deliver(m_tableTarget, &CMainAppTableListener::OnPlayerStandUpFromTableSuccess, reply);
}

void CMainApp::OnPlayerDropCardsSuccess(const std::string& tableId) {
  DeliverText(m_tableTarget, &CMainAppTableListener::OnPlayerDropCardsSuccess, tableId);
}

void CMainApp::OnDeclaringSuccess(const std::string& tableId, double deadline, const std::string& card) {
  auto* reply = new CPPDeclaringSuccess();
  reply->from = tableId;
  reply->card = card;
  reply->deadline = deadline;
  Deliver(m_tableTarget, &CMainAppTableListener::OnDeclaringSuccess, reply);
}

void CMainApp::OnGetPlayerInfoSuccess(Zuver_Ediriz::GamePlayerInfoStruct* info) {
  Deliver(m_tableTarget, &CMainAppTableListener::OnGetPlayerInfoSuccess, info);
}

void CMainApp::OnTableUpdateReceived(const std::string& tableId, const Zuver_Ediriz::SeatInfoStruct* seat,
                                     bool killed) {
  auto* update = new Zuver_Ediriz::TableUpdateStruct();
  update->table_jid = tableId;
  update->seat = std::make_unique<Zuver_Ediriz::SeatInfoStruct>(seat);  // its own copy
  update->kill = killed;
  Deliver(m_tableTarget, &CMainAppTableListener::OnTableUpdateReceived, update);
}

void CMainApp::OnPlayerTurnReceived(std::string* from, std::string* player, std::string* playerindex,
                                    double turnStartTime, double turnDeadline, std::string* movecount) {
  const std::unique_ptr<std::string> owned[] = {std::unique_ptr<std::string>(from),
                                                std::unique_ptr<std::string>(player),
                                                std::unique_ptr<std::string>(playerindex),
                                                std::unique_ptr<std::string>(movecount)};
  auto* turn = new CPPTurnReceived();
  if (from) turn->table_jid = *from;
  if (player) turn->player = *player;
  if (playerindex) turn->playerindex = *playerindex;
  turn->turn_start_time = turnStartTime;
  turn->turn_deadline = turnDeadline;
  if (movecount) turn->movecount = *movecount;
  Deliver(m_tableTarget, &CMainAppTableListener::OnPlayerTurnReceived, turn);
}

void CMainApp::OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* result) {
  Deliver(m_tableTarget, &CMainAppTableListener::OnRummyResultReceived, result);
}

void CMainApp::OnPlayerDeclareReceived(const std::string& tableId, const std::string& player) {
  auto* declare = new Zuver_Ediriz::PlayerDeclareStruct();
  declare->table_jid = tableId;
  declare->player = player;
  Deliver(m_tableTarget, &CMainAppTableListener::OnPlayerDeclareReceived, declare);
}

void CMainApp::OnRummyHandCardsReceived(Zuver_Ediriz::RummyHandCardsInfoStruct* hand) {
  Deliver(m_tableTarget, &CMainAppTableListener::OnRummyHandCardsReceived, hand);
}

void CMainApp::OnTableCardReceived(const std::string& from, const std::string& player, const std::string& card,
                                   const std::string& cardshash) {
  auto* received = new CPPTableCardReceived();
  received->from = from;
  received->player = player;
  received->card = card;
  received->cardshash = cardshash;
  Deliver(m_tableTarget, &CMainAppTableListener::OnTableCardReceived, received);
}

void CMainApp::OnThrowCardSuccess(const std::string& tableId, const std::string& card, const std::string& third) {
  auto* reply = new CPPThrowCard();
  reply->from = tableId;
  reply->card = card;
  reply->cardshash = third;
  Deliver(m_tableTarget, &CMainAppTableListener::OnThrowCardSuccess, reply);
}

void CMainApp::OnPickCardReceived(const std::string& from, const std::string& player, const std::string& card,
                                  bool fromTable, bool /*fromDeck: the record has no deck flag*/) {
  auto* pick = new CPPPickCardReceived();
  pick->from = from;
  pick->player = player;
  pick->card = card;
  pick->cardfromtable = fromTable;
  Deliver(m_tableTarget, &CMainAppTableListener::OnPickCardReceived, pick);
}

void CMainApp::OnPickCardSuccess(const std::string& tableId, const std::string& card, bool fromTable) {
  auto* reply = new CPPPickCardSuccess();
  reply->from = tableId;
  reply->card = card;
  reply->cardfromtable = fromTable;
  Deliver(m_tableTarget, &CMainAppTableListener::OnPickCardSuccess, reply);
}

void CMainApp::OnStartGameSuccess(const std::string& tableId) {
  DeliverText(m_tableTarget, &CMainAppTableListener::OnStartGameSuccess, tableId);
}

void CMainApp::OnBuyGiftItemSuccess(GiftInfo* gift) {
  Deliver(m_tableTarget, &CMainAppTableListener::OnBuyGiftItemSuccess, gift);
}
