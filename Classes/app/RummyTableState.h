#pragma once
// The user's situation at the table, kept by the table controller.

enum RummyTableState : int {
  TABLE_JUST_CREATED = 0,
  SITTING_AND_WAITING = 1,
  WAITING_GAME_START = 2,
  DEALING_HAND_CARDS = 3,
  GAME_STARTED = 4,
  MY_TURN = 5,
  FACEUP_CARD_PICKED = 6,
  PICK_GOING_ON = 7,
  DECK_CARD_RECEIVED = 8,
  THROWING_CARD = 9,
  CARD_THROWN = 10,
  OTHER_PLAYER_TURN = 11,
  DECLARING = 12,
  DECLARED = 13,
  RESULT_RECEIVED = 14,
  GAME_RESET = 15,
};
