// The incoming queue of the table model: the lockstep loop and codes 1 to 21
// (seats, table updates, turns, start, deal, leave, stand up, drop, pick, throw).
//
// Clear means the pending kind becomes 0. Where a code raises a UI event with
// the event's payload, the payload moves into the UI event; otherwise it is
// freed with the event after the code has been applied.

#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatError.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPStandupSuccess.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPThrowCardError.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "CardInfo.h"
#include "CardUtils.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "RummyGame.h"
#include "TableRequests.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/TableUpdateStruct.h"

namespace {

// Cards a player holds between turns; a pick adds one until the throw. applyTableCard uses these
// sizes to tell whether a throw has already left the hand.
constexpr int kHandSize = 13;
constexpr int kTwentyOneHandSize = 21;

}  // namespace

void RummyGame::addOnIncomingNetworkEvent(std::unique_ptr<IncomingNetworkEvent> event) {
  // A null event is not queued, but the queue is still run, so the call can also serve to resume
  // it.
  if (event) m_incoming.push_back(std::move(event));
  applyIncomingNetworkEvent();
}

void RummyGame::insertOnIncomingNetworkEvent(std::unique_ptr<IncomingNetworkEvent> event) {
  // Placed ahead of all waiting events, so it is the next one tested against the pending request.
  if (event) m_incoming.push_front(std::move(event));
  applyIncomingNetworkEvent();
}

bool RummyGame::responseReceived() const {
  if (m_incoming.empty()) return false;
  // The table of requests names the kind each reply code answers (none for pushes).
  return table_requests::answeredKind(m_incoming.front()->getEvent()) == m_pendingKind;
}

bool RummyGame::applyIncomingNetworkEvent() {
  bool applied = false;
  while (!m_incoming.empty()) {
    // With a request pending, only its reply may pass, and only the front event is looked at. If
    // the front does not answer the request, the whole queue waits in order. Once the reply's
    // handler clears the pending kind, the loop goes on with the events behind it.
    if (m_pendingKind != 0 && !responseReceived()) break;
    // Taken off the queue before it is applied, so a producer called while it
    // applies (a screen reacting at once) never sees it again.
    std::unique_ptr<IncomingNetworkEvent> event = std::move(m_incoming.front());
    m_incoming.pop_front();
    applyIncomingEvent(*event);
    applied = true;
  }
  // Runs even when nothing was applied, and after the incoming events, so outgoing requests see
  // the pending kind those events left behind.
  applyOutgoingNetworkEvent();
  return applied;
}

void RummyGame::applyIncomingEvent(IncomingNetworkEvent& event) {
  const int code = event.getEvent();
  // A code outside 1 to 51 changes nothing; the event has already left the queue and is simply
  // freed.
  if (code >= 1 && code <= 21) {
    applyIncomingCodeUpTo21(event);
  } else if (code >= 22 && code <= 51) {
    applyIncomingCodeFrom22(event);
  }
}

void RummyGame::addRummyAnimationEvent(RummyAnimationEvent event, TableEventItem item) {
  // Without a controller the item is not passed on and is freed when this call ends.
  if (controller()) controller()->updateUIOnNetworkEvent(std::make_unique<RummyAnimations>(event, std::move(item)));
}

void RummyGame::showActionBarNotification(const std::string& text, const std::string& tag, bool flag,
                                          const std::string& avatar) {
  // Notices are raised only while the application is in the background; in the foreground this
  // does nothing.
  if (controller() && facts() && facts()->IsApplicationRunningInBackground()) {
    controller()->ShowActionBarNotification(text, flag, tag, avatar);
  }
}

void RummyGame::notify(const std::string& text, bool flag, const RummyPlayer* avatarOf) {
  const std::string avatar = (facts() && avatarOf) ? facts()->getPlayerAvatar(avatarOf->getPlayerId()) : std::string();
  showActionBarNotification(text, m_tableId, flag, avatar);
}

void RummyGame::resync(const std::string& message) {
  if (controller()) controller()->syncRummyTable(message);
}

void RummyGame::refetch(const std::string& message) {
  if (requests()) requests()->getActiveTabeldatafromServer(message);
}

void RummyGame::checkHandHash(int localHash, const std::string& serverHash) {
  // A local hash of 0 means there is nothing to compare, and an empty server hash also skips the
  // check. Otherwise the two are compared as text: 57 against "57" passes, 57 against "58" fetches
  // the table again.
  if (localHash > 0 && !serverHash.empty() && std::to_string(localHash) != serverHash) {
    refetch("Card Mismatch Error");
  }
}

