#pragma once
// A chat message for a table ("velmo:game:message"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class GameMessageListenerTask : public buzz::XmppListenerTask<GameMessageStruct> {
 public:
  GameMessageListenerTask();

 protected:
  // Never null.
  GameMessageStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
