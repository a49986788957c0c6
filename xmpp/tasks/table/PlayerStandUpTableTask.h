#pragma once
// Stands up now or after the running round; sent to the table ("rummy:iq:standup"). Lives on the
// XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/StandupStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class PlayerStandUpTableTask : public buzz::XmppNotifierTask<StandupStruct> {
 public:
  void StandUpFromTable(const std::string& to, bool immediate, int next);

 protected:
  // ok without "query": null. Failed: always a record with the error text.
  StandupStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
