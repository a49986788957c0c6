// Seats and players of the table model: seating a seat record, moving players
// between seats and watchers, lookups, dealing the user's hand.
//
// A player object is in exactly one place (a seat, the watchers or the
// temporary record), so it is freed exactly once: when it leaves the table,
// when it is replaced, or with the game.

#include <algorithm>
#include <cstdlib>

#include "CardUtils.h"
#include "RummyGame.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/SeatInfoStruct.h"
#include "xmpp/records/XmppAddress.h"

namespace {

constexpr int kOtherPlayerHandSize = 13;

// The old cards are removed first, so repeated calls leave 13 cards and do not pile up. The cards
// are placeholders with a back value and no suit, since the real hands of other players are not
// known here.
void fillFaceDownHand(RummyPlayerWithCards& player) {
  player.removeAllCardsFromHand();
  for (int i = 0; i < kOtherPlayerHandSize; ++i) {
    player.addCardInHand(std::make_unique<Card>(CARD_VALUE_BACK, CARD_SUIT_NONE));
  }
}

// Adds the record's cards in order; codes outside 0..52 are refused.
void addSeatCards(RummyPlayerWithCards& player, const std::vector<Zuver_Ediriz::CardInfoStruct>& cards) {
  for (const auto& entry : cards) {
    if (!CardUtils::IsValidCardCodeText(entry.card)) continue;
    CardValue value;
    CardSuit suit;
    CardUtils::ConvertCardInfoFromString(entry.card, value, suit);
    auto card = std::make_unique<Card>(value, suit);
    // The group key is set before the card is moved into the hand. After the move this pointer is
    // null.
    card->setGroupKey(entry.group);
    player.addCardInHand(std::move(card));
  }
}

}  // namespace

// Gives the user's address in bare form, which is the form player ids are compared in. The result
// is empty without a user record, so callers that compare it with outside data test hasUserRecord
// as well.
std::string RummyGame::myBareJid() const {
  return hasUserRecord() ? XmppAddress::bare(facts()->getMyAddress()) : std::string();
}

bool RummyGame::hasUserRecord() const { return facts() && facts()->hasMyContact(); }

// Decides by address and not by m_myIndex, so it also works for the user as a watcher.
bool RummyGame::isUser(const RummyPlayer* player) const {
  return player && hasUserRecord() && player->getPlayerId() == myBareJid();
}

// Takes a known player out of its seat or the watchers and hands over ownership, so that a seat
// record updates the existing object instead of creating a second one. fromSeat and fromWatchers
// tell the caller where to put the player back; fromSeat stays 0 if it was not seated. Null means
// the address is empty or unknown.
std::unique_ptr<RummyPlayerWithCards> RummyGame::takePlayerForSeatRecord(const std::string& address, int& fromSeat,
                                                                         bool& fromWatchers) {
  fromSeat = 0;
  fromWatchers = false;
  if (address.empty()) return nullptr;
  // Seated players with the same bare address are preferred. Only then does the wider search run,
  // which also accepts a node and looks among the watchers.
  RummyPlayerWithCards* found = getPlayerForJabberIdFromActive(address);
  if (!found) found = getPlayerForJabberIdFromAll(address);
  if (!found) return nullptr;
  for (auto it = m_seats.begin(); it != m_seats.end(); ++it) {
    if (it->second.get() == found) {
      fromSeat = it->first;
      // The player is moved out before the entry is erased, since erasing an entry that still
      // owned it would free the player.
      std::unique_ptr<RummyPlayerWithCards> player = std::move(it->second);
      m_seats.erase(it);
      return player;
    }
  }
  for (auto it = m_watchers.begin(); it != m_watchers.end(); ++it) {
    if (it->get() == found) {
      fromWatchers = true;
      std::unique_ptr<RummyPlayerWithCards> player = std::move(*it);
      m_watchers.erase(it);
      return player;
    }
  }
  return nullptr;
}