void RummyGame::addPickedCardToMyHand(std::unique_ptr<Card> card) {
  RummyPlayerWithCards* me = myPlayer();
  if (!me || !card) return;  // not seated: the card is freed
  // The key is worked out while the card is still outside the hand, so "last group" means the last
  // one among the cards already held.
  card->setGroupKey(getGroupKeyForNewPickedCard());
  if (isItMultiLineCardsRummy() && me->getCardCount() > 0) {
    me->addCardInHand(card, 0);
  } else {
    me->addCardInHand(std::move(card));
  }
}

// Cases for replies call clearPending before they change the game, which frees the lockstep loop
// to go on; cases for pushes leave the pending kind alone. Payload pointers from getItemAs are
// borrowed from the event, so takeItem comes last in a case. Returns false for a code without a
// case.
bool RummyGame::applyIncomingCodeUpTo21(IncomingNetworkEvent& event) {
  switch (event.getEvent()) {
    case SELECT_DESIRED_SEAT_SUCCESS: applySeatSelectionSuccess(event); break;
    case SELECT_DESIRED_SEAT_ERROR: {
      clearPending();
      m_tempPlayer.reset();
      m_myIndex = 0;
      const auto* error = event.getItemAs<CPPSelectDesiredSeatError>();
      resync(error ? error->message : std::string());
      break;
    }
    case VCARD_RECEIVED: addRummyAnimationEvent(ANIMATE_PLAYER_AVATAR_UPDATED, event.takeItem()); break;
    case TABLE_UPDATE_RECEIVED: applyTableUpdate(event); break;
    case PLAYER_TURN_RECEIVED: applyPlayerTurn(event); break;
    case START_GAME_SUCCESS: clearPending(); break;
    case START_GAME_ERROR:
      clearPending();
      resync("An error has occured while starting table.");
      break;
    case HAND_CARDS_RECEIVED: applyHandCards(event); break;
    case TABLE_LEAVE_RECEIVED: {
      const auto* update = event.getItemAs<Zuver_Ediriz::TableUpdateStruct>();
      if (update) {
        // A leave push names the player in `leave`; a relayed seat record in its seat.
        const std::string address = (update->seat && !update->seat->player.empty()) ? update->seat->player : update->leave;
        playerLeaveTableWithPlayer(getPlayerForJabberIdFromAll(address));
      }
      // Raised even when no player was found. The payload moves away here, so update must not be
      // used after this line.
      addRummyAnimationEvent(ANIMATE_TABLE_LEAVE_RECEIVED, event.takeItem());
      break;
    }
    case LEAVE_TABLE_SUCCESS: {
      clearPending();
      // My seat is saved first because m_myIndex is zeroed before the seat is emptied; both the
      // removal and the turn check below need the old number.
      const int old = m_myIndex;
      m_myIndex = 0;
      playerLeaveTableAtIndex(old);
      if (m_turnSeat == old) m_turnSeat = -1;
      m_standUpNextRound = false;
      break;
    }
    case LEAVE_TABLE_ERROR:
      clearPending();
      // A refused leave ends the wait under "Processing..", which has no
      // Cancel and would otherwise hold the table for good.
      if (controller()) controller()->removeMessageDialog();
      break;
    case STAND_UP_SUCCESS: {
      clearPending();
      const auto* standUp = event.getItemAs<CPPStandupSuccess>();
      if (standUp && !standUp->now) {
        m_standUpNextRound = standUp->value != 0;
      } else if (standUp) {
        if (m_turnSeat == m_myIndex) m_turnSeat = -1;
        if (iStandUpFromTable()) m_standUpNextRound = false;
      }
      if (controller()) controller()->removeMessageDialog();
      break;
    }
    case STAND_UP_ERROR:
      clearPending();
      // The refusal ends the wait as an acceptance does: "Standing Up..."
      // swallows every touch and would otherwise hold the table for good.
      if (controller()) controller()->removeMessageDialog();
      addRummyAnimationEvent(ANIMATE_STAND_UP_ERROR);
      break;
    case DROP_CARDS_SUCCESS:
      clearPending();
      if (RummyPlayerWithCards* me = myPlayer()) me->removeAllCardsFromHand();
      break;
    case DROP_CARDS_ERROR:
      clearPending();
      // The menu marked my seat out of the round when it sent the drop; refused,
      // I play on, so the table shown again deals my cards back to me.
      if (RummyPlayerWithCards* me = myPlayer()) {
        if (me->isNotPlaying()) me->setPlaying();
      }
      resync("An error has occured while droping.");
      break;
    case PICK_CARD_RECEIVED: {
      const auto* pick = event.getItemAs<CPPPickCardReceived>();
      // Adds a card only for my own pick from the closed deck. A pick of the face-up card is added
      // under PICK_CARD_SUCCESS instead, so handling it here as well would put it in the hand
      // twice. Picks by others only reach the screen.
      if (pick && hasUserRecord() && pick->player == myBareJid() && !pick->cardfromtable) {
        std::unique_ptr<Card> card = cardFromCodeText(pick->card);
        if (!card) velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "RummyGame", "picked card refused");
        // A refused card text gives a null card, which addPickedCardToMyHand ignores; the state
        // still moves on to my throw.
        addPickedCardToMyHand(std::move(card));
        m_gameState = GAME_STATE_MY_THROW;
      }
      addRummyAnimationEvent(ANIMATE_PICK_CARD_RECEIVED, event.takeItem());
      break;
    }
    case PICK_CARD_SUCCESS: {
      clearPending();
      const auto* pick = event.getItemAs<CPPPickCardSuccess>();
      if (pick && pick->cardfromtable && hasUserRecord()) {
        if (m_faceUpCard) {
          // The hand gets a new card made from the face-up card's value and suit, so this must
          // happen before m_faceUpCard is reset below.
          addPickedCardToMyHand(std::make_unique<Card>(m_faceUpCard->getvalue(), m_faceUpCard->getsuit()));
        }
        m_gameState = GAME_STATE_MY_THROW;
        m_faceUpCard.reset();
      }
      break;
    }
    case PICK_CARD_ERROR:
      clearPending();
      // Back to the picking state, so the turn still counts as waiting for my pick.
      m_gameState = GAME_STATE_MY_PICK;
      resync("An error has occured while picking card.");
      break;
    case TABLE_CARD_RECEIVED: applyTableCard(event); break;
    case THROW_CARD_SUCCESS: applyThrowSuccess(event); break;
    case THROW_CARD_ERROR: {
      clearPending();
      stopSendingGroupsToServer();
      const auto* error = event.getItemAs<CPPThrowCardError>();
      // The text is matched exactly. This one message fetches the table through the requests
      // object; any other error, or a missing payload, goes through resync.
      if (error && error->message == "Cards in hand does not match.") {
        refetch("Card Mismatch error");
      } else {
        resync("Error in throwing card.");
      }
      break;
    }
    default: return false;
  }
  return true;
}

