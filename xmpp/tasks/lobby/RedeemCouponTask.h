#pragma once
// Redeems a coupon code ("rummy:iq:redeemcoupon"). The callback gets
// (true, null) on success and (false, error text) otherwise.
// Lives on the XMPP thread; the receiver owns the record.

#include <string>

#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class RedeemCouponTask : public buzz::XmppNotifierTask<std::string> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:redeemcoupon";

  RedeemCouponTask() = default;
  ~RedeemCouponTask() override = default;

  static constexpr char kDefaultError[] =
      "Sorry!\n\nError occured while verifying coupon code. Please try again.";

  // One "coupon_code", to `to`.
  void redeemCouponCode(const buzz::Jid& to, const std::string& coupon_code);

  static std::string* Parse(bool ok, const buzz::XmlElement* reply);

 protected:
  std::string* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override { return Parse(ok, reply); }
};

}  // namespace Zuver_Ediriz
