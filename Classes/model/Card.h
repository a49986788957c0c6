#pragma once
// One card the client holds, shows or sends: a value, a suit and the card code.

#include "CardSuit.h"
#include "CardValue.h"

class Deck;  // declared only; no card of this system has one

// A small value object made on the heap one at a time; whoever holds the
// pointer (a hand, a table field, a sprite) owns it. The constructors and init
// operations keep code, value and suit consistent; the plain setters change
// one field only.
class Card {
 public:
  Card(CardValue value, CardSuit suit, Deck* owner = nullptr);
  // From a card code (0 joker, 1..52 value + (suit - 1) * 13).
  explicit Card(int baseValue);
  Card(const Card& other) = default;
  explicit Card(const Card* other) : Card(*other) {}
  Card& operator=(const Card&) = default;
  virtual ~Card() = default;

  // Re-initialises from a code; keeps the turned-back and other marks. Answers true.
  bool initWithBaseValue(int baseValue);
  // Copies value, suit, other, owner, turned back and group key; recomputes the
  // code and clears the sweep mark. Answers true.
  bool initCardWithCard(const Card* other);

  // Same value and same suit; never equal to no card.
  bool isEqualTo(const Card* other) const;

  CardValue getvalue() const { return m_value; }
  void setvalue(CardValue value) { m_value = value; }
  CardSuit getsuit() const { return m_suit; }
  void setsuit(CardSuit suit) { m_suit = suit; }
  int getbaseVal() const { return m_baseValue; }
  void setbaseVal(int baseValue) { m_baseValue = baseValue; }
  bool getother() const { return m_other; }
  void setother(bool other) { m_other = other; }
  bool getisSweepCard() const { return m_sweepCard; }
  void setisSweepCard(bool sweep) { m_sweepCard = sweep; }
  Deck* getowner() const { return m_owner; }
  void setOwner(Deck* owner) { m_owner = owner; }
  int getGroupKey() const { return m_groupKey; }
  void setGroupKey(int key) { m_groupKey = key; }
  bool getisTurnedBack() const { return m_turnedBack; }
  void setisTurnedBack(bool turnedBack) { m_turnedBack = turnedBack; }
  void setTurnedBack(bool turnedBack) { m_turnedBack = turnedBack; }

 private:
  CardValue m_value;
  CardSuit m_suit;
  bool m_turnedBack = false;
  bool m_other = false;
  Deck* m_owner = nullptr;
  int m_baseValue = 0;
  bool m_sweepCard = false;
  int m_groupKey = -1;
};
