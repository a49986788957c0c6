#pragma once
// The suit of a card.

enum CardSuit : int {
  CARD_SUIT_NONE = 0,  // joker and card back
  CARD_SUIT_CLUB = 1,
  CARD_SUIT_DIAMOND = 2,
  CARD_SUIT_HEART = 3,
  CARD_SUIT_SPADE = 4,
};
