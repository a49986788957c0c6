// Incoming codes 22 to 51: the declaration, the round result and the table's
// extras (player information, gifts, tournament, money, themes, chat blocking,
// return of an absent player, pool points, grouped cards, notices).

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "xmpp/records/CPPDeclareSuccess.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/BackOnTableStruct.h"
#include "CardUtils.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/PoolRummyPointsStruct.h"
#include "RummyGame.h"
#include "xmpp/records/RummyResultStruct.h"

// Returns true when the code was one of those listed here and false from the default case, so the
// caller can tell that nothing was applied. Cases with only a few steps are handled inline, and
// longer ones go to the apply methods below. In each case the record is read through getItemAs
// first, and takeItem then passes it on to the animation event. New code should keep that order
// and not read the record after takeItem.
bool RummyGame::applyIncomingCodeFrom22(IncomingNetworkEvent& event) {
  switch (event.getEvent()) {
    case PLAYER_DECLARING_RECEIVED: applyDeclaringReceived(event); break;
    case DECLARING_SUCCESS: applyDeclaringSuccess(event); break;
    case DECLARING_ERROR:
      clearPending();
      // The game state goes back to running before the resync, so the model does not stay in a
      // declaring state after the refusal.
      m_gameState = GAME_STATE_RUNNING;
      resync("An error has occured while initiating declare.");
      break;
    case DECLARE_RECEIVED: {
      GameHelper::logCrash("RummyGame", "IncomingEvent_DECLARE_RECEIVED_1");
      const auto* declare = event.getItemAs<Zuver_Ediriz::PlayerDeclareStruct>();
      // A missing record and an address that matches no one both give a null player here. The
      // player is then left alone, but the animation event is still queued.
      if (RummyPlayerWithCards* player = declare ? getPlayerForJabberIdFromAll(declare->player) : nullptr) {
        player->setDeclared();
        player->setSubstate("declare");
        notify(player->getPlayerName() + " has declared the cards", false, nullptr);
      }
      addRummyAnimationEvent(ANIMATE_DECLARE_RECEIVED, event.takeItem());
      GameHelper::logCrash("RummyGame", "IncomingEvent_DECLARE_RECEIVED_1");
      break;
    }
    case LEADER_RECEIVED: {
      const auto* leader = event.getItemAs<CPPLeaderReceived>();
      RummyPlayerWithCards* crowned = leader ? getPlayerForJabberIdFromAll(leader->player) : nullptr;
      // Every seat is rewritten, not just the new leader's, so a previous leader loses the mark in
      // the same pass. If the record is missing or names nobody, crowned is null, no seat equals
      // it and the mark is removed everywhere. A watcher can be found as crowned too, in which
      // case no seat is marked but the notice still appears.
      for (auto& entry : m_seats) entry.second->setLeader(entry.second.get() == crowned);
      addRummyAnimationEvent(ANIMATE_LEADER_RECEIVED, event.takeItem());
      if (crowned) {
        notify(isUser(crowned) ? "You got a crown" : crowned->getPlayerName() + " got a crown", false, crowned);
      }
      break;
    }
    case SEND_DECLARE_CARDS_SUCCESS: {
      clearPending();
      m_gameState = GAME_STATE_MY_DECLARATION_SENT;
      const auto* reply = event.getItemAs<CPPDeclareSuccess>();
      // The link is replaced only when the reply carries ad_info, so a reply without it leaves the
      // earlier link in place.
      if (reply && reply->ad_info) m_adLink = reply->ad_info->link;
      addRummyAnimationEvent(ANIMATE_DECLARE_SUCCESS, event.takeItem());
      break;
    }
    case SEND_DECLARE_CARDS_ERROR:
      clearPending();
      m_outgoing.clear();  // dropped unsent
      resync("An error has occured while sending declare cards.");
      break;
    case INVALID_DECLARATION_RECEIVED: applyInvalidDeclaration(event); break;
    case RUMMY_RESULT_RECEIVED: applyRoundResult(event); break;
    case PLAYER_INFO_SUCCESS:
      clearPending();
      addRummyAnimationEvent(ANIMATE_PLAYER_INFO_SUCCESS, event.takeItem());
      break;
    case PLAYER_INFO_ERROR:
      clearPending();
      addRummyAnimationEvent(ANIMATE_PLAYER_INFO_ERROR, event.takeItem());
      break;
    case SHOW_AD: addRummyAnimationEvent(ANIMATE_SHOW_AD, event.takeItem()); break;
    case BUY_GIFT_ERROR: clearPending(); break;
    case BUY_GIFT_SUCCESS: applyGiftPurchase(event); break;
    case GIFT_RECEIVED: {
      const auto* gift = event.getItemAs<CPPGiftReceived>();
      // Here the animation depends on finding the receiver, unlike BUY_GIFT_SUCCESS, which queues
      // its animation in any case.
      if (RummyPlayerWithCards* player = gift ? getPlayerForJabberIdFromAll(gift->to_id) : nullptr) {
        player->setGiftIndexFromString(gift->index);
        addRummyAnimationEvent(ANIMATE_GIFT_RECEIVED, event.takeItem());
      }
      break;
    }
    case TOURNAMENT_INFO_RECEIVED: addRummyAnimationEvent(ANIMATE_TOURNAMENT_INFO_RECEIVED, event.takeItem()); break;
    case UPDATE_MONEY_RECEIVED:
      clearPending();
      addRummyAnimationEvent(ANIMATE_TABLE_UPDATE_MONEY_RECEIVED, event.takeItem());
      break;
    case PURCHASE_THEME_ERROR:
      clearPending();
      addRummyAnimationEvent(ANIMATE_PURCHASE_THEME_ERROR, event.takeItem());
      break;
    case PURCHASE_THEME_SUCCESS: applyThemePurchase(event); break;
    case CHAT_ACTION_SUCCESS:
      clearPending();
      addRummyAnimationEvent(ANIMATE_CHAT_ACTION_SUCCESS, event.takeItem());
      break;
    case CHAT_ACTION_ERROR:
      clearPending();
      addRummyAnimationEvent(ANIMATE_CHAT_ACTION_ERROR, event.takeItem());
      break;
    case I_AM_BACK_RECEIVED: {
      const auto* back = event.getItemAs<Zuver_Ediriz::BackOnTableStruct>();
      // The lookup covers watchers as well as seats. The away mark is taken off and the player set
      // to playing before the animation is queued, so the screen finds the model already updated.
      if (RummyPlayerWithCards* player = back ? getPlayerForJabberIdFromAll(back->player) : nullptr) {
        player->setNotAway();
        player->setPlaying();
      }
      addRummyAnimationEvent(ANIMATE_I_AM_BACK_RECEIVED, event.takeItem());
      break;
    }
    case I_AM_BACK_SUCCESS:
      clearPending();
      addRummyAnimationEvent(ANIMATE_I_AM_BACK_SUCCESS, event.takeItem());
      break;
    case I_AM_BACK_ERROR:
      clearPending();
      addRummyAnimationEvent(ANIMATE_I_AM_BACK_ERROR, event.takeItem());
      break;
    case POOL_POINTS_RECEIVED: applyPoolPoints(event); break;
    case SEND_GROUPED_CARDS_ERROR: clearPending(); break;
    case SEND_GROUPED_CARDS_SUCCESS:
      clearPending();
      // The controller may be absent, so it is tested before use. The pending request has been
      // cleared by then either way.
      if (controller()) controller()->updateGroupingCardsStructInGame();
      break;
    case ADD_CASH_INDICATOR_RECEIVED: addRummyAnimationEvent(ANIMATE_ADD_CASH_INDICATOR, event.takeItem()); break;
    case ADMIN_MESSAGE_RECEIVED:
      clearPending();
      addRummyAnimationEvent(ANIMATE_ADMIN_MESSAGE, event.takeItem());
      break;
    case TABLE_NOTIFICATION_RECEIVED:
      addRummyAnimationEvent(ANIMATE_TABLE_NOTIFICATION, event.takeItem());
      break;
    default: return false;
  }
  return true;
}

