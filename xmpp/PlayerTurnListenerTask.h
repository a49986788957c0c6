#pragma once
// Whose turn it is and until when ("rummy:iq:broadcast:turn"). Lives on the XMPP thread (see XmppListenerTask).

#include "TurnReceivedStruct.h"
#include "XmppListenerTask.h"

namespace Zuver_Ediriz {

class PlayerTurnListenerTask : public buzz::XmppListenerTask<TurnReceivedStruct> {
 public:
  PlayerTurnListenerTask();

 protected:
  // Never null.
  TurnReceivedStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
