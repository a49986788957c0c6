#pragma once
// Creates a private table ("rummy:iq:createtable") at the given address.
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/PrivateTableInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class CreatePrivateRummyTableTask : public buzz::XmppNotifierTask<PrivateTableInfoStruct> {
 public:
  // `fast` is not sent: the server decides and marks a fast table in its reply.
  void createPrivateRummyTable(const buzz::Jid& to, const std::string& point_value, const std::string& money,
                               const std::string& max_players, bool fast, const std::string& extra);

 protected:
  // Null without "query"; else the table's settings, or an error text.
  PrivateTableInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