// Handles the news that a player has started to declare. The deadline is stored even when the
// declarer is unknown here, and the state changes to declaring even without a record. The
// declarer's id is kept in m_declarePlayer so that prepareUserRecord and prepareOtherRecord can
// mark the player again when a seat record arrives during the declaration. applyRoundResult clears
// it.
void RummyGame::applyDeclaringReceived(IncomingNetworkEvent& event) {
  const auto* declaring = event.getItemAs<CPPDeclaringSuccess>();
  if (declaring) {
    m_declareTimeoutTime = declaring->deadline;
    if (RummyPlayerWithCards* declarer = getPlayerForJabberIdFromAll(declaring->player)) {
      declarer->setDeclarer();
      m_declarePlayer = declarer->getPlayerId();
      notify(declarer->getPlayerName() + " has started the declaration", false, declarer);
    }
  }
  m_gameState = GAME_STATE_DECLARING;
  const RummyPlayerWithCards* me = myPlayer();
  // Without a seated user the local hash is 0, and without a record the server's hash is an empty
  // text.
  checkHandHash(me ? me->getHandCardsHash() : 0, declaring ? declaring->cardshash : std::string());
  addRummyAnimationEvent(ANIMATE_DECLARING_RECEIVED, event.takeItem());
}

// Handles the reply to the user's own request to declare. The card named in the reply becomes the
// face-up card and leaves the user's hand, and the hand is then compared with the hash the server
// sent.
void RummyGame::applyDeclaringSuccess(IncomingNetworkEvent& event) {
  clearPending();
  const auto* declaring = event.getItemAs<CPPDeclaringSuccess>();
  int hash = 0;
  if (declaring) {
    m_declareTimeoutTime = declaring->deadline;
    std::unique_ptr<Card> card = cardFromCodeText(declaring->card);
    // cardFromCodeText can give null, so both uses of the card are guarded. The face-up card is
    // set even if the user has no seat.
    if (card) setFaceUpcardWithValue(card->getvalue(), card->getsuit());
    if (RummyPlayerWithCards* me = myPlayer()) {
      me->setDeclarer();
      if (card) me->removeCardFromHand(card.get());
      // The hash must be taken after the removal, because it has to describe the hand without the
      // card just put down. Taken earlier, it would still cover that card.
      hash = me->getHandCardsHash();
    }
  }
  checkHandHash(hash, declaring ? declaring->cardshash : std::string());
  m_gameState = GAME_STATE_DECLARING;
  addRummyAnimationEvent(ANIMATE_DECLARING_SUCCESS, event.takeItem());
}

