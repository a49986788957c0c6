#pragma once
// The start of a game ("rummy:iq:broadcast:gamestart"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/GameStartStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class GameStartListenerTask : public buzz::XmppListenerTask<GameStartStruct> {
 public:
  GameStartListenerTask();

 protected:
  // Never null.
  GameStartStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
