// Construction of the tutorial table, the bot's steps and the scripted
// answers to the user's requests (one per call of applyOutgoingNetworkEvent).

#include "RummyTutorialGame.h"

#include "xmpp/records/GamePlayerInfoStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"

namespace {

// Length of a scripted turn, used for the bot and the user alike.
constexpr double kTurnSeconds = 30;
constexpr const char* kBotSeat = "2";
constexpr const char* kScriptMoveCount = "3";

}  // namespace

// Works on a by-value copy, so the caller's services keep their request sink. It is static because
// the constructors call it for the base class argument, before this object's own members exist.
TableServices RummyTutorialGame::withoutRequests(TableServices services) {
  services.requests = nullptr;
  return services;
}

std::unique_ptr<RummyTutorialGame> RummyTutorialGame::initTutorialGameWithTableInfoStruct(
    Zuver_Ediriz::TableInfoStruct* snapshot, const TableServices& services, RummyTutorialGameRelay* relay) {
  // Only the snapshot is checked here. A null relay is accepted, and answer() and now() cope with
  // it.
  if (!snapshot) return nullptr;
  return std::make_unique<RummyTutorialGame>(snapshot, services, relay);
}

std::unique_ptr<RummyTutorialGame> RummyTutorialGame::initWithTableInfoStruct(const CPPCreateTable* created,
                                                                              const TableServices& services,
                                                                              RummyTutorialGameRelay* relay) {
  if (!created) return nullptr;
  return std::make_unique<RummyTutorialGame>(created, services, relay);
}

RummyTutorialGame::RummyTutorialGame(Zuver_Ediriz::TableInfoStruct* snapshot, const TableServices& services,
                                     RummyTutorialGameRelay* relay)
    : RummyGame(snapshot, withoutRequests(services)), m_relay(relay) {}

RummyTutorialGame::RummyTutorialGame(const CPPCreateTable* created, const TableServices& services,
                                     RummyTutorialGameRelay* relay)
    : RummyGame(created, withoutRequests(services)), m_relay(relay) {}

RummyTutorialGame::~RummyTutorialGame() {
  // The base destructor sends what is still queued; an offline table sends nothing.
  outgoingQueue().clear();
}

double RummyTutorialGame::now() const { return m_relay ? m_relay->now() : 0.0; }

// An empty card leaves the event's string unset; of the four bot steps, only the throw passes a
// card.
void RummyTutorialGame::queueBotStep(OutgoingNetworkEventForGame kind, const std::string& card) {
  auto event = std::make_unique<OutgoingNetworkEvent>();
  event->setEvent(kind);
  if (!card.empty()) event->setstring(card);
  queueOutgoing(std::move(event));
}

// Bot steps share the queue with the user's requests, so each waits its turn and is held back
// while another request is pending.
void RummyTutorialGame::tutorialBotFirstTurn() { queueBotStep(TUTORIAL_BOT_FIRST_TURN); }
void RummyTutorialGame::botPickedACard() { queueBotStep(TUTORIAL_BOT_PICKED_CARD); }
void RummyTutorialGame::botThrowACardOnTable(const std::string& card) {
  queueBotStep(TUTORIAL_BOT_THREW_CARD, card);
}
void RummyTutorialGame::sendMyTurn() { queueBotStep(TUTORIAL_MY_TURN); }

bool RummyTutorialGame::applyOutgoingNetworkEvent() {
  auto& queue = outgoingQueue();
  // Kind 0 means nothing is pending. Any other kind blocks the queue, so at most one request is
  // awaiting its outcome.
  if (queue.empty() || getPendingKind() != 0) return false;
  // Off the queue before it is answered: an answer may queue the bot's steps.
  std::unique_ptr<OutgoingNetworkEvent> event = std::move(queue.front());
  queue.pop_front();
  // Must come before answer(): several branches clear the pending kind, and setting it afterwards
  // would undo that and block every later request.
  setPendingKind(event->getEvent());
  // The local unique_ptr keeps the event alive through the relay calls, although it has already
  // left the queue.
  answer(*event);
  return true;
}

void RummyTutorialGame::refuse(const std::string& text) {
  // Released before the resync, so the table no longer waits on the refused request when the
  // resync runs.
  clearPending();
  resync(text);
}

