// The outgoing request queue: producers, the one-request-in-flight sender and
// the release of a request whose reply is lost.

#include "xmpp/records/UtcClock.h"
#include "CardUtils.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GiftInfo.h"
#include "velmo/Log.h"
#include "RummyGame.h"
#include "TableRequests.h"

namespace {

std::unique_ptr<OutgoingNetworkEvent> makeOutgoing(OutgoingNetworkEventForGame kind) {
  auto event = std::make_unique<OutgoingNetworkEvent>();
  event->setEvent(kind);
  return event;
}

void debugLine(const char* format, int value) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "RummyGame", format, value);
}

void debugText(const char* text) { velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "RummyGame", "%s", text); }

}  // namespace

// Common end of all the producers below. The event joins the back of the queue and a send is tried
// at once. If another request is still in flight the attempt does nothing, and the event waits its
// turn, so requests leave in the order they were made.
void RummyGame::queueOutgoing(std::unique_ptr<OutgoingNetworkEvent> event) {
  m_outgoing.push_back(std::move(event));
  applyOutgoingNetworkEvent();
}

void RummyGame::leaveTable() { queueOutgoing(makeOutgoing(LEAVE_TABLE)); }

void RummyGame::dropCards() { queueOutgoing(makeOutgoing(DROP_CARDS)); }

// The two values travel in the event's general bool and int slots, and sendOutgoingEvent reads
// them back from there. Producer and sender must agree on the slots, here and in the other
// producers.
void RummyGame::standUpFromTableNow(bool now, int nextRound) {
  auto event = makeOutgoing(STAND_UP);
  event->setbool(now);
  event->setint(nextRound);
  queueOutgoing(std::move(event));
}

void RummyGame::selectDesiredSeatAtIndex(int seat, bool flag) {
  auto event = makeOutgoing(SELECT_DESIRED_SEAT);
  event->setint(seat);
  event->setbool(flag);
  queueOutgoing(std::move(event));
}

void RummyGame::startGame() { queueOutgoing(makeOutgoing(START_GAME)); }

void RummyGame::sendCardPickWithCard(const std::string& card, bool faceUp) {
  auto event = makeOutgoing(SEND_CARD_PICK);
  event->setstring(card);
  event->setbool(faceUp);
  queueOutgoing(std::move(event));
}

// The card goes in the first string slot and the group index in the second. sendMoveEvent relies
// on this layout for throws and for declaring alike.
void RummyGame::sendCardThrowWithCard(const std::string& card, const std::string& groupIndex) {
  auto event = makeOutgoing(SEND_CARD_THROW);
  event->setstring(card);
  event->setstring1(groupIndex);
  queueOutgoing(std::move(event));
}

void RummyGame::signalDeclaringWithCard(const std::string& card, const std::string& groupIndex) {
  auto event = makeOutgoing(SIGNAL_DECLARING);
  event->setstring(card);
  event->setstring1(groupIndex);
  queueOutgoing(std::move(event));
}

// The event takes ownership of the groups, so they stay alive however long the request waits in
// the queue.
void RummyGame::sendDeclareCardsWithCards(std::unique_ptr<CardGroups> groups) {
  auto event = makeOutgoing(SEND_DECLARE_CARDS);
  event->sethouse(std::move(groups));
  queueOutgoing(std::move(event));
}

void RummyGame::getPlayerInfo(const std::string& address) {
  auto event = makeOutgoing(GET_PLAYER_INFO);
  event->setstring(address);
  queueOutgoing(std::move(event));
}

void RummyGame::purchaseGiftAtIndex(const std::string& giftIndex, const std::string& cost,
                                    const std::string& receiver, bool toAll) {
  auto event = makeOutgoing(BUY_GIFT_ITEM);
  event->setgiftIndex(giftIndex);
  event->setgiftCost(cost);
  event->setstring(receiver);
  event->setbool(toAll);
  queueOutgoing(std::move(event));
}

void RummyGame::blockChatForPlayer(const RummyPlayer* player) {
  auto event = makeOutgoing(BLOCK_CHAT);
  // With no player the request is still queued, only without an address. The player's address is
  // copied into the event now, so the player may leave before the request is sent.
  if (player) event->setstring(player->getJid());
  queueOutgoing(std::move(event));
}

void RummyGame::unblockChatForPlayer(const RummyPlayer* player) {
  auto event = makeOutgoing(UNBLOCK_CHAT);
  if (player) event->setstring(player->getJid());
  queueOutgoing(std::move(event));
}

