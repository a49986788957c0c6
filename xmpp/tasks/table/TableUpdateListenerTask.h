#pragma once
// What happened at one seat, or the player's leaving ("rummy:iq:updateseat"). Lives on the XMPP thread (see
// XmppListenerTask).

#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class TableUpdateListenerTask : public buzz::XmppListenerTask<TableUpdateStruct> {
 public:
  TableUpdateListenerTask();

 protected:
  // Never null.
  TableUpdateStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