void RummyGame::applySeatSelectionSuccess(IncomingNetworkEvent& event) {
  GameHelper::logCrash("RummyGameClass", "SEAT_SELECTION_SUCCESS_Crash_1");
  clearPending();
  const auto* reply = event.getItemAs<CPPSelectDesiredSeatSuccess>();
  GameHelper::logCrash("RummyGameClass", "SEAT_SELECTION_SUCCESS_Crash_2");
  if (reply && hasUserRecord() && !reply->seat.empty()) {
    const int seat = CardUtils::ParseCardCode(reply->seat);
    GameHelper::logCrash("RummyGameClass", "SEAT_SELECTION_SUCCESS_Crash_3");
    if (!getPlayerAtIndex(seat) && m_tempPlayer) {
      m_tempPlayer->setPlayerImagePath(reply->player_image_path);
      // addMe takes the ownership, so this raw pointer is kept to recognise the record afterwards.
      // It is compared with the seat's player before it is used, as the record may be gone by
      // then.
      RummyPlayerWithCards* seated = m_tempPlayer.get();
      addMe(std::move(m_tempPlayer), seat);
      GameHelper::logCrash("RummyGameClass", "SEAT_SELECTION_SUCCESS_Crash_4");
      // Seat 0 is refused by addMe, which then frees the record; only a seated one is marked.
      if (getPlayerAtIndex(seat) == seated) seated->setIsPlayerWatching(true);
    }
    GameHelper::logCrash("RummyGameClass", "SEAT_SELECTION_SUCCESS_Crash_5");
  }
  m_tempPlayer.reset();  // forgotten: the game owned it, so it is freed
  GameHelper::logCrash("RummyGameClass", "SEAT_SELECTION_SUCCESS_Crash_6");
  addRummyAnimationEvent(ANIMATE_SEAT_SELECTION_SUCCESS, event.takeItem());
}

