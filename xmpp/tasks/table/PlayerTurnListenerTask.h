#pragma once
// Whose turn it is and until when ("rummy:iq:broadcast:turn"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/TurnReceivedStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PlayerTurnListenerTask : public buzz::XmppListenerTask<TurnReceivedStruct> {
 public:
  PlayerTurnListenerTask();

 protected:
  // Never null.
  TurnReceivedStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
