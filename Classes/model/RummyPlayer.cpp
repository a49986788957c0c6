/*
 * Keeps one player's facts and the rules for changing them. The state word pairs one main flag
 * with an independent away bit: setters that change the main flag carry the away bit over, and
 * mainState extracts the main flag for copying and for ending an absence. The chip setters work on
 * two shared amounts, linked or not according to the table type.
 */
#include "RummyPlayer.h"

#include "CardUtils.h"

RummyPlayer::RummyPlayer(std::string id, std::string name, std::string displayName, std::string imagePath,
                         TableType type)
    : m_playerId(std::move(id)),
      m_playerName(std::move(name)),
      m_displayName(std::move(displayName)),
      m_imagePath(std::move(imagePath)),
      m_tableType(type) {}

RummyPlayer::RummyPlayer(const RummyPlayer* other) {
  // Without a source the in-class defaults stand, such as state 2 and gift index -1.
  if (!other) return;
  m_playerId = other->m_playerId;
  m_playerIdNode = other->m_playerIdNode;
  m_playerName = other->m_playerName;
  m_displayName = other->m_displayName;
  m_chipsForPurchases = other->m_chipsForPurchases;
  m_chipsForGamePlay = other->m_chipsForGamePlay;
  m_giftIndex = other->m_giftIndex;
  m_rank = other->m_rank;
  m_level = other->m_level;
  m_imagePath = other->m_imagePath;
  m_dealer = other->m_dealer;
  m_substate = other->m_substate;
  m_declarer = other->m_declarer;
  m_leader = other->m_leader;
  m_releaseContact = other->m_releaseContact;
  m_tableType = other->m_tableType;
  m_poolPoints = other->m_poolPoints;
  m_poolHighestScorer = other->m_poolHighestScorer;
  m_state = other->mainState() | (other->m_state & STATE_AWAY);
}

uint32_t RummyPlayer::mainState() const {
  // The order sets the priority: 17 (watching and away) gives 1.
  for (uint32_t flag : {STATE_PLAYING, STATE_NOT_PLAYING, STATE_WATCHING, STATE_DECLARED}) {
    if (m_state & flag) return flag;
  }
  return STATE_NOT_PLAYING;
}

void RummyPlayer::setChipsForPurchases(float chips) {
  m_chipsForPurchases = chips;
  // The type held at this moment decides, so set the table type before the chips.
  if (m_tableType != TABLE_TYPE_TOURNAMENT) m_chipsForGamePlay = chips;
}

void RummyPlayer::setChipsForGamePlay(double chips, double userMoney) {
  m_chipsForGamePlay = chips;
  // Zero stops here, leaving the purchase amount untouched on every table type.
  if (chips == 0) return;
  if (m_tableType == TABLE_TYPE_TOURNAMENT) {
    // With 500 of user money and 200 in play, 300 remains; later calls keep that non-zero amount.
    if (m_chipsForPurchases == 0) m_chipsForPurchases = static_cast<float>(userMoney - chips);
    return;
  }
  setChipsForPurchases(static_cast<float>(chips));
}

void RummyPlayer::setGiftIndexFromString(const std::string& text) {
  m_giftIndex = text.empty() ? -1 : CardUtils::ParseCardCode(text);
}

void RummyPlayer::setPlaying() {
  m_state = STATE_PLAYING | (m_state & STATE_AWAY);
  m_declarer = false;
}

void RummyPlayer::setWatching() {
  m_state = STATE_WATCHING | (m_state & STATE_AWAY);
  m_declarer = false;
}

void RummyPlayer::setNotPlaying() { m_state = STATE_NOT_PLAYING | (m_state & STATE_AWAY); }

// Unlike setPlaying and setWatching, this keeps the declarer mark.
void RummyPlayer::setDeclared() { m_state = STATE_DECLARED | (m_state & STATE_AWAY); }

void RummyPlayer::setAway() {
  m_state |= STATE_AWAY;
  m_declarer = false;
}

void RummyPlayer::setNotAway() { m_state = mainState(); }
