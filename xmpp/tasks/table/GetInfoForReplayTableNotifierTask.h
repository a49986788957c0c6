#pragma once
// Fetches the hands the player played recently; sent to the game service ("rummy:iq:replaytableinfo").
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/ReplayPreviouslyPlayedTablesInfoStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetInfoForReplayTableNotifierTask : public buzz::XmppNotifierTask<ReplayPreviouslyPlayedTablesInfoStruct> {
 public:
  void requestPreviouslyPlayedTable();

 protected:
  // Null for a failed reply or one without "query".
  ReplayPreviouslyPlayedTablesInfoStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
