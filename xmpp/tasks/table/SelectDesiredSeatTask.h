#pragma once
// Takes a seat at a table; sent to the table ("rummy:iq:chooseindex"). Lives on the XMPP thread
// (see XmppNotifierTask).

#include <string>

#include "xmpp/records/SelectDesiredSeatStruct.h"
#include "xmpp/tasks/XmppNotifierTask.h"

namespace Zuver_Ediriz {

class SelectDesiredSeatTask : public buzz::XmppNotifierTask<SelectDesiredSeatStruct> {
 public:
  void SelectDesiredSeat(const std::string& to, const std::string& index, const std::string& latitude,
                         const std::string& longitude, const std::string& network_type, bool join_back_level);

 protected:
  // ok without "query": null. Failed: the iq's "error" text or a fixed message, and the seat index.
  SelectDesiredSeatStruct* ExtractFromPacket(bool ok, const buzz::XmlElement* reply) override;
};

}  // namespace Zuver_Ediriz