void RummyGame::applyInvalidDeclaration(IncomingNetworkEvent& event) {
  const auto* invalid = event.getItemAs<Zuver_Ediriz::InvalidDeclareResult>();
  // Only the first player in the record is compared with the user. The hasUserRecord test matters
  // because myBareJid returns an empty text without a user record, which would equal an empty
  // playerid.
  if (invalid && !invalid->players.empty() && hasUserRecord() && invalid->players.front().playerid == myBareJid()) {
    stopSendingGroupsToServer();
  }
  for (auto& entry : m_seats) {
    // Only seats that had declared go back to playing. The others keep the state they were in.
    if (entry.second->hasDeclared()) {
      entry.second->setPlaying();
      entry.second->setSubstate("");
    }
  }
  addRummyAnimationEvent(ANIMATE_INVALID_DECLARATION_RECEIVED, event.takeItem());
  notify("Someone has done an invalid declaration", false, nullptr);
}

// Reads a win/loss text as a signed amount and gives 0 for anything that is not entirely a number.
// Trailing spaces are allowed: "-12.5 " gives -12.5, while "12x" gives 0 because the scan stops at
// the x.
double RummyGame::winLossAmount(const std::string& text) {
  if (text.empty()) return 0;
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtod sets errno on a range error but does not reset it on success, so a value left by an
  // earlier call would otherwise be mistaken for a failure of this one.
  errno = 0;
  const double amount = std::strtod(begin, &end);
  // Three cases are refused: no digits were read, the value is out of range, or the text spelled
  // an infinity or a NaN, which strtod accepts as valid input.
  if (end == begin || errno == ERANGE || !std::isfinite(amount)) return 0;
  while (*end == ' ') ++end;
  return *end == '\0' ? amount : 0;
}

// Closes the round in two stages. The state is RESULT while the amounts are credited and the
// result is queued, then ROUND_OVER once the table's cards are dropped. Without a record the
// method stops after the first stage: no chips change, no animation is queued and the hands stay.
void RummyGame::applyRoundResult(IncomingNetworkEvent& event) {
  m_declarePlayer.clear();
  m_gameState = GAME_STATE_RESULT;
  stopSendingGroupsToServer();
  const auto* result = event.getItemAs<Zuver_Ediriz::RummyResultStruct>();
  if (!result) return;
  setRummyResultStruct(result);
  // Each seat gains its win/loss, as the table screen credits its seats; the
  // line's money text is the player's money left (in rupees by now), which
  // added to the chips would show on every seat drawn again from the model.
  for (const auto& line : result->players) {
    if (RummyPlayerWithCards* player = getPlayerForJabberIdFromAll(line.playerid)) {
      // The amount is added to the present chips, so applying the same result twice would credit
      // it twice. With 100 chips, a winloss of "-20" leaves 80.
      player->setChipsForGamePlay(player->getChipsForGamePlay() + winLossAmount(line.winloss), myMoney());
    }
  }
  // The table screen gets its own copy; the pushed record goes with the event.
  addRummyAnimationEvent(ANIMATE_RESULTS_RECEIVED, makeTableEventItem(new Zuver_Ediriz::RummyResultStruct(result)));
  notify("A new game is just starting", true, nullptr);
  // The screen may still show these cards until the next deal; the model no longer needs them.
  m_faceUpCard.reset();
  m_wildCard.reset();
  m_otherWildCard.reset();
  m_gameState = GAME_STATE_ROUND_OVER;
  for (auto& entry : m_seats) {
    RummyPlayerWithCards* player = entry.second.get();
    // Players marked as not playing keep that mark for the next round, but like the rest they lose
    // their hand cards.
    if (!player->isNotPlaying()) player->setPlaying();
    player->setSubstate("");
    player->removeAllCardsFromHand();
  }
}

