#pragma once
// A player is declaring, until a deadline ("rummy:iq:broadcast:declaring"). Lives on the XMPP thread (see
// XmppListenerTask).

#include "xmpp/records/PlayerDeclaringStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PlayerDeclaringListenerTask : public buzz::XmppListenerTask<PlayerDeclaringStruct> {
 public:
  PlayerDeclaringListenerTask();

 protected:
  // Never null.
  PlayerDeclaringStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
