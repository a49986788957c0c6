#pragma once
// A card decoded from its code text, as the table's replies carry it.

#include <string>

#include "CardSuit.h"
#include "CardValue.h"

namespace Zuver_Ediriz {

// Lives beside the card rules (not in the protocol layer) because it decodes
// through CardUtils. A text that is not a card code (CardUtils::ReadCardCode)
// leaves `valid` false and value and suit at the joker's, not a reading of
// the text; callers check `valid` before they use the card.
struct CardInfo {
  CardSuit suit = CARD_SUIT_NONE;
  CardValue value = CARD_VALUE_JOKER;
  std::string code;
  bool valid = false;

  explicit CardInfo(std::string codeText);
};

}  // namespace Zuver_Ediriz
