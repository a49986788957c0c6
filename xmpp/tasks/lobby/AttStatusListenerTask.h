#pragma once
// The server asks for the ad-tracking permission ("rummy:iq:requestattstatus").
// The record is null when "query" has no "data".
// Lives on the XMPP thread for the connection; the receiver owns the record.

#include "xmpp/records/ATTReqStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class AttStatusListenerTask : public buzz::XmppListenerTask<ATTReqStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:requestattstatus";

  AttStatusListenerTask();
  ~AttStatusListenerTask() override = default;

  static ATTReqStruct* Parse(const buzz::XmlElement* push);

 protected:
  ATTReqStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
