#pragma once
// The server asks for the notification permission
// ("rummy:iq:requestnotificationstatus"). The record is null when "query" has
// no "data".
// Lives on the XMPP thread for the connection; the receiver owns the record.

#include "xmpp/records/NotifReqStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class NotifStatusListenerTask : public buzz::XmppListenerTask<NotifReqStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:requestnotificationstatus";

  NotifStatusListenerTask();
  ~NotifStatusListenerTask() override = default;

  static NotifReqStruct* Parse(const buzz::XmlElement* push);

 protected:
  NotifReqStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
