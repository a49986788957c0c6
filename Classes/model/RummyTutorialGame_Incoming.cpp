// The incoming events of the tutorial table: the live table's loop and
// one-request rule, most of its model changes, but only codes 1 to 36, and
// no notices, no hand hash, no group keys for picked cards and no chips.
//
// Clear means the pending kind becomes 0. Where a UI event carries the
// payload, the payload moves into it; otherwise it goes with the event.

#include <cstdlib>

#include "CardInfo.h"
#include "CardUtils.h"
#include "RummyTutorialGame.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPPickCardSuccess.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/TableUpdateStruct.h"

namespace {

// The UI event the tutorial raises after a deal, for its screens.
constexpr RummyAnimationEvent kTutorialDealt = static_cast<RummyAnimationEvent>(28);

}  // namespace

// Each queued event goes through applyTutorialEvent, which changes the model and raises the UI
// events; afterwards the outgoing side gets its turn. True means that at least one event came off
// the queue, even one whose code changed nothing.
bool RummyTutorialGame::applyIncomingNetworkEvent() {
  auto& queue = incomingQueue();
  bool applied = false;
  while (!queue.empty()) {
    // While a request is pending, the loop goes on only if its reply has arrived; otherwise pushes
    // stay queued in their order. Once the reply has cleared the pending kind, the events behind
    // it follow in the same call, for example the bot's turn after the answer to the user's throw.
    if (getPendingKind() != 0 && !responseReceived()) break;
    // Off the queue before it is applied, as on a live table.
    std::unique_ptr<IncomingNetworkEvent> event = std::move(queue.front());
    // Moving the front out leaves a null pointer in the queue, so it has to be popped before
    // anything else looks at the front.
    queue.pop_front();
    applyTutorialEvent(*event);
    applied = true;
  }
  // Runs even when nothing was applied, so a call that finds the queue empty still reaches the
  // outgoing side.
  applyOutgoingNetworkEvent();
  return applied;
}

void RummyTutorialGame::applyTutorialEvent(IncomingNetworkEvent& event) {
  const int code = event.getEvent();
  if (code < 1 || code > GIFT_RECEIVED) return;  // contact cards and the live table's extras
  // The groups are tried in turn and the first that knows the code ends the search, so an event is
  // applied at most once. The result of the last group is not used: a code in range that no group
  // knows is dropped without effect.
  if (!applySeatAndTurnCodes(event) && !applyCardCodes(event)) applyDeclareCodes(event);
}

// True means that the code belongs to this group, not that its payload was usable. An event
// without a record still counts as handled, which keeps the later groups from being tried. The
// other two groups return by the same rule.
bool RummyTutorialGame::applySeatAndTurnCodes(IncomingNetworkEvent& event) {
  switch (event.getEvent()) {
    case SELECT_DESIRED_SEAT_SUCCESS: applySeatTaken(event); break;
    case SELECT_DESIRED_SEAT_ERROR: refuse("An error has occured while selecting seat."); break;
    case TABLE_UPDATE_RECEIVED: applySeatUpdate(event); break;
    case PLAYER_TURN_RECEIVED: applyTurn(event); break;
    case START_GAME_SUCCESS: clearPending(); break;
    case START_GAME_ERROR: refuse("An error has occured while starting table."); break;
    case HAND_CARDS_RECEIVED: applyDeal(event); break;
    case TABLE_LEAVE_RECEIVED: {
      const auto* update = event.getItemAs<Zuver_Ediriz::TableUpdateStruct>();
      if (update) {
        // The seat's player names the one who left; the leave field is used only when there is no
        // seat or its player is empty. With no seat and leave "p2", the player looked up is "p2".
        const std::string address =
            (update->seat && !update->seat->player.empty()) ? update->seat->player : update->leave;
        playerLeaveTableWithPlayer(getPlayerForJabberIdFromAll(address));
      }
      // takeItem hands the record over to the UI event, so everything the model needs from it is
      // read before this call. The other cases keep the same order.
      addRummyAnimationEvent(ANIMATE_TABLE_LEAVE_RECEIVED, event.takeItem());
      break;
    }
    case LEAVE_TABLE_SUCCESS:
      clearPending();
      iLeaveTheTable();
      // Leaving also drops a stand-up that was set for the next round; STAND_UP_SUCCESS does not
      // touch that flag.
      setStandupNextRound(false);
      break;
    case LEAVE_TABLE_ERROR: clearPending(); break;
    case STAND_UP_SUCCESS:
      clearPending();
      iStandUpFromTable();
      break;
    case STAND_UP_ERROR: clearPending(); break;
    case DROP_CARDS_SUCCESS:
      clearPending();
      // There is no player to empty when the user is not seated; the request is released all the
      // same.
      if (RummyPlayerWithCards* me = myPlayer()) me->removeAllCardsFromHand();
      break;
    case DROP_CARDS_ERROR: refuse("An error has occured while droping."); break;
    default: return false;
  }
  return true;
}

