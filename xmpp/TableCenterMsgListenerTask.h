#pragma once
// A message for the table centre ("rummy:iq:tablenotification"). Lives on the XMPP thread (see XmppListenerTask).

#include "TableNotificationStruct.h"
#include "XmppListenerTask.h"

namespace Zuver_Ediriz {

class TableCenterMsgListenerTask : public buzz::XmppListenerTask<TableNotificationStruct> {
 public:
  TableCenterMsgListenerTask();

 protected:
  // Never null.
  TableNotificationStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
