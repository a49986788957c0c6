#include "CardInfo.h"

#include "CardUtils.h"

namespace Zuver_Ediriz {

CardInfo::CardInfo(std::string codeText) : code(std::move(codeText)) {
  CardUtils::ConvertCardInfoFromString(code, value, suit);
}

}  // namespace Zuver_Ediriz