// Branches differ in who ends the wait. Leave, drop, stand up, seat choice, start and player info
// keep the pending kind set when they return, leaving it for the incoming side to release. Bot
// steps, the user's turn and gifts clear it before calling the relay. A new kind needs one of the
// two, or the queue stops.
void RummyTutorialGame::answer(const OutgoingNetworkEvent& event) {
  if (!m_relay) {  // nothing can answer: never leave the table waiting
    clearPending();
    return;
  }
  const std::string& table = getTableId();
  switch (event.getEvent()) {
    case LEAVE_TABLE: m_relay->OnPlayerLeaveTableSuccess(table); break;
    case DROP_CARDS: m_relay->OnPlayerDropCardsSuccess(table); break;
    case STAND_UP: m_relay->OnPlayerStandUpFromTableSuccess(table, true, 0); break;
    case SELECT_DESIRED_SEAT:
      // Choosing a seat rewinds the script to its starting values: step 1, with first pick and
      // first throw still to come. The relay delivers in a later pass, so all three are in place
      // before the seat event is applied.
      m_firstPickPending = true;
      m_relay->OnSelectDesiredSeatSuccess(table, std::to_string(event.getint()));
      m_tutorialStep = 1;
      m_firstThrowPending = true;
      break;
    case START_GAME:
      m_relay->OnStartGameSuccess(table);
      // One request yields two callbacks, the start confirmation first and then the hand. The
      // table type selects which scripted deal is sent.
      m_relay->OnRummyHandCardsReceived(scriptedDeal(table, isItMultiLineCardsRummy()));
      break;
    case SEND_CARD_PICK: answerPick(event.getbool()); break;
    case SEND_CARD_THROW: answerThrow(event.getstring()); break;
    case SIGNAL_DECLARING: answerDeclaring(event.getstring()); break;
    case SEND_DECLARE_CARDS: answerDeclaredCards(); break;
    case GET_PLAYER_INFO: answerPlayerInfo(event); break;
    case BUY_GIFT_ITEM: answerGift(event); break;
    case TUTORIAL_BOT_FIRST_TURN:
      clearPending();
      // A turn starting at 1000 is announced as ending at about 1030; the clock is read once for
      // each argument.
      m_relay->OnPlayerTurnReceived(table, m_relay->getTutorialBotAddress(), kBotSeat, now(), now() + kTurnSeconds,
                                    kScriptMoveCount);
      break;
    case TUTORIAL_BOT_PICKED_CARD:
      clearPending();
      // The bot's pick is reported as coming from the deck, with a single space where a card code
      // would go.
      m_relay->OnPickCardReceived(table, m_relay->getTutorialBotAddress(), " ", false, true);
      break;
    case TUTORIAL_BOT_THREW_CARD:
      clearPending();
      m_relay->OnTableCardReceived(table, m_relay->getTutorialBotAddress(), event.getstring(), std::string());
      break;
    case TUTORIAL_MY_TURN: answerUserTurn(); break;
    default:
      // No answer exists (the previous hand, and kinds the tutorial never makes):
      // released at once so the table never waits for one.
      clearPending();
      break;
  }
}

void RummyTutorialGame::answerUserTurn() {
  // Cleared before the seat check, so a user without a seat gets no turn but the queue still moves
  // on.
  clearPending();
  if (!myPlayer()) return;
  m_relay->OnPlayerTurnReceived(getTableId(), myBareJid(), std::to_string(getMyIndex()), now(), now() + kTurnSeconds,
                                kScriptMoveCount);
}

void RummyTutorialGame::answerPlayerInfo(const OutgoingNetworkEvent& event) {
  auto info = std::make_unique<Zuver_Ediriz::GamePlayerInfoStruct>();
  info->from = getTableId();
  info->player = event.getstring();
  // Whichever player was asked about, the money shown is the user's own, and the win and game
  // counts are fixed.
  info->money = m_relay->getMyMoney();
  info->wins = "0";
  info->totalgames = "1";
  info->moneydiff = "0";
  info->blockStatus = "none";
  m_relay->OnGetPlayerInfoSuccess(std::move(info));
}

void RummyTutorialGame::answerGift(const OutgoingNetworkEvent& event) {
  clearPending();
  auto gift = std::make_unique<GiftInfo>();
  gift->table_id = getTableId();
  // True sends the gift to every entry of the active players list, false only to the player named
  // in the event. With two active players friend_id gets two ids, while the cost below is passed
  // on unmultiplied.
  if (event.getbool()) {
    for (const auto& seat : getActivePlayersVector()) gift->friend_id.push_back(seat.second->getPlayerId());
  } else {
    gift->friend_id.push_back(event.getstring());
  }
  gift->index = event.getgiftIndex();
  gift->cost = event.getgiftCost();
  m_relay->OnBuyGiftItemSuccess(std::move(gift));
}