bool RummyTutorialGame::applyCardCodes(IncomingNetworkEvent& event) {
  switch (event.getEvent()) {
    case PICK_CARD_RECEIVED: {
      const auto* pick = event.getItemAs<CPPPickCardReceived>();
      // This push can be about any player, but only the user's own pick adds a card and moves the
      // state on to the throw. A card text that gives no card still changes the state.
      if (pick && hasUserRecord() && pick->player == myBareJid()) {
        std::unique_ptr<Card> card = cardFromCodeText(pick->card);
        // Appended as it is: the tutorial gives picked cards no group key.
        if (RummyPlayerWithCards* me = myPlayer(); me && card) me->addCardInHand(std::move(card));
        setGameState(GAME_STATE_MY_THROW);
      }
      addRummyAnimationEvent(ANIMATE_PICK_CARD_RECEIVED, event.takeItem());
      break;
    }
    case PICK_CARD_SUCCESS: {
      clearPending();
      const auto* pick = event.getItemAs<CPPPickCardSuccess>();
      // Only a pick from the floor adds a card here, and it is the model's own face-up card; the
      // card named in the record is not read. For a deck pick the card comes with
      // PICK_CARD_RECEIVED, which answerPick sends after the success, so neither kind of pick adds
      // a card twice.
      if (pick && hasUserRecord() && pick->cardfromtable) {
        RummyPlayerWithCards* me = myPlayer();
        if (me && getFaceupCard()) {
          // The hand gets its own new Card. It has to be made before clearFaceUpCard, because
          // value and suit are read from the face-up card.
          me->addCardInHand(std::make_unique<Card>(getFaceupCard()->getvalue(), getFaceupCard()->getsuit()));
        }
        clearFaceUpCard();
        setGameState(GAME_STATE_MY_THROW);
      }
      addRummyAnimationEvent(static_cast<RummyAnimationEvent>(9), event.takeItem());
      break;
    }
    case PICK_CARD_ERROR:
      // Back to the pick state, so that the user can choose again.
      setGameState(GAME_STATE_MY_PICK);
      refuse("");
      break;
    case TABLE_CARD_RECEIVED: {
      const auto* thrown = event.getItemAs<CPPTableCardReceived>();
      if (thrown) {
        const Zuver_Ediriz::CardInfo info(thrown->card);
        // Whoever threw it, a valid card becomes the new face-up card. It leaves the user's hand
        // only when the user is the one who threw it.
        if (info.valid) setFaceUpcardWithValue(info.value, info.suit);
        if (info.valid && hasUserRecord() && thrown->player == myBareJid()) removeFromMyHand(thrown->card);
      }
      addRummyAnimationEvent(ANIMATE_THROW_CARD_RECEIVED, event.takeItem());
      break;
    }
    case THROW_CARD_SUCCESS: {
      clearPending();
      const auto* reply = event.getItemAs<CPPThrowCard>();
      const Zuver_Ediriz::CardInfo info(reply ? reply->card : std::string());
      if (info.valid) {  // no hand hash is checked on the tutorial table
        setFaceUpcardWithValue(info.value, info.suit);
        removeFromMyHand(reply->card);
      }
      addRummyAnimationEvent(ANIMATE_THROW_CARD_SUCCESS, event.takeItem());
      break;
    }
    case THROW_CARD_ERROR: refuse("An error has occured while throwing card."); break;
    default: return false;
  }
  return true;
}

