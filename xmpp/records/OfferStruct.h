#pragma once
// One offer of the product list: an offer wall (kind 0) or an offer video (kind 1).

#include <string>

namespace Zuver_Ediriz {

class OfferStruct {
 public:
  virtual ~OfferStruct() = default;

  std::string offerText;
  std::string offerTextCopy;  // the same text again
  std::string offerFlag = "0";
  int offerKind = 0;  // 0 offer wall, 1 offer video
};

}  // namespace Zuver_Ediriz
