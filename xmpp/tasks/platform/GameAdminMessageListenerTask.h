#pragma once
// Admin messages for the player ("velmo:game:adminmessage" push). Lives on
// the XMPP thread for the whole connection (see XmppListenerTask).

#include "xmpp/records/AdminMessageInfo.h"
#include "xmpp/tasks/XmppListenerTask.h"

namespace talk_common {

class GameAdminMessageListenerTask : public buzz::XmppListenerTask<AdminMessageInfo> {
 public:
  GameAdminMessageListenerTask();

 protected:
  // Always a new record; missing elements keep their defaults; numbers are
  // read as leading decimals (0 when there is none).
  AdminMessageInfo* ExtractFromPacket(const buzz::XmlElement* push) override;
};

}  // namespace talk_common
