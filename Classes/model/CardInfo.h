#pragma once
// A card decoded from its code text, as the table's replies carry it.

#include <string>

#include "CardSuit.h"
#include "CardValue.h"

namespace Zuver_Ediriz {

// Lives beside the card rules (not in the protocol layer) because it decodes
// through CardUtils. Codes outside 0..52 are not rejected here; callers check.
struct CardInfo {
  CardSuit suit = CARD_SUIT_NONE;
  CardValue value = CARD_VALUE_JOKER;
  std::string code;

  explicit CardInfo(std::string codeText);
};

}  // namespace Zuver_Ediriz
