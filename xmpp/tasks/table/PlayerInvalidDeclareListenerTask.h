#pragma once
// Declarations found invalid ("rummy:iq:broadcast:invaliddeclare"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PlayerInvalidDeclareListenerTask : public buzz::XmppListenerTask<InvalidDeclareResult> {
 public:
  PlayerInvalidDeclareListenerTask();

 protected:
  // Never null.
  InvalidDeclareResult* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
