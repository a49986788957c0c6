#pragma once
// A player has declared, with groups and outcome ("rummy:iq:broadcast:declare"). Lives on the XMPP thread (see
// XmppListenerTask).

#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PlayerDeclareListenerTask : public buzz::XmppListenerTask<PlayerDeclareStruct> {
 public:
  PlayerDeclareListenerTask();

 protected:
  // Never null.
  PlayerDeclareStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
