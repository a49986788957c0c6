#pragma once
// Asks for the confirmation text shown before joining ("rummy:iq:tablejoinconfirm").
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/TableJoinConfirmStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class TableJoinConfirmTask : public buzz::XmppNotifierTask<TableJoinConfirmStruct> {
 public:
  void getJoinConfirmationMsg(const std::string& to, const std::string& table_type, const std::string& point_value,
                              const std::string& level);

 protected:
  // Null for a failed reply; else the texts present (all empty without "query").
  TableJoinConfirmStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
