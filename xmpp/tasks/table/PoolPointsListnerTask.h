#pragma once
// Pool standings and the time until the next deal ("rummy:iq:broadcast:poolinfo").
// Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/PoolRummyPointsStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class PoolPointsListnerTask : public buzz::XmppListenerTask<PoolRummyPointsStruct> {
 public:
  PoolPointsListnerTask();

 protected:
  PoolRummyPointsStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
