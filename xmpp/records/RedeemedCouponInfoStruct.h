#pragma once
// The outcome of a coupon redemption ("rummy:iq:broadcast:redeemedcouponstatus").

#include <string>

namespace Zuver_Ediriz {

struct RedeemedCouponInfoStruct {
  bool isReferee = false;  // "referee" present
  std::string message;
  std::string friendsName;
  std::string incentiveChips;  // as sent

  RedeemedCouponInfoStruct() = default;
  explicit RedeemedCouponInfoStruct(const RedeemedCouponInfoStruct* other) {
    if (other) *this = *other;
  }
};

}  // namespace Zuver_Ediriz
