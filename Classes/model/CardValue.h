#pragma once
// The value of a card.

enum CardValue : int {
  CARD_VALUE_JOKER = 0,  // printed joker
  CARD_VALUE_ACE = 1,    // 2 to 10 are the number cards
  CARD_VALUE_JACK = 11,
  CARD_VALUE_QUEEN = 12,
  CARD_VALUE_KING = 13,
  CARD_VALUE_BACK = 14,  // a card whose face the client is not shown
};
