#pragma once
// A player threw a card onto the face-up pile ("rummy:iq:broadcast:cardthrow"). Lives on the XMPP thread (see
// XmppListenerTask).

#include "xmpp/records/TableCardReceivedStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class TableCardListenerTask : public buzz::XmppListenerTask<TableCardReceivedStruct> {
 public:
  TableCardListenerTask();

 protected:
  // Never null.
  TableCardReceivedStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
