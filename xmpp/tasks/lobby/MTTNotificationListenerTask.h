#pragma once
// A sliding tournament notice ("rummy:iq:slidernotification").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/MTTNotificationStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class MTTNotificationListenerTask : public buzz::XmppListenerTask<MTTNotificationStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:slidernotification";

  MTTNotificationListenerTask();
  ~MTTNotificationListenerTask() override = default;

  static MTTNotificationStruct* Parse(const buzz::XmlElement* push);

 protected:
  MTTNotificationStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