bool RummyTutorialGame::applyDeclareCodes(IncomingNetworkEvent& event) {
  switch (event.getEvent()) {
    case PLAYER_DECLARING_RECEIVED: {
      const auto* declaring = event.getItemAs<CPPDeclaringSuccess>();
      // A missing record or an unknown player only skips the mark; the table still goes into the
      // declaring state and the UI event is still raised.
      if (RummyPlayerWithCards* player = declaring ? getPlayerForJabberIdFromAll(declaring->player) : nullptr) {
        player->setDeclarer();
      }
      setGameState(GAME_STATE_DECLARING);
      addRummyAnimationEvent(ANIMATE_DECLARING_RECEIVED, event.takeItem());
      break;
    }
    case DECLARING_SUCCESS: {
      clearPending();
      const auto* declaring = event.getItemAs<CPPDeclaringSuccess>();
      const Zuver_Ediriz::CardInfo info(declaring ? declaring->card : std::string());
      if (info.valid) setFaceUpcardWithValue(info.value, info.suit);
      setGameState(GAME_STATE_DECLARING);
      addRummyAnimationEvent(ANIMATE_DECLARING_SUCCESS, event.takeItem());
      break;
    }
    case DECLARING_ERROR:
      setGameState(GAME_STATE_RUNNING);
      refuse("An error has occured while initiating declare.");
      break;
    case DECLARE_RECEIVED: {
      const auto* declare = event.getItemAs<Zuver_Ediriz::PlayerDeclareStruct>();
      // Comes once for each player who has declared: answerDeclaredCards sends one for the bot
      // and, if the user is seated, one for the user.
      if (RummyPlayerWithCards* player = declare ? getPlayerForJabberIdFromAll(declare->player) : nullptr) {
        player->setDeclared();
        player->setSubstate("declare");
      }
      addRummyAnimationEvent(ANIMATE_DECLARE_RECEIVED, event.takeItem());
      break;
    }
    case LEADER_RECEIVED: {
      const auto* leader = event.getItemAs<CPPLeaderReceived>();
      RummyPlayerWithCards* crowned = leader ? getPlayerForJabberIdFromAll(leader->player) : nullptr;
      // Sets the flag on one seat and clears it on the others in the same pass, so no former
      // leader keeps it. With a missing record or an unknown player crowned is null, and all
      // active seats lose the flag.
      for (auto& seat : getActivePlayersVector()) seat.second->setLeader(seat.second == crowned);
      addRummyAnimationEvent(ANIMATE_LEADER_RECEIVED, event.takeItem());
      break;
    }
    case SEND_DECLARE_CARDS_SUCCESS:
      clearPending();
      setGameState(GAME_STATE_MY_DECLARATION_SENT);
      addRummyAnimationEvent(ANIMATE_DECLARE_SUCCESS, event.takeItem());
      break;
    case SEND_DECLARE_CARDS_ERROR: refuse("An error has occured while sending declare cards."); break;
    case INVALID_DECLARATION_RECEIVED:
      addRummyAnimationEvent(ANIMATE_INVALID_DECLARATION_RECEIVED, event.takeItem());
      break;
    case RUMMY_RESULT_RECEIVED:
      setGameState(GAME_STATE_RESULT);
      addRummyAnimationEvent(ANIMATE_RESULTS_RECEIVED, event.takeItem());
      break;
    case PLAYER_INFO_SUCCESS:
      clearPending();
      addRummyAnimationEvent(ANIMATE_PLAYER_INFO_SUCCESS, event.takeItem());
      break;
    // Unlike the other errors in this group, this one is passed on to the UI with its record.
    case PLAYER_INFO_ERROR:
      clearPending();
      addRummyAnimationEvent(ANIMATE_PLAYER_INFO_ERROR, event.takeItem());
      break;
    case SHOW_AD:
      // Taken off without a UI event: the result event would carry an ad
      // record where the screens read a result.
      break;
    // A failed purchase only releases the request; no UI event is raised here.
    case BUY_GIFT_ERROR: clearPending(); break;
    case BUY_GIFT_SUCCESS: applyGiftBought(event); break;
    case GIFT_RECEIVED: {
      const auto* gift = event.getItemAs<CPPGiftReceived>();
      if (RummyPlayerWithCards* player = gift ? getPlayerForJabberIdFromAll(gift->to_id) : nullptr) {
        player->setGiftIndexFromString(gift->index);
      }
      addRummyAnimationEvent(ANIMATE_GIFT_RECEIVED, event.takeItem());
      break;
    }
    default: return false;
  }
  return true;
}

void RummyTutorialGame::applySeatTaken(IncomingNetworkEvent& event) {
  clearPending();
  const auto* reply = event.getItemAs<CPPSelectDesiredSeatSuccess>();
  std::unique_ptr<RummyPlayerWithCards> temp = takeTempPlayer();  // cleared in every case
  if (reply && hasUserRecord()) {
    const int seat = CardUtils::ParseCardCode(reply->seat);
    // The user sits down only if the seat is still free and a temporary player was waiting. In the
    // other cases temp still owns that player and frees it on return.
    if (!getPlayerAtIndex(seat) && temp) addMe(std::move(temp), seat);
  }
  addRummyAnimationEvent(ANIMATE_SEAT_SELECTION_SUCCESS, event.takeItem());
}

