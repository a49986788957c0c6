#pragma once
// Asks whether leaving needs a confirmation; sent to the table ("rummy:iq:leaveconfirm"). Lives
// on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/TableLeaveConfirmInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class TableLeaveConfirmationNotifierTask : public buzz::XmppNotifierTask<TableLeaveConfirmInfoStruct> {
 public:
  void askIfMatchMakingDone(const std::string& to);

 protected:
  // ok: always a record; failed: null.
  TableLeaveConfirmInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
