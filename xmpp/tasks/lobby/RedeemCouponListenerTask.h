#pragma once
// The outcome of a coupon redemption ("rummy:iq:broadcast:redeemedcouponstatus").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/RedeemedCouponInfoStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class RedeemCouponListenerTask : public buzz::XmppListenerTask<RedeemedCouponInfoStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:broadcast:redeemedcouponstatus";

  RedeemCouponListenerTask();
  ~RedeemCouponListenerTask() override = default;

  static RedeemedCouponInfoStruct* Parse(const buzz::XmlElement* push);

 protected:
  RedeemedCouponInfoStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