// Applies one seat record: take the player if known, update or create it, then seat it. Because it
// is taken out first, a change of seat cannot leave it in two places. A player at seat 2 whose
// record says 4 ends at 4, with seat 2 gone from the map; if the record says 0, it goes back to 2.
void RummyGame::createAndAddPlayerInGameWithInfo(Zuver_Ediriz::SeatInfoStruct* seat) {
  if (!seat) return;
  int fromSeat = 0;
  bool fromWatchers = false;
  std::unique_ptr<RummyPlayerWithCards> player = takePlayerForSeatRecord(seat->player, fromSeat, fromWatchers);
  const bool user = hasUserRecord() && XmppAddress::bare(seat->player) == myBareJid();
  player = user ? prepareUserRecord(*seat, std::move(player)) : prepareOtherRecord(*seat, std::move(player));
  int index = seat->index;
  if (index == 0) {
    // Seat 0 seats nobody: a known player keeps its place, a new one stays out.
    if (fromWatchers) m_watchers.push_back(std::move(player));
    // A seat of 0 here means the player came from the watchers, and is back there already, or is
    // new. A new one is freed on return.
    if (fromSeat == 0) return;
    index = fromSeat;
  }
  if (user) {
    addMe(std::move(player), index);
  } else {
    addPlayer(std::move(player), index);
  }
}

// Updates the user's own player from a seat record, creating it if none was passed in. An existing
// player keeps its name and picture, while level, chips, gift and pool points are always
// overwritten. The user's real cards come from the record, whereas prepareOtherRecord deals
// face-down ones.
std::unique_ptr<RummyPlayerWithCards> RummyGame::prepareUserRecord(const Zuver_Ediriz::SeatInfoStruct& seat,
                                                                  std::unique_ptr<RummyPlayerWithCards> player) {
  const std::string bare = myBareJid();
  if (!player) {
    std::string name = hasUserRecord() ? facts()->getMyContactName() : std::string();
    // Before the friends list has named me, my seat shows the name the table gave it.
    if (name.empty()) name = seat.name;
    player = std::make_unique<RummyPlayerWithCards>(bare, name, seat.display_name, seat.player_image_path,
                                                    m_tableType);
    if (seat.away) player->setAway();
  }
  player->setPlayerIdNode(XmppAddress::node(bare));
  // For the user, being away still counts as playing here and the cards are loaded. The away mark
  // is set further down, from the record's own flag.
  if (seat.state == "playing" || seat.state == "away") {
    player->setPlaying();
    player->removeAllCardsFromHand();
    addSeatCards(*player, seat.hand_cards);
  } else if (seat.state == "not-playing" && seat.substate == "packed") {
    player->setIsPlayerWatching(true);
  }
  if (seat.away) {
    player->setAway();
    // The hand may have been filled just above, so it is emptied before the cards are added again;
    // otherwise each card would be held twice. A user who is away and not playing ends up with no
    // cards.
    player->removeAllCardsFromHand();
    if (seat.state != "not-playing") addSeatCards(*player, seat.hand_cards);
  }
  player->setSubstate(seat.substate);
  // The declarer mark is restored from the stored id, because a newly created player knows nothing
  // of a declaration already under way.
  if (!m_declarePlayer.empty() && m_declarePlayer == player->getPlayerId()) player->setDeclarer();
  player->setChipsForGamePlay(
      std::strtod(seat.depositmoney.c_str(), nullptr) + std::strtod(seat.winningmoney.c_str(), nullptr), myMoney());
  player->setPlayerLevel(seat.level);
  player->setGiftIndexFromString(seat.gift);
  player->setPoolPoints(seat.poolpoints);
  player->setIsPoolHighestScorer(seat.is_pool_highest_scorer);
  // Empty amounts do not overwrite the stored tournament values, so a record without them keeps
  // what an earlier one gave.
  if (!seat.buyin_amount.empty()) m_tournamentBuyIn = seat.buyin_amount;
  if (!seat.winning_amount.empty()) m_tournamentWin = seat.winning_amount;
  return player;
}

