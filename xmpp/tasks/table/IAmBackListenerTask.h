#pragma once
// A player is back at the table ("rummy:iq:broadcast:back"). Lives on the
// XMPP thread (see XmppListenerTask).

#include "xmpp/records/BackOnTableStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class IAmBackListenerTask : public buzz::XmppListenerTask<BackOnTableStruct> {
 public:
  IAmBackListenerTask();

 protected:
  // Never null.
  BackOnTableStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