void RummyGame::purchaseThemeWithName(const std::string& name, const std::string& second, const std::string& third) {
  auto event = makeOutgoing(PURCHASE_THEME);
  event->setstring(name);
  event->setstring1(second);
  event->setstring2(third);
  queueOutgoing(std::move(event));
}

void RummyGame::getPreviousHandInfo() { queueOutgoing(makeOutgoing(GET_PREVIOUS_HAND_INFO)); }

void RummyGame::SendIAmBack() { queueOutgoing(makeOutgoing(SEND_I_AM_BACK)); }

void RummyGame::sendGroupedCards() { queueOutgoing(makeOutgoing(SEND_GROUPED_CARDS)); }

// Sends the request at the front, provided none is in flight. A pending kind of 0 means the way is
// free. The result is true whenever an event was taken off the queue, even if the sender then
// refused it, and false when the queue is empty or blocked. For example, a throw queued while a
// pick awaits its reply stays queued until the pick is released and this method runs again.
bool RummyGame::applyOutgoingNetworkEvent() {
  if (!m_outgoing.empty()) debugLine("outgoing event : %d", m_outgoing.front()->getEvent());
  if (m_outgoing.empty() || m_pendingKind != 0) return false;
  // Off the queue before it is sent, so a reply delivered at once finds the queue consistent.
  std::unique_ptr<OutgoingNetworkEvent> event = std::move(m_outgoing.front());
  m_outgoing.pop_front();
  // The kind and the time are set before the send, because sendOutgoingEvent and sendMoveEvent may
  // reset the kind to 0. Set afterwards, they would block the queue for a request that never left.
  // checkPendingRequestTimeout measures from this time.
  m_pendingKind = event->getEvent();
  m_pendingSince = UtcClock::Now();
  debugLine("outgoing event : %d, processed", m_pendingKind);
  sendOutgoingEvent(*event);
  return true;
}

void RummyGame::sendOutgoingEvent(const OutgoingNetworkEvent& event) {
  TableRequestSink* app = requests();
  // With no sink the event is dropped, as it has already left the queue. The pending kind is
  // released so that later requests are not held up.
  if (!app) {
    m_pendingKind = 0;
    return;
  }
  switch (event.getEvent()) {
    case LEAVE_TABLE: app->leavegame(m_tableId, 0); break;
    case DROP_CARDS: app->DropCards(m_tableId); break;
    case STAND_UP: app->StandUpFromTable(m_tableId, event.getbool(), event.getint()); break;
    case SELECT_DESIRED_SEAT: app->SelectDesiredSeat(m_tableId, std::to_string(event.getint()), event.getbool()); break;
    case START_GAME: app->StartGame(m_tableId); break;
    case SEND_CARD_PICK:
    case SEND_CARD_THROW:
    case SIGNAL_DECLARING: sendMoveEvent(event); break;
    case SEND_DECLARE_CARDS:
      app->SendDeclareCards(m_tableId, GameHelper::getPlatform(), velmo::DeviceHelper::getAppVersion(),
                            event.gethouse() ? *event.gethouse() : CardGroups(), std::to_string(m_moveCount));
      break;
    case GET_PLAYER_INFO: app->GetPlayerInfo(m_tableId, event.getstring()); break;
    case BUY_GIFT_ITEM: {
      auto gift = std::make_unique<GiftInfo>();
      gift->table_id = m_tableId;
      // For a gift to everyone, the receivers are the players seated when the request is sent, the
      // user's own seat among them if there is one. Watchers are not included. Otherwise the
      // single address given by the caller is used.
      if (event.getbool()) {
        for (const auto& entry : m_seats) gift->friend_id.push_back(entry.second->getPlayerId());
      } else {
        gift->friend_id.push_back(event.getstring());
      }
      gift->index = event.getgiftIndex();
      gift->cost = event.getgiftCost();
      app->BuyGiftItem(std::move(gift));
      break;
    }
    case BLOCK_CHAT: app->performChatActionFor(m_tableId, event.getstring(), "block"); break;
    case UNBLOCK_CHAT: app->performChatActionFor(m_tableId, event.getstring(), "unblock"); break;
    case SEND_I_AM_BACK: app->sendIAmBack(m_tableId); break;
    case SEND_GROUPED_CARDS: app->sendGroupedCards(); break;
    default: break;  // no sender: nothing will answer
  }
  // Kinds the model does not wait for (chat actions, card groups, kinds
  // without a sender) release the queue at once; a sender that already
  // released or re-synchronised leaves the pending kind as it found it.
  if (!table_requests::awaitsReply(event.getEvent()) && m_pendingKind == event.getEvent()) m_pendingKind = 0;
}

