#pragma once
// My hand on the table screen as a client end-to-end test plays it: a card
// of the hand found by its face, and the deck card dragged into the hand.
// Main thread only; the layer is borrowed for the call.

#include <vector>

class Card;
class GamePlayLayer;
class RummyCard;

namespace engine {
class Node;
class TestDriver;
}  // namespace engine

namespace e2e_client {

// The card of my hand on `table` with the face of `wanted`, or null.
RummyCard* cardInHand(GamePlayLayer* table, const Card& wanted);

// Drags `deckCard` (the deck card offered on my turn) onto the middle of my
// hand on `table`; false when the hand is empty.
bool dragIntoHand(engine::TestDriver& driver, GamePlayLayer* table, engine::Node* deckCard);

// The codes of the cards of my hand on `table`, sorted (empty without a table).
std::vector<int> handCodes(GamePlayLayer* table);

}  // namespace e2e_client
