#pragma once
// The winners of a game ("rummy:iq:winners"). Lives on the XMPP thread (see
// XmppListenerTask).

#include "xmpp/records/MoneyDistributionStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class MoneyDistributionListenertTask : public buzz::XmppListenerTask<MoneyDistributionStruct> {
 public:
  MoneyDistributionListenertTask();

 protected:
  MoneyDistributionStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
