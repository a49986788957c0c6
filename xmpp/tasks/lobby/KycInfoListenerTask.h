#pragma once
// The player's identity-check status ("rummy:iq:kycverificationdata").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/KycInfoStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class KycInfoListenerTask : public buzz::XmppListenerTask<KycInfoStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:kycverificationdata";

  KycInfoListenerTask();
  ~KycInfoListenerTask() override = default;

  static KycInfoStruct* Parse(const buzz::XmlElement* push);

 protected:
  KycInfoStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
