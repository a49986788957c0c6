// The table senders and the screens' table producers of the application object.

#include <string>

#include "xmpp/session/CJabber.h"
#include "xmpp/records/GiftInfo.h"
#include "velmo/Log.h"
#include "RummyApplication.h"
#include "Classes/model/RummyGame.h"
#include "RummyViewController.h"

void RummyApplication::startXmppJob(const char* requestName, const std::string& tableId) {
  CJabber* jabber = CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr;
  if (!jabber) return;
  const std::string name = requestName;
  const std::string table = tableId;
  // Runs on the XMPP thread; the protocol task of the request is made here.
  jabber->StartNotifierTask([name, table] {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "RummyApplication", "request %s to %s", name.c_str(),
                                        table.c_str());
  });
}

void RummyApplication::leavegame(const std::string& tableId, int reason) { startXmppJob("leave table", tableId); }

void RummyApplication::DropCards(const std::string& tableId) { startXmppJob("drop cards", tableId); }

void RummyApplication::StandUpFromTable(const std::string& tableId, bool now, int nextRound) {
  startXmppJob("stand up", tableId);
}

void RummyApplication::SelectDesiredSeat(const std::string& tableId, const std::string& seat, bool flag) {
  startXmppJob("select seat", tableId);
}

void RummyApplication::StartGame(const std::string& tableId) { startXmppJob("start game", tableId); }

void RummyApplication::SendCardPick(const std::string& tableId, const std::string& card, bool faceUp,
                                    const std::string& moveCount) {
  startXmppJob("pick card", tableId);
}

void RummyApplication::SendCardThrow(const std::string& tableId, const std::string& card,
                                     const std::vector<std::string>& handCards, const std::string& moveCount,
                                     int handStrength, const std::string& scriptVersion,
                                     const std::string& groupIndex) {
  startXmppJob("throw card", tableId);
}

void RummyApplication::SignalDeclaring(const std::string& tableId, const std::string& card,
                                       const std::string& moveCount, const std::string& groupIndex) {
  startXmppJob("declaring", tableId);
}

void RummyApplication::SendDeclareCards(const std::string& tableId, const std::string& platform,
                                        const std::string& appVersion, CardGroups groups,
                                        const std::string& moveCount) {
  startXmppJob("declare cards", tableId);
}

void RummyApplication::GetPlayerInfo(const std::string& tableId, const std::string& address) {
  startXmppJob("player info", tableId);
}

void RummyApplication::BuyGiftItem(std::unique_ptr<GiftInfo> gift) {
  if (gift) startXmppJob("buy gift", gift->table_id);
}

void RummyApplication::performChatActionFor(const std::string& tableId, const std::string& address,
                                            const std::string& action) {
  startXmppJob("chat action", tableId);
}

void RummyApplication::sendIAmBack(const std::string& tableId) { startXmppJob("i am back", tableId); }

void RummyApplication::sendGroupedCards() {
  if (m_rummyGame && m_rummyGame->isGroupingStatusEnabled()) startXmppJob("grouped cards", m_rummyGame->getTableId());
}

void RummyApplication::getActiveTableRequest() { startXmppJob("active table", ""); }

void RummyApplication::sendCardPick(const std::string& tableId, const std::string& card, PICK_CARD_TYPE type) {
  if (!m_rummyGame || m_rummyGame->getTableId() != tableId) return;
  if (m_tableController) m_tableController->setCardPicked(type);
  m_rummyGame->sendCardPickWithCard(card, type != PICK_DECK_CARD);
}

void RummyApplication::sendCardThrow(const std::string& tableId, const std::string& card,
                                     const std::string& groupIndex) {
  if (!m_rummyGame || m_rummyGame->getTableId() != tableId) return;
  if (m_tableController) m_tableController->setCardThrown();
  m_rummyGame->sendCardThrowWithCard(card, groupIndex);
}

void RummyApplication::sendDeclareCards(const std::string& tableId, std::unique_ptr<CardGroups> groups) {
  if (!m_rummyGame || m_rummyGame->getTableId() != tableId) return;
  if (m_tableController) m_tableController->setDeclared();
  m_rummyGame->sendDeclareCardsWithCards(std::move(groups));
}

void RummyApplication::startGame(const std::string& tableId) {
  if (m_rummyGame && m_rummyGame->getTableId() == tableId) m_rummyGame->startGame();
}