void RummyGame::applyTableUpdate(IncomingNetworkEvent& event) {
  const auto* update = event.getItemAs<Zuver_Ediriz::TableUpdateStruct>();
  if (update && update->seat) {
    applyTableUpdateWord(*update);
    // Any update that concerns the seat on turn ends that turn here, whatever its word; -1 means
    // no seat is on turn.
    if (m_turnSeat == update->seat->index) m_turnSeat = -1;
  }
  addRummyAnimationEvent(ANIMATE_TABLE_UPDATE_RECEIVED, event.takeItem());
}

void RummyGame::applyTableUpdateWord(const Zuver_Ediriz::TableUpdateStruct& update) {
  // Works on a copy, so marking the seat as away below leaves the payload as received for the
  // screen.
  Zuver_Ediriz::SeatInfoStruct seat(update.seat.get());
  const std::string& word = seat.event;
  if (word == "join") {
    // A seat the table does not have (beyond its players, or no index at
    // all) seats nobody: kept, the player would count at the table unseen.
    if (seat.index < 0 || (m_maxPlayers > 0 && seat.index > m_maxPlayers)) {
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, "RummyGame", "join at seat %d refused", seat.index);
      return;
    }
    if (seat.state == "away") seat.away = true;
    createAndAddPlayerInGameWithInfo(&seat);
    // Looked up again after the adding, so the notice appears only if the player is now known to
    // the table.
    if (const RummyPlayerWithCards* joined = getPlayerForJabberIdFromAll(seat.player)) {
      notify(joined->getPlayerName() + " has joined the table", false, joined);
    }
  } else if (word == "watch" && hasUserRecord()) {
    RummyPlayerWithCards* player = getPlayerAtIndex(seat.index);
    // Whether this is me, the name and the avatar are read before playerStandUpAtIndex, since the
    // record may not outlive that call. Afterwards player is only tested for null.
    const bool wasUser = isUser(player);
    const std::string name = player ? player->getPlayerName() : std::string();
    const std::string avatar = (player && facts()) ? facts()->getPlayerAvatar(player->getPlayerId()) : std::string();
    if (wasUser) {
      if (m_myIndex > 0) m_myIndex = 0;
      m_standUpNextRound = false;
    }
    playerStandUpAtIndex(seat.index);
    if (player && wasUser) showActionBarNotification("you are now watching the game", "", false, avatar);
    if (player && !wasUser) showActionBarNotification(name + " is now watching the game", m_tableId, false, avatar);
  } else if (word == "drop" && hasUserRecord()) {
    if (RummyPlayerWithCards* player = getPlayerAtIndex(seat.index)) {
      const bool user = isUser(player);
      // Only my own hand is emptied; another player is just marked as out of the round.
      if (user) player->removeAllCardsFromHand();
      player->setNotPlaying();
      notify(user ? "you have dropped the cards" : player->getPlayerName() + " has dropped the cards", false, player);
    }
  } else if (word == "away" && hasUserRecord()) {
    if (RummyPlayerWithCards* player = getPlayerAtIndex(seat.index)) player->setAway();
  } else if (word == "getchips") {
    setUpdateSeatGetChipsData(&update);
  }
}

void RummyGame::applyPlayerTurn(IncomingNetworkEvent& event) {
  auto* turn = event.getItemAs<CPPTurnReceived>();
  if (turn) {
    m_moveCount = CardUtils::ParseCardCode(turn->movecount);
    m_turnSeat = CardUtils::ParseCardCode(turn->playerindex);
    m_turnStartTime = turn->turn_start_time;
    m_turnEndTime = turn->turn_deadline;
    m_cumulativeTime = turn->extra_time_deadline;
    m_extraTimeDuration = turn->extra_time;
    m_jokerPickable = turn->jokerpickable;
    RummyPlayerWithCards* turnPlayer = getPlayerForJabberIdFromAll(turn->player);
    // Needs the user's record as well as a matching address; without the record, each turn counts
    // as another player's.
    const bool mine = hasUserRecord() && turn->player == myBareJid();
    if (mine) {
      m_gameState = GAME_STATE_MY_PICK;
    } else {
      RummyPlayerWithCards* me = myPlayer();
      if (me && me->getCardCount() > 0) {
        turn->cards.clear();
        // On another player's turn the payload's cards are replaced by copies of my hand. The
        // screen can then keep them while the real hand changes. With no seat or an empty hand,
        // the cards stay as received.
        for (const auto& card : me->gethandCards()) turn->cards.push_back(std::make_shared<Card>(*card));
      }
      m_gameState = GAME_STATE_OTHER_TURN;
    }
    // If the player is unknown, the turn and its times are still stored on the table, but no
    // player record is updated and no notice is shown.
    if (turnPlayer) {
      turnPlayer->setExtraAccumulativeTime(turn->extra_time_deadline);
      turnPlayer->setExtraTimeDuration(turn->extra_time);
      if (mine) {
        notify("Its your turn", true, turnPlayer);
      } else {
        notify("Its " + turnPlayer->getPlayerName() + "'s turn", false, turnPlayer);
      }
    }
  }
  addRummyAnimationEvent(ANIMATE_PLAYER_TURN_RECEIVED, event.takeItem());
}