// A join adds whichever player it names, while watch and drop count only for the user's own seat.
// Other events change nothing in the model, but the UI event is raised in every case.
void RummyTutorialGame::applySeatUpdate(IncomingNetworkEvent& event) {
  const auto* update = event.getItemAs<Zuver_Ediriz::TableUpdateStruct>();
  if (update && update->seat) {
    // A local copy, so the pointer passed on for a join is good only during that call.
    Zuver_Ediriz::SeatInfoStruct seat(update->seat.get());
    // An own index of 0 or less never counts as a seat. Without the second test, an update for
    // index 0 would match a user whose index is 0.
    const bool mine = seat.index == getMyIndex() && getMyIndex() > 0;
    if (seat.event == "join") {
      createAndAddPlayerInGameWithInfo(&seat);
    } else if (seat.event == "watch" && mine) {
      // This is how the tutorial ends for a seated user: answerDeclaredCards sends a watch update
      // with the user's own index.
      playerStandUpAtIndex(seat.index);
    } else if (seat.event == "drop" && mine) {
      if (RummyPlayerWithCards* player = getPlayerAtIndex(seat.index)) player->setNotPlaying();
    }
  }
  addRummyAnimationEvent(ANIMATE_TABLE_UPDATE_RECEIVED, event.takeItem());
}

void RummyTutorialGame::applyTurn(IncomingNetworkEvent& event) {
  // Not const, because the record's card list is rewritten below before the record goes to the UI.
  auto* turn = event.getItemAs<CPPTurnReceived>();
  if (turn) {
    setTurnFacts(CardUtils::ParseCardCode(turn->movecount), CardUtils::ParseCardCode(turn->playerindex),
                 turn->turn_start_time, turn->turn_deadline);
    if (hasUserRecord() && turn->player == myBareJid()) {
      setGameState(GAME_STATE_MY_PICK);
    } else {
      // On another player's turn the record takes the user's present hand to the UI, in place of
      // whatever cards it came with. The cards are copied, so later changes to the hand do not
      // reach the event. Without a seated user the list ends up empty.
      turn->cards.clear();
      if (const RummyPlayerWithCards* me = myPlayer()) {
        for (const auto& card : me->gethandCards()) turn->cards.push_back(std::make_shared<Card>(*card));
      }
      setGameState(GAME_STATE_OTHER_TURN);
    }
  }
  addRummyAnimationEvent(ANIMATE_PLAYER_TURN_RECEIVED, event.takeItem());
}

// Stores the facts of the deal first, then the face-up card, then the hand, and only then raises
// the UI events. With the deal from scriptedDeal, the point value "1" is stored as 1.0 and card
// "15" is offered as the face-up card.
void RummyTutorialGame::applyDeal(IncomingNetworkEvent& event) {
  setGameState(GAME_STATE_RUNNING);
  const auto* hand = event.getItemAs<Zuver_Ediriz::RummyHandCardsInfoStruct>();
  if (hand) {
    // The game number is kept as sent (the tutorial does not count rounds).
    setDealFacts(cardFromCodeText(hand->wildcard), cardFromCodeText(hand->upperwildcard),
                 cardFromCodeText(hand->lowerwildcard), cardFromCodeText(hand->newwildcard),
                 CardUtils::ParseCardCode(hand->deckcount), std::strtod(hand->pointvalue.c_str(), nullptr),
                 CardUtils::ParseCardCode(hand->roundno));
    const Zuver_Ediriz::CardInfo floor(hand->floorcard);
    if (floor.valid) setFaceUpcardWithValue(floor.value, floor.suit);
  } else {
    // Without a record the four wildcards are reset to none, while deck count, point value and
    // round keep their present values.
    setDealFacts(nullptr, nullptr, nullptr, nullptr, getDeckCount(), getPointValue(), getRoundCount());
  }
  // Also called with a null hand when the event has no record. It must come before takeItem, since
  // hand points into the event's payload.
  handCardsInfoReceived(hand);
  addRummyAnimationEvent(ANIMATE_HAND_CARDS, event.takeItem());
  addRummyAnimationEvent(kTutorialDealt);
}

void RummyTutorialGame::applyGiftBought(IncomingNetworkEvent& event) {
  clearPending();
  if (const auto* gift = event.getItemAs<GiftInfo>()) {
    // One purchase can go to several friends. Receivers who are not found are skipped and the rest
    // still get the gift.
    for (const auto& receiver : gift->friend_id) {
      if (RummyPlayerWithCards* player = getPlayerForJabberIdFromAll(receiver)) {
        player->setGiftIndexFromString(gift->index);
      }
    }
  }
  addRummyAnimationEvent(ANIMATE_BUY_GIFT_SUCCESS, event.takeItem());
}

void RummyTutorialGame::removeFromMyHand(const std::string& code) {
  RummyPlayerWithCards* me = myPlayer();
  const Zuver_Ediriz::CardInfo info(code);
  if (!me || !info.valid) return;
  // A temporary card that stands for the thrown one by value and suit; it is not itself an object
  // from the hand.
  const Card thrown(info.value, info.suit);
  me->removeCardFromHand(&thrown);
}
