#pragma once
// A seated player of the table model: a RummyPlayer that also owns the hand
// the client knows for that seat (for the user's own seat, the user's hand).

#include <memory>
#include <string>
#include <vector>

#include "Card.h"
#include "RummyPlayer.h"
#include "TablePlayerFacts.h"


// Main thread. Every card in the hand is owned by the player and deleted when
// it leaves the hand or when the player is destroyed.
class RummyPlayerWithCards : public RummyPlayer {
 public:
  using Hand = std::vector<std::unique_ptr<Card>>;

  RummyPlayerWithCards(std::string id, std::string name, std::string displayName, std::string imagePath,
                       TableType type);
  ~RummyPlayerWithCards() override = default;

  // A new player from a contact record: its bare address, names, and the
  // address's user part as node. The caller owns the result; none for no contact.
  static std::unique_ptr<RummyPlayerWithCards> init(const TableContact* contact, TableType type);

  void addCardInHand(std::unique_ptr<Card> card);
  // Inserts before `index` when 0 <= index < count (taking the card) and
  // answers true; otherwise the card is not added and stays the caller's.
  bool addCardInHand(std::unique_ptr<Card>& card, int index);
  void addCardsInHand(std::vector<std::unique_ptr<Card>> cards);
  void removeCardAtIndex(int index);
  // Removes and deletes the first hand card with the same value and suit.
  void removeCardFromHand(const Card* card);
  void removeAllCardsFromHand();
  Card* getCardAtIndex(int index) const;
  int getCardCount() const { return static_cast<int>(m_hand.size()); }
  // The hand itself; the player keeps ownership.
  Hand& gethandCards() { return m_hand; }
  const Hand& gethandCards() const { return m_hand; }

  // Every heart moves after all other cards; the others keep their order.
  void sortPlayerHandCards();
  // Sum over the hand of card code * card value (32-bit).
  int getHandCardsHash() const;

  void setIsPlayerWatching(bool watching) { m_playerWatching = watching; }
  bool getIsPlayerWatching() const { return m_playerWatching; }

 private:
  Hand m_hand;
  bool m_playerWatching = false;
};
