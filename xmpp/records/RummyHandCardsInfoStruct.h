#pragma once
// The hand dealt to the user ("rummy:iq:hand").

#include <string>
#include <vector>

#include "CardInfoStruct.h"

namespace Zuver_Ediriz {

// Plain record; copies are deep.
struct RummyHandCardsInfoStruct {
  std::string table_jid;
  std::string wildcard;
  std::string floorcard;
  std::string pointvalue;
  std::string roundno;  // the table model replaces it by its own round count
  std::string newwildcard;
  std::string upperwildcard;
  std::string lowerwildcard;
  std::string deckcount;
  bool isNewDeal = false;  // set for a live deal of the table being shown
  bool isRebuilt = false;  // set when rebuilt from the table model
  std::vector<CardInfoStruct> hand_cards;

  RummyHandCardsInfoStruct() = default;
  explicit RummyHandCardsInfoStruct(const RummyHandCardsInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
