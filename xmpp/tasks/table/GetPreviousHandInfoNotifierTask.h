#pragma once
// Fetches the result of a table's previous hand ("rummy:iq:previoushandinfo").
// Lives on the XMPP thread (see XmppNotifierTask).

#include <string>

#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class GetPreviousHandInfoNotifierTask : public buzz::XmppNotifierTask<RummyResultStruct> {
 public:
  // An empty table id sends to the game service, and names it as the table.
  void getPreviousHandInfo(const std::string& tableid, const std::string& round_num);

 protected:
  // Never null; the deadlines stay 0. Failed: the "error" text or a fixed message.
  RummyResultStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
