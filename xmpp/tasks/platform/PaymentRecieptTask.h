#pragma once
// Sends a store purchase's receipt to the server ("velmo:iq:payment"). The
// callback gets (ok, a new PaymentReceiptResult): on success the decoded
// purchase data and the server's signature; on refusal the server's error
// text and code with the receipt and signature that were sent.
//
// Lives on the XMPP thread (a request on XmppNotifierTask, 30 s); the
// receiver owns the result.

#include <string>

#include "xmpp/records/PaymentReceiptResult.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class PaymentRecieptTask : public buzz::XmppNotifierTask<PaymentReceiptResult> {
 public:
  static constexpr char kNamespace[] = "velmo:iq:payment";

  PaymentRecieptTask() = default;
  ~PaymentRecieptTask() override = default;

  // An iq "set" (without "to" when `to` is empty) holding deviceid,
  // deviceid_secondary, platform, token (the receipt in Base64), signature
  // and inappversion "v3". Keeps receipt and signature for the error path.
  void SendPaymentReceipt(const buzz::Jid& to, const std::string& device_id, const std::string& receipt,
                          const std::string& signature, const std::string& platform,
                          const std::string& secondary_device_id);

  // Never null, never throws.
  PaymentReceiptResult* Parse(bool ok, const buzz::XmlElement* reply) const;

  // Base64 in the lenient mode: characters outside the alphabet are
  // skipped, padding is optional, a trailing partial group is dropped.
  static std::string DecodeLenient(const std::string& text);

 protected:
  PaymentReceiptResult* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override {
    return Parse(ok, reply);
  }

 private:
  std::string m_receipt;
  std::string m_signature;
};

}  // namespace talk_common
