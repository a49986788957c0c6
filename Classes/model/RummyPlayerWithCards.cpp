/*
 * Builds a seated player from a contact and manages the cards that player owns. Cards enter by
 * moving their unique_ptr into the hand vector, and erasing an entry deletes the card. Index-based
 * calls check their bounds against the current count, so a bad index changes nothing.
 */
#include "RummyPlayerWithCards.h"

#include <algorithm>
#include <cstdint>

#include "xmpp/records/XmppAddress.h"

RummyPlayerWithCards::RummyPlayerWithCards(std::string id, std::string name, std::string displayName,
                                           std::string imagePath, TableType type)
    : RummyPlayer(std::move(id), std::move(name), std::move(displayName), std::move(imagePath), type) {}

std::unique_ptr<RummyPlayerWithCards> RummyPlayerWithCards::init(const TableContact* contact, TableType type) {
  if (!contact) return nullptr;
  // The bare address serves both as the player id and as the source of the node, so the two stay
  // consistent.
  const std::string bare = XmppAddress::bare(contact->address);
  auto player = std::make_unique<RummyPlayerWithCards>(bare, contact->name, contact->displayName, "", type);
  player->setPlayerIdNode(XmppAddress::node(bare));
  return player;
}

void RummyPlayerWithCards::addCardInHand(std::unique_ptr<Card> card) {
  if (card) m_hand.push_back(std::move(card));
}

bool RummyPlayerWithCards::addCardInHand(std::unique_ptr<Card>& card, int index) {
  if (!card || index < 0 || index >= getCardCount()) return false;
  m_hand.insert(m_hand.begin() + index, std::move(card));
  return true;
}

void RummyPlayerWithCards::addCardsInHand(std::vector<std::unique_ptr<Card>> cards) {
  // Null entries are dropped by the single-card overload; the rest keep their order.
  for (auto& card : cards) addCardInHand(std::move(card));
}

void RummyPlayerWithCards::removeCardAtIndex(int index) {
  if (index < 0 || index >= getCardCount()) return;
  m_hand.erase(m_hand.begin() + index);
}

// If the argument points into this hand, its card may be the one deleted, so don't use it
// afterwards. Of two equal cards, one stays.
void RummyPlayerWithCards::removeCardFromHand(const Card* card) {
  if (!card) return;
  auto it = std::find_if(m_hand.begin(), m_hand.end(),
                         [card](const std::unique_ptr<Card>& held) { return held->isEqualTo(card); });
  if (it != m_hand.end()) m_hand.erase(it);
}

void RummyPlayerWithCards::removeAllCardsFromHand() {
  while (!m_hand.empty()) m_hand.pop_back();
}

// The pointer is borrowed and dies with the card.
Card* RummyPlayerWithCards::getCardAtIndex(int index) const {
  if (index < 0 || index >= getCardCount()) return nullptr;
  return m_hand[index].get();
}

void RummyPlayerWithCards::sortPlayerHandCards() {
  // Step 1 orders the cards by the objects themselves; no caller relies on
  // that order beyond the hearts coming last, so their address serves.
  std::sort(m_hand.begin(), m_hand.end(), [](const std::unique_ptr<Card>& a, const std::unique_ptr<Card>& b) {
    return reinterpret_cast<std::uintptr_t>(a.get()) < reinterpret_cast<std::uintptr_t>(b.get());
  });
  // Both groups keep the address order from step 1: heart at 10, club at 20, heart at 30 becomes
  // 20, 10, 30.
  std::stable_partition(m_hand.begin(), m_hand.end(),
                        [](const std::unique_ptr<Card>& card) { return card->getsuit() != CARD_SUIT_HEART; });
}

int RummyPlayerWithCards::getHandCardsHash() const {
  uint32_t hash = 0;  // wraps like the 32-bit sum it stands for
  for (const auto& card : m_hand) {
    // Unsigned arithmetic makes overflow wrap instead of being undefined. Factors 5 and 7, then 3
    // and 2, give 35 + 6 = 41 in either order, so sorting the hand doesn't change the result.
    hash += static_cast<uint32_t>(card->getbaseVal()) * static_cast<uint32_t>(card->getvalue());
  }
  return static_cast<int>(hash);
}
