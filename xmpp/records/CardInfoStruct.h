#pragma once
// One card of a hand or a card group as the server writes it.

#include <string>

namespace Zuver_Ediriz {

// Plain record, copied by value. `card` is the card code as decimal text
// ("0" joker, "1".."52"); `group` is the group number, -1 for none.
struct CardInfoStruct {
  std::string card;
  int group = -1;

  CardInfoStruct() = default;
  CardInfoStruct(std::string cardText, int groupIndex) : card(std::move(cardText)), group(groupIndex) {}
};

}  // namespace Zuver_Ediriz
