#pragma once
// Asks a table to take the player back ("game:iq:joinactivetable"). Lives on
// the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/JoinActiveGameStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class JoinActiveGameTask : public buzz::XmppNotifierTask<JoinActiveGameStruct> {
 public:
  ~JoinActiveGameTask() override;

  // An iq "get" to the table whose "query" holds "choice"; the task keeps and
  // returns it.
  buzz::XmlElement* JoinActiveTable(const buzz::Jid& to, const std::string& choice);

 protected:
  // Always a new record: the bare sender, "choice" of "query" and, when
  // failed, the "error" directly under the iq.
  JoinActiveGameStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace talk_common
