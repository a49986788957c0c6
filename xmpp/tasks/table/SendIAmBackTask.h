#pragma once
// Tells the table that the player is back ("rummy:iq:iamback"). Lives on the
// XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/BackOnTableStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class SendIAmBackTask : public buzz::XmppNotifierTask<BackOnTableStruct> {
 public:
  void sendIAmBack(const std::string& to);

 protected:
  // Never null; a failed reply carries its error text.
  BackOnTableStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
