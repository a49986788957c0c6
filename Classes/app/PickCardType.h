#pragma once
// Where the user picks a card from.

enum PICK_CARD_TYPE : int {
  PICK_DECK_CARD = 0,    // top of the closed deck
  PICK_FACEUP_CARD = 1,  // the face-up card
};
