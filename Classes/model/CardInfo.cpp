/*
 * Decodes strictly through CardUtils; a real "0" also gives joker and no suit, so only valid tells
 * it from bad text.
 */
#include "CardInfo.h"

#include "CardUtils.h"

namespace Zuver_Ediriz {

CardInfo::CardInfo(std::string codeText) : code(std::move(codeText)) {
  const int number = CardUtils::ReadCardCode(code);
  valid = number >= 0;
  if (valid) CardUtils::ConvertCardBaseValueToInfo(number, value, suit);
}

}  // namespace Zuver_Ediriz
