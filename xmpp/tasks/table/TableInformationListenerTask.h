#pragma once
// The server's full snapshot of one table ("rummy:iq:tableinfo") as one
// TableInfoStruct. Lives on the XMPP thread (see XmppListenerTask); created
// once per client when the session opens.

#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class TableInformationListenerTask : public buzz::XmppListenerTask<TableInfoStruct> {
 public:
  TableInformationListenerTask();

 protected:
  // Never null. Remaining times become absolute times (seconds since 1970)
  // at the moment of parsing.
  TableInfoStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
