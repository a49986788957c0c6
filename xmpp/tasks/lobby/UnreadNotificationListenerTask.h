#pragma once
// The count of unread notifications ("rummy:iq:web:usernotificationcount").
// Lives on the XMPP thread for the connection; the receiver owns the record
// (never null).

#include "xmpp/records/unreadNotificationStruct.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace Zuver_Ediriz {

class UnreadNotificationListenerTask : public buzz::XmppListenerTask<unreadNotificationStruct> {
 public:
  static constexpr char kNamespace[] = "rummy:iq:web:usernotificationcount";

  UnreadNotificationListenerTask();
  ~UnreadNotificationListenerTask() override = default;

  static unreadNotificationStruct* Parse(const buzz::XmlElement* push);

 protected:
  unreadNotificationStruct* ExtractFromPacket(const buzz::XmlElement* push) override { return Parse(push); }
};

}  // namespace Zuver_Ediriz
