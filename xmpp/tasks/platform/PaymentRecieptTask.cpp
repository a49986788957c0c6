/*
 * Writes a purchase receipt into a query and reads the answer back into a result. The receipt
 * travels as Base64, and the token of a successful reply is decoded from Base64 in turn. A refusal
 * is filled from the copies saved when sending, so SendPaymentReceipt has to run before Parse for
 * them to hold anything.
 */
#include "PaymentRecieptTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"
#include "jingle/buzz/SaslMechanism.h"

namespace talk_common {

namespace {
namespace internal = Zuver_Ediriz::internal;

const internal::Names& N() {
  // Built on the first call, so the names do not depend on the order in which static objects are
  // initialised.
  static const internal::Names names(PaymentRecieptTask::kNamespace);
  return names;
}
}  // namespace

void PaymentRecieptTask::SendPaymentReceipt(const buzz::Jid& to, const std::string& device_id,
                                            const std::string& receipt, const std::string& signature,
                                            const std::string& platform, const std::string& secondary_device_id) {
  m_receipt = receipt;
  m_signature = signature;
  buzz::XmlElement* query = internal::AddQuery(MakePacket(buzz::STR_SET, to), N());
  internal::AddText(query, N()("deviceid"), device_id);
  internal::AddText(query, N()("deviceid_secondary"), secondary_device_id);
  internal::AddText(query, N()("platform"), platform);
  internal::AddText(query, N()("token"), buzz::SaslMechanism::Base64Encode(receipt));
  internal::AddText(query, N()("signature"), signature);
  internal::AddText(query, N()("inappversion"), "v3");
}

PaymentReceiptResult* PaymentRecieptTask::Parse(bool ok, const buzz::XmlElement* reply) const {
  auto* result = new PaymentReceiptResult();
  if (ok) {
    const buzz::XmlElement* query = internal::Query(reply, N());
    if (query) {
      result->token = DecodeLenient(internal::Text(query, N()("token")));
      result->signature = internal::Text(query, N()("signature"));
    }
    return result;
  }
  const buzz::XmlElement* error = internal::Child(reply, buzz::QN_ERROR);
  // A failure without an error child returns the result as constructed, without the saved receipt
  // and signature.
  if (error) {
    result->error = error->BodyText();
    result->code = error->Attr(buzz::QN_CODE);
    result->token = m_receipt;
    result->signature = m_signature;
  }
  return result;
}

std::string PaymentRecieptTask::DecodeLenient(const std::string& text) {
  std::string out;
  unsigned int bits = 0;
  int count = 0;
  for (char c : text) {
    const int value = buzz::SaslMechanism::Base64DigitValue(c);
    if (value < 0) continue;
    // For "TWE" the digits are 19, 22 and 4. After the second, 12 bits are held and the top 8 give
    // 77, "M"; after the third, 10 are held and give 97, "a", and the last 2 are dropped. Used
    // bits stay in the accumulator until they shift out, so the mask below is needed to cut them
    // off.
    bits = (bits << 6) | static_cast<unsigned int>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return out;
}

}  // namespace talk_common
