#pragma once
// The public points-table levels ("rummy:iq:broadcast:rummypublictables"). Lives on the XMPP thread (see
// XmppListenerTask).

#include "xmpp/records/TableMoneyInfoStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class RealMoneyRummyTablePointsInfoListenerTask : public buzz::XmppListenerTask<TableMoneyInfoStruct> {
 public:
  RealMoneyRummyTablePointsInfoListenerTask();

 protected:
  // Never null.
  TableMoneyInfoStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