// Counterpart of prepareUserRecord for everyone else. Playing and away players get a face-down
// hand, and in any other state the hand is left as it was. The chips come from the single money
// field.
std::unique_ptr<RummyPlayerWithCards> RummyGame::prepareOtherRecord(const Zuver_Ediriz::SeatInfoStruct& seat,
                                                                   std::unique_ptr<RummyPlayerWithCards> player) {
  if (!player) {
    // A known contact gives the name; otherwise the seat record's, and the
    // player record is the table's own (not a contact's).
    TableContact contact;
    const bool known = facts() && facts()->findContactByAddress(seat.player, &contact);
    if (!known) {
      contact.name = seat.name;
      contact.address = seat.player;
    }
    const std::string bare = XmppAddress::bare(contact.address);
    player = std::make_unique<RummyPlayerWithCards>(bare, contact.name, seat.display_name, seat.player_image_path,
                                                    m_tableType);
    if (seat.away) player->setAway();
    player->setPlayerIdNode(XmppAddress::node(bare));
    if (!known) player->setReleaseContact();
  }
  if (seat.state == "playing") {
    player->setPlaying();
    fillFaceDownHand(*player);
  } else if (seat.state == "away") {
    player->setAway();
    fillFaceDownHand(*player);
  }
  player->setSubstate(seat.substate);
  if (!m_declarePlayer.empty() && m_declarePlayer == player->getPlayerId()) player->setDeclarer();
  player->setChipsForGamePlay(std::strtod(seat.money.c_str(), nullptr), myMoney());
  player->setPlayerLevel(seat.level);
  player->setGiftIndexFromString(seat.gift);
  player->setPoolPoints(seat.poolpoints);
  player->setIsPoolHighestScorer(seat.is_pool_highest_scorer);
  return player;
}

// The caller must pass a player, as there is no null test here; addMe and addPlayer make it. The
// picture is recorded first because the pointer is null once the player has moved into the seat.
void RummyGame::putAtSeat(std::unique_ptr<RummyPlayerWithCards> player, int seat) {
  m_pictureMap[player->getPlayerId()] = player->getPlayerImagePath();
  m_seats[seat] = std::move(player);  // a different player held there is freed
}

void RummyGame::addMe(std::unique_ptr<RummyPlayerWithCards> player, int seat) {
  if (!player || seat == 0) return;
  putAtSeat(std::move(player), seat);
  // m_myIndex is what myPlayer looks up, so it has to follow the user to every new seat. addPlayer
  // leaves it alone.
  m_myIndex = seat;
}

void RummyGame::addPlayer(std::unique_ptr<RummyPlayerWithCards> player, int seat) {
  if (!player || seat == 0) return;
  putAtSeat(std::move(player), seat);
}

RummyPlayerWithCards* RummyGame::getPlayerAtIndex(int seat) const {
  auto it = m_seats.find(seat);
  return it == m_seats.end() ? nullptr : it->second.get();
}

// Tells whether the model still owns this player. It only compares pointers and never reads
// through the one passed in, so it suits a caller that kept a pointer and cannot know if the
// player is still there.
bool RummyGame::holdsPlayerRecord(const RummyPlayerWithCards* player) const {
  if (!player) return false;
  if (player == m_tempPlayer.get()) return true;
  for (const auto& entry : m_seats) {
    if (entry.second.get() == player) return true;
  }
  return std::any_of(m_watchers.begin(), m_watchers.end(),
                     [player](const std::unique_ptr<RummyPlayerWithCards>& held) { return held.get() == player; });
}

RummyPlayerWithCards* RummyGame::myPlayer() const { return m_myIndex == 0 ? nullptr : getPlayerAtIndex(m_myIndex); }

