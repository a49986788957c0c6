#pragma once
// Switches the grouping feature on ("1") or off ("0") for the player
// ("rummy:iq:groupinginfo"). Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/GroupingFeatureStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GroupingFeatureUpdateTask : public buzz::XmppNotifierTask<GroupingFeatureStruct> {
 public:
  // `info` is read during the call only; the caller keeps it.
  void sendGroupingInfoToServer(const std::string& to, const GroupingFeatureStruct* info);

 protected:
  // Never null; `enabled` when the reply's status is "enabled".
  GroupingFeatureStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
