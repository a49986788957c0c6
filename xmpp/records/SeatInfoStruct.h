#pragma once
// One seat of a table: who sits there, the seat's state and, for the user's
// own seat, the cards in hand.

#include <string>
#include <vector>

#include "CardInfoStruct.h"

namespace Zuver_Ediriz {

// Plain record, copied by value (the hand element by element).
struct SeatInfoStruct {
  int index = -1;  // 1-based seat number; -1 when the stanza had none
  std::string player;
  std::string name;
  std::string vcard;
  std::string event;  // seat update action word: "join", "watch", "drop", "away", "getchips"
  std::string winningmoney = "0";
  std::string depositmoney = "0";
  std::string money;
  std::string rank;
  std::string level;
  std::string state;     // "playing", "away", "not-playing"
  std::string substate;  // for example "packed"
  std::string kill;      // the server's removal message
  std::string player_image_path;
  bool has_cards = false;
  bool away = false;
  std::vector<CardInfoStruct> hand_cards;
  std::string buyin_amount;
  std::string winning_amount;
  std::string gift;
  std::string poolpoints;
  bool is_pool_highest_scorer = false;
  std::string display_name;

  SeatInfoStruct() = default;
  explicit SeatInfoStruct(const SeatInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
