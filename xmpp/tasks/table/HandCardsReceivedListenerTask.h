#pragma once
// The hand dealt to the user ("rummy:iq:hand"). Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class HandCardsReceivedListenerTask : public buzz::XmppListenerTask<RummyHandCardsInfoStruct> {
 public:
  HandCardsReceivedListenerTask();

 protected:
  // Never null.
  RummyHandCardsInfoStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