void RummyGame::applyGiftPurchase(IncomingNetworkEvent& event) {
  clearPending();
  const auto* gift = event.getItemAs<GiftInfo>();
  if (gift) {
    const float cost = static_cast<float>(std::strtod(gift->cost.c_str(), nullptr));
    if (RummyPlayerWithCards* me = myPlayer()) {
      // The price is charged once for each receiver: three ids at a cost of 5 take 15 from the
      // user's chips for purchases. Receivers who are no longer at the table still count, though
      // the loop below finds no player to give the gift to.
      me->setChipsForPurchases(me->getChipsForPurchases() - static_cast<float>(gift->friend_id.size()) * cost);
    }
    for (const auto& receiver : gift->friend_id) {
      if (RummyPlayerWithCards* player = getPlayerForJabberIdFromAll(receiver)) {
        player->setGiftIndexFromString(gift->index);
      }
    }
  }
  addRummyAnimationEvent(ANIMATE_BUY_GIFT_SUCCESS, event.takeItem());
}

void RummyGame::applyThemePurchase(IncomingNetworkEvent& event) {
  clearPending();
  // The theme price arrives as a text payload.
  const auto* price = event.getItemAs<std::string>();
  const long long amount = price ? std::strtoll(price->c_str(), nullptr, 10) : 0;
  if (RummyPlayerWithCards* me = myPlayer()) {
    // The chips are cut to whole units before the subtraction, so 1000.75 less a price of 250
    // leaves 750. A missing price counts as 0.
    me->setChipsForPurchases(static_cast<float>(static_cast<long long>(me->getChipsForPurchases()) - amount));
  } else if (facts()) {
    const long long money = static_cast<long long>(facts()->getMyMoneyInint());
    // An unseated user has no player record, so the balance in the facts is reduced instead. It is
    // held at 0 or above before the cast, since a negative number would turn into a huge unsigned
    // one.
    facts()->setMoneyInint(static_cast<unsigned long long>(std::max(0LL, money - amount)));
  }
  addRummyAnimationEvent(ANIMATE_PURCHASE_THEME_SUCCESS, event.takeItem());
}

// Stores each player's pool points and flags whoever has the fewest. Despite the setter's name,
// the flag goes to the lowest value, and tied players all get it: for 40, 12 and 12, both players
// with 12 are flagged.
void RummyGame::applyPoolPoints(IncomingNetworkEvent& event) {
  auto* points = event.getItemAs<Zuver_Ediriz::PoolRummyPointsStruct>();
  if (points && !points->players.empty()) {
    auto& pairs = points->players;
    // The record itself is sorted, not a copy, so the animation event below receives the players
    // in ascending order of points. The stable sort keeps tied players in the order they arrived.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
      return CardUtils::ParseCardCode(a.poolpoints) < CardUtils::ParseCardCode(b.poolpoints);
    });
    // Valid only after the sort, which puts the smallest value at the front. The emptiness test
    // above is what makes front() usable.
    const int lowest = CardUtils::ParseCardCode(pairs.front().poolpoints);
    for (const auto& pair : pairs) {
      if (RummyPlayerWithCards* player = getPlayerForJabberIdFromAll(pair.playerid)) {
        player->setPoolPoints(pair.poolpoints);
        player->setIsPoolHighestScorer(CardUtils::ParseCardCode(pair.poolpoints) == lowest);
      }
    }
  }
  addRummyAnimationEvent(ANIMATE_POOL_POINTS_RECEIVED, event.takeItem());
}