// The map is a copy, so it can be walked while seats change, but the pointers are not owners. A
// player that leaves or is replaced in the meantime is freed, and its pointer must not be used
// again.
std::map<int, RummyPlayerWithCards*> RummyGame::getActivePlayersVector() const {
  std::map<int, RummyPlayerWithCards*> copy;
  for (const auto& entry : m_seats) copy[entry.first] = entry.second.get();
  return copy;
}

std::vector<RummyPlayerWithCards*> RummyGame::getWatchingPlayersVector() const {
  std::vector<RummyPlayerWithCards*> copy;
  for (const auto& watcher : m_watchers) copy.push_back(watcher.get());
  return copy;
}

// The seat must be occupied: the search result is used without a test. Both callers check the seat
// with getPlayerAtIndex first.
void RummyGame::moveToWatchers(int seat) {
  auto it = m_seats.find(seat);
  std::unique_ptr<RummyPlayerWithCards> player = std::move(it->second);
  m_seats.erase(it);
  m_watchers.push_back(std::move(player));
}

bool RummyGame::iStandUpFromTable() {
  const int old = m_myIndex;
  // The user counts as unseated from here on, even if the seat turns out to be empty and false is
  // returned. The old index is saved first because it is still needed to find the player.
  m_myIndex = 0;
  RummyPlayerWithCards* player = getPlayerAtIndex(old);
  if (!player) return false;
  player->setWatching();
  moveToWatchers(old);
  return true;
}

// Does not touch m_myIndex, so the user's own seat goes through iStandUpFromTable instead.
bool RummyGame::playerStandUpAtIndex(int seat) {
  RummyPlayerWithCards* player = getPlayerAtIndex(seat);
  if (!player) return false;
  player->setNotAway();
  moveToWatchers(seat);
  return true;
}

bool RummyGame::iLeaveTheTable() {
  const int old = m_myIndex;
  m_myIndex = 0;
  return playerLeaveTableAtIndex(old);
}

// Frees the player at a seat. It passes through the watchers because playerLeaveTableWithPlayer
// removes from there, which gives both ways of leaving one place where the player is freed.
// Pointers to this player are invalid afterwards.
bool RummyGame::playerLeaveTableAtIndex(int seat) {
  auto it = m_seats.find(seat);
  if (it == m_seats.end() || !it->second) return false;
  std::unique_ptr<RummyPlayerWithCards> player = std::move(it->second);
  m_seats.erase(it);
  // The player is no longer seated; it leaves the table and is freed here.
  m_watchers.push_back(std::move(player));
  return playerLeaveTableWithPlayer(m_watchers.back().get());
}

// Removes and frees a watcher, found by pointer. The result is true for any pointer that is not
// null, even one not among the watchers. A seated player is not removed here;
// playerLeaveTableAtIndex does that.
bool RummyGame::playerLeaveTableWithPlayer(RummyPlayerWithCards* player) {
  if (!player) return false;
  auto it = std::find_if(m_watchers.begin(), m_watchers.end(),
                         [player](const std::unique_ptr<RummyPlayerWithCards>& held) { return held.get() == player; });
  if (it != m_watchers.end()) m_watchers.erase(it);
  return true;
}

namespace {

// The player's bare address equals the bare form of `address` (never a part of it).
bool hasAddress(const RummyPlayerWithCards* player, const std::string& address) {
  return player && !address.empty() && !player->getPlayerId().empty() &&
         player->getPlayerId() == XmppAddress::bare(address);
}

// The account id, node or bare address of the player's address equals `id`.
bool hasAccountId(const RummyPlayerWithCards* player, const std::string& id) {
  if (!player || id.empty() || player->getJid().empty()) return false;
  const std::string bare = XmppAddress::bare(player->getJid());
  return RummyGame::getFBidFromJabberId(bare) == id || XmppAddress::node(bare) == id || bare == id;
}

}  // namespace

