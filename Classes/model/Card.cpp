/*
 * Builds, resets, copies and compares cards, leaving the translation between code and value with
 * suit to CardUtils so both directions follow one rule.
 */
#include "Card.h"

#include "CardUtils.h"

Card::Card(CardValue value, CardSuit suit, Deck* owner)
    : m_value(value), m_suit(suit), m_owner(owner), m_baseValue(CardUtils::ConvertCardInfoToIntValue(value, suit)) {}

// The code is stored as passed, without a range check; the joker initialisers are placeholders
// that the conversion overwrites.
Card::Card(int baseValue) : m_value(CARD_VALUE_JOKER), m_suit(CARD_SUIT_NONE), m_baseValue(baseValue) {
  CardUtils::ConvertCardBaseValueToInfo(baseValue, m_value, m_suit);
}

bool Card::initWithBaseValue(int baseValue) {
  m_baseValue = baseValue;
  CardUtils::ConvertCardBaseValueToInfo(baseValue, m_value, m_suit);
  m_owner = nullptr;
  m_sweepCard = false;
  m_groupKey = -1;
  return true;
}

bool Card::initCardWithCard(const Card* other) {
  if (!other) return false;
  m_value = other->m_value;
  m_suit = other->m_suit;
  m_other = other->m_other;
  m_owner = other->m_owner;
  m_turnedBack = other->m_turnedBack;
  m_groupKey = other->m_groupKey;
  // Derived afresh, since the single-field setters may have left the source's code out of step.
  m_baseValue = CardUtils::ConvertCardInfoToIntValue(m_value, m_suit);
  m_sweepCard = false;
  return true;
}

bool Card::isEqualTo(const Card* other) const {
  return other && other->m_suit == m_suit && other->m_value == m_value;
}
