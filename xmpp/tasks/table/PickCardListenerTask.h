#pragma once
// Another player picked a card ("rummy:iq:broadcast:cardpick"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/PickCardStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PickCardListenerTask : public buzz::XmppListenerTask<PickCardStruct> {
 public:
  PickCardListenerTask();

 protected:
  // Never null.
  PickCardStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