void RummyGame::applyHandCards(IncomingNetworkEvent& event) {
  // What belongs to the last round is cleared even when the payload is missing. The wild cards
  // must go first, since the new ones are set only where the payload names them.
  m_wildCard.reset();
  m_otherWildCard.reset();
  m_upperWildCard.reset();
  m_lowerWildCard.reset();
  m_keptResult.reset();
  m_watchers.clear();  // the watchers' records are freed with the list
  m_gameState = GAME_STATE_RUNNING;
  auto* hand = event.getItemAs<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  if (hand) {
    if (!hand->newwildcard.empty()) m_otherWildCard = cardFromCodeText(hand->newwildcard);
    if (!hand->upperwildcard.empty()) m_upperWildCard = cardFromCodeText(hand->upperwildcard);
    if (!hand->lowerwildcard.empty()) m_lowerWildCard = cardFromCodeText(hand->lowerwildcard);
    if (!hand->wildcard.empty()) m_wildCard = cardFromCodeText(hand->wildcard);
    if (!hand->floorcard.empty()) {
      // The face-up card is replaced only if the new text can be read; otherwise the earlier one
      // stays.
      if (std::unique_ptr<Card> faceUp = cardFromCodeText(hand->floorcard)) m_faceUpCard = std::move(faceUp);
    }
    m_deckCount = CardUtils::ParseCardCode(hand->deckcount);
    m_pointValue = std::strtod(hand->pointvalue.c_str(), nullptr);
    // The number received is raised by one and written back to the payload, so the table and the
    // screen agree: "2" becomes 3 in both.
    m_roundCount = CardUtils::ParseCardCode(hand->roundno) + 1;
    hand->roundno = std::to_string(m_roundCount);
  }
  if (controller()) controller()->updateStateOfActivePlayersInGamePlay(4);
  // hand is null when the payload is missing and is passed on as such. The call must come before
  // takeItem, which moves the payload away.
  handCardsInfoReceived(hand);
  if (RummyPlayerWithCards* me = myPlayer()) me->setIsPlayerWatching(false);
  addRummyAnimationEvent(ANIMATE_HAND_CARDS, event.takeItem());
  notify("New Game has just started", false, nullptr);
}

void RummyGame::applyTableCard(IncomingNetworkEvent& event) {
  const auto* thrown = event.getItemAs<CPPTableCardReceived>();
  if (thrown) {
    std::unique_ptr<Card> card = cardFromCodeText(thrown->card);
    if (card) setFaceUpcardWithValue(card->getvalue(), card->getsuit());
    RummyPlayerWithCards* me = myPlayer();
    if (card && me && hasUserRecord() && thrown->player == myBareJid()) {
      const int fullHand = isItMultiLineCardsRummy() ? kTwentyOneHandSize : kHandSize;
      int hash = 0;
      if (me->getCardCount() != fullHand) {
        me->removeCardFromHand(card.get());
        hash = me->getHandCardsHash();
      }
      checkHandHash(hash, thrown->cardshash);
    }
  }
  addRummyAnimationEvent(ANIMATE_THROW_CARD_RECEIVED, event.takeItem());
}

void RummyGame::applyThrowSuccess(IncomingNetworkEvent& event) {
  clearPending();
  const auto* reply = event.getItemAs<CPPThrowCard>();
  int hash = 0;
  const Zuver_Ediriz::CardInfo info(reply ? reply->card : std::string());
  if (info.valid) {  // a refused card text changes nothing and checks no hash
    setFaceUpcardWithValue(info.value, info.suit);
    // Without a seat the face-up card still changes, but the hash stays 0 and no comparison takes
    // place.
    if (RummyPlayerWithCards* me = myPlayer()) {
      const Card thrown(info.value, info.suit);
      me->removeCardFromHand(&thrown);
      // The hash is taken after the removal, so it describes the hand left after the throw.
      hash = me->getHandCardsHash();
    }
  }
  checkHandHash(hash, reply ? reply->cardshash : std::string());
  addRummyAnimationEvent(ANIMATE_THROW_CARD_SUCCESS, event.takeItem());
}
