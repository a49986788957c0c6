#pragma once
// The player's account state ("rummy:iq:updatemoney"). Lives on the XMPP
// thread (see XmppListenerTask).

#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PlayerUpdateMoneyListenerTask : public buzz::XmppListenerTask<RummyPlayerUpdateMoneyStruct> {
 public:
  PlayerUpdateMoneyListenerTask();

 protected:
  // Never null.
  RummyPlayerUpdateMoneyStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
