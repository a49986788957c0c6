#pragma once
// A deposit the player made ("rummy:iq:web:userpurchaseinfo").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/purchaseInfoStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PurchaseInfoListenerTask : public buzz::XmppListenerTask<purchaseInfoStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:web:userpurchaseinfo";

  PurchaseInfoListenerTask();
  ~PurchaseInfoListenerTask() override = default;

  static purchaseInfoStruct* Parse(const buzz::XmlElement* push);

 protected:
  purchaseInfoStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
