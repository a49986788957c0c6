#pragma once
// Asks the game service for the player's active table ("game:iq:activetable").
// Lives on the XMPP thread (see XmppNotifierTask).

#include "xmpp/records/ActiveGameCheckStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace talk_common {

class CheckActiveGameTask : public buzz::XmppNotifierTask<ActiveGameCheckStruct> {
 public:
  ~CheckActiveGameTask() override;

  // An iq "get" to `to` with an empty "query"; the task keeps and returns it.
  buzz::XmlElement* GetActiveTable(const buzz::Jid& to);

 protected:
  // Always a new record: "table" of a result's "query" (parsed as an
  // address), or "error" of a failed one; bodyText holds the text found.
  ActiveGameCheckStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace talk_common
