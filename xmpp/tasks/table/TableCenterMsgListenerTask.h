#pragma once
// A message for the table centre ("rummy:iq:tablenotification"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/TableNotificationStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class TableCenterMsgListenerTask : public buzz::XmppListenerTask<TableNotificationStruct> {
 public:
  TableCenterMsgListenerTask();

 protected:
  // Never null.
  TableNotificationStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
