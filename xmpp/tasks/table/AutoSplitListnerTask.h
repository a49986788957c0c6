#pragma once
// A pool prize split among the remaining players ("rummy:iq:broadcast:poolautosplit").
// Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/AutoSplitPlayerResultStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class AutoSplitListnerTask : public buzz::XmppListenerTask<AutoSplitPlayerResultStruct> {
 public:
  AutoSplitListnerTask();

 protected:
  AutoSplitPlayerResultStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