// Sends a pick, a throw or the start of a declaration, but only if the game state still allows it.
// The check is made here and not when the event is queued, since the turn may pass while it waits.
// The sink is used without a test, so the caller must have checked it, as sendOutgoingEvent does.
void RummyGame::sendMoveEvent(const OutgoingNetworkEvent& event) {
  TableRequestSink* app = requests();
  const std::string moveCount = std::to_string(m_moveCount);
  if (event.getEvent() == SEND_CARD_PICK) {
    if (m_gameState != GAME_STATE_MY_PICK) {
      debugText("game send card picked : sync");
      // The refused move is released before the resync, since no reply to it will come to free the
      // queue.
      m_pendingKind = 0;
      resync("An error has occured while picking card.");
      return;
    }
    debugText("game send card picked");
    app->SendCardPick(m_tableId, event.getstring(), event.getbool(), moveCount);
    return;
  }
  // Throwing a card and starting a declaration both need the user's throw turn. They differ only
  // in the message shown when it has passed.
  if (m_gameState != GAME_STATE_MY_THROW) {
    m_pendingKind = 0;
    resync(event.getEvent() == SEND_CARD_THROW ? "An error has occured while throwing card."
                                               : "An error has occured while initiating declare.");
    return;
  }
  if (event.getEvent() == SIGNAL_DECLARING) {
    app->SignalDeclaring(m_tableId, event.getstring(), moveCount, event.getstring1());
    return;
  }
  // A throw also carries the whole hand as the model holds it at this moment, in hand order.
  // Without a seated user the list is empty.
  std::vector<std::string> handTexts;
  if (const RummyPlayerWithCards* me = myPlayer()) {
    for (const auto& card : me->gethandCards()) {
      handTexts.push_back(CardUtils::ConvertCardInfoToString(card->getvalue(), card->getsuit()));
    }
  }
  int strength = 0;
  std::string scriptVersion;
  // Strength and script version come from the game play layer. When there is none the throw still
  // goes out, with strength 0 and an empty version.
  if (facts() && facts()->hasGamePlayLayer()) {
    strength = facts()->getHandCardStrength(CardUtils::ParseCardCode(event.getstring()));
    scriptVersion = facts()->getHandStrengthLuaVersion();
  }
  app->SendCardThrow(m_tableId, event.getstring(), handTexts, moveCount, strength, scriptVersion, event.getstring1());
}

void RummyGame::clearOutgoingNetworkEventsOnNetworkDisconnect() {
  // Waiting requests are dropped whether or not one is in flight. This comes before the incoming
  // events are applied below, so no request from the old session is left to be sent.
  m_outgoing.clear();
  if (m_pendingKind == 0) return;
  // The request in flight died with the session: release it so that the
  // waiting pushes apply; the table is fetched afresh after the next login.
  m_pendingKind = 0;
  applyIncomingNetworkEvent();
}

// Gives up on a request whose reply has not come in time, and returns true only when it did so. A
// wait of exactly kReplyTimeoutSeconds already counts as lost. Unlike a disconnect, this keeps the
// queued requests.
bool RummyGame::checkPendingRequestTimeout() {
  if (m_pendingKind == 0) return false;
  if (UtcClock::Now() - m_pendingSince < kReplyTimeoutSeconds) return false;
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "RummyGame", "reply to request %d lost",
                                      m_pendingKind);
  // Released before the resync and before the incoming events are applied, as both should run with
  // no request in flight. The log line above needs the old kind, so it has to come first.
  m_pendingKind = 0;
  if (requests()) requests()->resyncAfterLostReply("Error occured while syncing game");
  applyIncomingNetworkEvent();
  return true;
}

// Lists the waiting requests in sending order. The one in flight is not among them, because it
// left the queue before it was sent.
std::vector<OutgoingNetworkEventForGame> RummyGame::getOutgoingEventKinds() const {
  std::vector<OutgoingNetworkEventForGame> kinds;
  for (const auto& event : m_outgoing) kinds.push_back(event->getEvent());
  return kinds;
}
