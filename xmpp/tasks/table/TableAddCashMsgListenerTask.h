#pragma once
// A low-money notice ("rummy:iq:lowmoneynotification"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/TableAddCashMsgStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class TableAddCashMsgListenerTask : public buzz::XmppListenerTask<TableAddCashMsgStruct> {
 public:
  TableAddCashMsgListenerTask();

 protected:
  // Never null.
  TableAddCashMsgStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