RummyPlayerWithCards* RummyGame::getPlayerForJabberIdFromActive(const std::string& jid) const {
  for (const auto& entry : m_seats) {
    if (hasAddress(entry.second.get(), jid)) return entry.second.get();
  }
  return nullptr;
}

// Finds a player by address or by node alone, so both "ann@host" and "ann" can find the same
// player. The node has to match the whole text. Seats are searched before watchers, so a seated
// player wins if both match.
RummyPlayerWithCards* RummyGame::getPlayerForJabberIdFromAll(const std::string& jid) const {
  if (jid.empty()) return nullptr;  // an empty address names nobody (not a player without node)
  auto matches = [&jid](const RummyPlayerWithCards* p) {
    return p && (hasAddress(p, jid) || (!p->getPlayerIdNode().empty() && p->getPlayerIdNode() == jid));
  };
  for (const auto& entry : m_seats) {
    if (matches(entry.second.get())) return entry.second.get();
  }
  for (const auto& watcher : m_watchers) {
    if (matches(watcher.get())) return watcher.get();
  }
  return nullptr;
}

RummyPlayerWithCards* RummyGame::getPlayerForFbIdFromActive(const std::string& id) const {
  for (const auto& entry : m_seats) {
    if (hasAccountId(entry.second.get(), id)) return entry.second.get();
  }
  return nullptr;
}

// Asks the seats first and falls back to the watchers, so a seated player is preferred here too.
RummyPlayerWithCards* RummyGame::getPlayerForFbId(const std::string& id) const {
  if (RummyPlayerWithCards* seated = getPlayerForFbIdFromActive(id)) return seated;
  for (const auto& watcher : m_watchers) {
    if (hasAccountId(watcher.get(), id)) return watcher.get();
  }
  return nullptr;
}

// Returns the part between the first underscore and the first @. In "x_123@host" these are at 1
// and 5, so three characters from position 2 are taken: "123". With several underscores the rest
// stay in the result: "a_b_7@host" gives "b_7". An @ before the underscore counts as no id.
std::string RummyGame::getFBidFromJabberId(const std::string& jid) {
  const std::size_t underscore = jid.find('_');
  const std::size_t at = jid.find('@');
  if (underscore == std::string::npos || at == std::string::npos || at < underscore) return "";
  return jid.substr(underscore + 1, at - underscore - 1);
}

// Deals a new round to every seat: old cards go, the user gets the cards in the record and the
// others get face-down hands. If the record is missing, the user gets a face-down hand as well.
// Watchers are not touched.
void RummyGame::handCardsInfoReceived(const Zuver_Ediriz::RummyHandCardsInfoStruct* hand) {
  for (auto& entry : m_seats) {
    RummyPlayerWithCards* player = entry.second.get();
    if (!player) continue;
    player->setPlaying();
    player->setSubstate("");
    player->removeAllCardsFromHand();
    if (hand && isUser(player)) {
      addSeatCards(*player, hand->hand_cards);
    } else {
      fillFaceDownHand(*player);
    }
  }
}

void RummyGame::sortHandCardsInState() {
  if (RummyPlayerWithCards* me = myPlayer()) me->sortPlayerHandCards();
}

// Moves one card within the user's hand, and the others close up around it. An index outside the
// hand, or a move onto itself, changes nothing.
void RummyGame::replaceHandCardFromIndex(int from, int to) {
  RummyPlayerWithCards* me = myPlayer();
  if (!me || me->getCardCount() == 0) return;
  const int size = me->getCardCount();
  if (from < 0 || from >= size || to == from || to < 0 || to >= size) return;
  auto& hand = me->gethandCards();
  std::unique_ptr<Card> card = std::move(hand[from]);
  hand.erase(hand.begin() + from);
  // The target index applies to the hand after the card was taken out, so the card ends exactly at
  // `to`. Moving 0 to 2 in A B C D leaves B C D, then gives B C A D. The largest target, size - 1,
  // equals the shortened hand's length and appends the card.
  hand.insert(hand.begin() + to, std::move(card));
}
