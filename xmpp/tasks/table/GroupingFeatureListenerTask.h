#pragma once
// Whether grouping is on and its button shown ("rummy:iq:broadcast:groupinginfo").
// Lives on the XMPP thread (see XmppListenerTask).

#include "xmpp/records/GroupingFeatureStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class GroupingFeatureListenerTask : public buzz::XmppListenerTask<GroupingFeatureStruct> {
 public:
  GroupingFeatureListenerTask();

 protected:
  // Never null; `enabled` when the status is "1".
  GroupingFeatureStruct* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace Zuver_Ediriz
